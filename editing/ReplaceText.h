#pragma once

#include <QString>

// The fields of the "Sostituisci testo" dialog.
struct ReplaceTextFields {
    QString find;         // TxtToFind, taken as typed: nothing trimmed
    QString replacement;  // TxtToSost; empty deletes the occurrences
};

// The document with every occurrence of `fields.find` replaced: case-sensitive, left to right,
// the replacement never searched again. An empty search text changes nothing. Linear; the
// document comes back shared when nothing matches.
QString ReplaceEveryOccurrence(const QString& document, const ReplaceTextFields& fields);
