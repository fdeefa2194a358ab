#pragma once

// How a document file holds its characters. Windows-1252 unless the file proves to be UTF-8.
struct DocumentEncoding {
    bool utf8 = false;
    bool bom = false;  // a UTF-8 file that began with a byte order mark keeps it
    bool operator==(const DocumentEncoding&) const = default;
};
