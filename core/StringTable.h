#pragma once

#include <QString>

// The program's numbered texts, kept in resources/strings.txt and embedded as a Qt resource.
namespace StringTable {
// The text of `number`; "" when the table has no such entry.
QString text(int number);
// Whether the table has an entry for `number`.
bool contains(int number);
// Parses the table format: one entry per line, "number<TAB>text"; "#" starts a comment line;
// "\n", "\r", "\t" and "\\" in a text are a line feed, carriage return, tab and backslash;
// any other backslash is kept as it is.
QHash<int, QString> parse(const QString& data);
}  // namespace StringTable
