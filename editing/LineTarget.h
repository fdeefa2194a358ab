#pragma once

#include <QString>
#include <functional>
#include <optional>

// What the author typed into "Vai alla riga": a line, or a line and a column ("25", "25:4").
// Numbers past the document are kept, so that the note can repeat them.
struct LineTarget {
    qint64 line = 0;    // as typed; saturates at the largest qint64
    qint64 column = 0;  // 0 when no column was typed
    bool hasColumn = false;
};

// "25", " 25 ", "25:4", "25 : 4"; nullopt for anything else (letters, signs, an empty part).
std::optional<LineTarget> ParseLineTarget(const QString& text);

// Where the caret goes: a line of the document and a column of that line, both from 1, and,
// when a number had to be brought into range, a note saying so ("" otherwise).
struct LinePlace {
    int line = 1;
    qint64 column = 1;
    QString note;
};

// Clamps `target` to a document of `lineCount` lines; `lineLength` gives the number of
// characters of a line (from 1), line end excluded. The column after the last character is the
// line's end.
LinePlace PlaceLineTarget(const LineTarget& target, int lineCount,
                          const std::function<qint64(int line)>& lineLength);

// The question of the prompt: "Riga (da 1 a 120), oppure riga:colonna:".
QString LinePromptText(int lineCount);
constexpr const char* LinePromptTitle = "Vai alla riga";
// The message for text that is no line number.
QString LineTargetError(const QString& typed);
