#pragma once

#include "core/DocumentEncoding.h"

#include <QString>

// The page open in the editor: the file it was read from or last saved to (empty for a new
// page), how that file was read so it is written back the same way, and whether the text has
// changes not saved yet. The text itself lives in the editor only.
struct Document {
    QString fileName;
    DocumentEncoding encoding;
    bool modified = false;
};
