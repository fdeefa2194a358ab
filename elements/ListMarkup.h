#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The bulleted (UL) or numbered (OL) list of the list dialog: one LI line per entry, three
// blanks in front, every line ending in CR LF; entries written exactly as typed. "" for no
// entries.
QString ListText(const QStringList& entries, bool bulleted);

// The entries of a list's content: the text of each LI, trimmed. Nothing when the content is not
// a plain run of items the list dialog could write (a nested list, text before the first item).
std::optional<QStringList> ListItems(QStringView content);
