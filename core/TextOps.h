#pragma once

#include <QString>

// The shared text operations every command and dialog builds on. All of them are plain
// functions, exact and case-sensitive, and linear in the length of the text.

// Every occurrence of `search` in `text` replaced by `replacement`; the replacement is never
// searched again and occurrences do not overlap. An empty search text matches nothing.
QString ReplaceAll(const QString& search, const QString& text, const QString& replacement);

// The nine characters that begin one character after the first occurrence of `key`
// (the character right after the key, usually "=", is skipped); "" when the key is missing.
QString ValueAfter(const QString& key, const QString& text);

// From the first occurrence of `search` up to and including the first `terminator` at or after
// it (">" when the terminator is empty); the rest of the text when no terminator follows;
// "" when `search` is missing.
QString ExtractUpTo(const QString& text, const QString& search, const QString& terminator);

// The selection wrapped in the markup of `kind` ("B", "BR", "P", "mailto", "font"...).
QString WrapSelection(const QString& kind, const QString& selection, const QString& extra);

// What WrapSelection puts before and after the selection, for every kind but the two that take
// its place ("BR", "HR"): a command can then add the tags around a piece without reading it.
struct WrapTags {
    QString before;
    QString after;
};
bool WrapReplacesSelection(const QString& kind);
WrapTags WrapTagsFor(const QString& kind, bool emptySelection, const QString& extra);

// The file name of a path: what follows its last "\" or "/".
QString ShortFileName(const QString& path);

enum class LetterCase { Upper, Lower };

// The text in upper or lower case, by the user's locale.
QString ChangeCase(const QString& text, LetterCase to);
