#include "editing/LineTarget.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(LineTarget, ReadsALineOrALineAndColumn)
{
    struct Case {
        const char* text;
        bool valid;
        qint64 line;
        qint64 column;
        bool hasColumn;
    };
    // Digits beyond qint64 saturate to its maximum instead of failing, so a huge number still
    // parses and is later brought into the document.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // Zero and leading zeros parse. A sign, a comma, an inner space, a third part or an empty side
    // of the colon is rejected. Without a colon, column is 0 and hasColumn is false.
    const Case cases[] = {
        {"25", true, 25, 0, false},
        {" 25 ", true, 25, 0, false},
        {"007", true, 7, 0, false},
        {"0", true, 0, 0, false},
        {"25:4", true, 25, 4, true},
        {" 25 : 4 ", true, 25, 4, true},
        {"99999999999999999999999", true, most, 0, false},
        {"", false, 0, 0, false},
        {"abc", false, 0, 0, false},
        {"25:", false, 0, 0, false},
        {":4", false, 0, 0, false},
        {"-3", false, 0, 0, false},
        {"+5", false, 0, 0, false},
        {"2:3:4", false, 0, 0, false},
        {"2,5", false, 0, 0, false},
        {"1 2", false, 0, 0, false},
        {"\xd9\xa1\xd9\xa2", false, 0, 0, false},  // digits of another script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<LineTarget> t = ParseLineTarget(QString::fromUtf8(c.text));
        ASSERT_EQ(t.has_value(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(t->line, c.line);
        EXPECT_EQ(t->column, c.column);
        EXPECT_EQ(t->hasColumn, c.hasColumn);
    }
}

TEST(LineTarget, NumbersPastTheDocumentAreBroughtIntoItWithANote)
{
    struct Case {
        const char* text;
        int lines;
        int line;
        qint64 column;
        const char* note;
    };
    const Case cases[] = {
        {"12", 120, 12, 1, ""},
        {"12:4", 120, 12, 4, ""},
        {"12:41", 120, 12, 41, ""},  // just after the last character: the line's end
        {"250", 120, 120, 1, "Riga 250 oltre la fine: il documento ha 120 righe"},
        {"5", 1, 1, 1, "Riga 5 oltre la fine: il documento ha 1 riga"},
        {"0", 120, 1, 1, "La riga 0 non esiste: portato alla riga 1"},
        {"12:90", 120, 12, 41, "Colonna 90 oltre la fine della riga 12, che ha 40 caratteri"},
        {"12:0", 120, 12, 1, "La colonna 0 non esiste: portato alla colonna 1"},
        {"3:5", 120, 3, 2, "Colonna 5 oltre la fine della riga 3, che ha 1 carattere"},
        {"250:90", 120, 120, 41,
         "Riga 250 oltre la fine: il documento ha 120 righe; colonna 90 oltre la fine della "
         "riga 120, che ha 40 caratteri"},
    };
    // Line 3 holds one character, every other line forty.
    const auto length = [](int line) -> qint64 { return line == 3 ? 1 : 40; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every row here is valid text, so the parsed value is used directly.
        const LinePlace p = PlaceLineTarget(*ParseLineTarget(QString::fromLatin1(c.text)), c.lines,
                                            length);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
        EXPECT_EQ(p.note, QString::fromUtf8(c.note));
    }
}

TEST(LineTarget, PromptAndError)
{
    // The prompt's upper bound is the document's line count.
    EXPECT_EQ(LinePromptText(120), QStringLiteral("Riga (da 1 a 120), oppure riga:colonna:"));
    EXPECT_TRUE(LineTargetError(QStringLiteral("abc"))
                    .startsWith(QStringLiteral("\"abc\" non è un numero di riga.")));
    // A long paste is cut in the message.
    EXPECT_LT(LineTargetError(QString(5000, u'x')).size(), 400);
}

}  // namespace
