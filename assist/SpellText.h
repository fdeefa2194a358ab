#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

// The words of a page that a spell checker should see: text outside tags and the values of
// ALT and TITLE, with character references decoded ("citt&agrave;" is "città"). Comments and
// the content of SCRIPT and STYLE are skipped, and so are tokens that look like addresses,
// file names or codes (touching a digit, "@", "/", "_" or an inner dot).
struct SpellWord {
    qsizetype start = 0;   // in the scanned text
    qsizetype length = 0;  // source characters, references included
    QString text;          // decoded; a typographic apostrophe becomes "'"
    bool elided = false;   // an elided article or preposition before a word: "dell'"
};

// The words of `text`, which is taken to begin outside any tag.
QList<SpellWord> SpellWords(QStringView text);

// Where a scan has to begin so that position `from` is read in the right context: `from`
// itself, or the "<" of the tag around it (looking back a bounded distance).
qsizetype SpellScanStart(QStringView text, qsizetype from);

// The words `isCorrect` rejects. An elided piece is right when some common word may follow
// it ("dell'" before "arte"); a word with a final apostrophe ("po'") is tried with and
// without it.
QList<SpellWord> MisspeltWords(const QList<SpellWord>& words,
                               const std::function<bool(const QString&)>& isCorrect);

// A suggestion as it goes back into the page: accented letters as named references when
// `entities` is set.
QString SpellReplacement(const QString& suggestion, bool entities);
