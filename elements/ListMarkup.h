#pragma once

#include <QString>
#include <QStringList>

// The bulleted (UL) or numbered (OL) list of the list dialog: one LI line per entry, three
// blanks in front, every line ending in CR LF; entries written exactly as typed. "" for no
// entries.
QString ListText(const QStringList& entries, bool bulleted);
