/*
 * Checks the string table: numbered texts built into the program, absent numbers, and parse, which
 * reads a tab-separated number-and-text format into a map.
 */
#include "core/StringTable.h"

#include <QHash>
#include <gtest/gtest.h>

TEST(StringTable, EmbeddedTexts)
{
    EXPECT_EQ(StringTable::text(31), QStringLiteral("Chiude"));
    EXPECT_EQ(StringTable::text(2105), QStringLiteral("Grassetto (Ctrl+G)"));
    EXPECT_EQ(StringTable::text(2237), QStringLiteral("Help..."));
    EXPECT_EQ(StringTable::text(2311), QStringLiteral("Casella di testo"));
    // The % markers come back exactly as stored; text() does not turn them into line breaks.
    EXPECT_EQ(StringTable::text(9002),
              QString::fromUtf8("Il documento creato non è stato salvato!%%E` necessario, prima "
                                "salvarlo e, successivamente,%avviare la visualizzazione con il "
                                "Browser..."));
    EXPECT_TRUE(StringTable::text(9003).endsWith(u"recuperabili.%"));
    EXPECT_FALSE(StringTable::contains(12345));
    EXPECT_EQ(StringTable::text(12345), QString());
    // Every odd tooltip of the three toolbars is there.
    for (int i = 1; i < 40; i += 2)
        EXPECT_TRUE(StringTable::contains(2100 + i)) << i;
    for (int i = 1; i < 38; i += 2)
        EXPECT_TRUE(StringTable::contains(2200 + i)) << i;
    for (int i = 1; i < 12; i += 2)
        EXPECT_TRUE(StringTable::contains(2300 + i)) << i;
}

TEST(StringTable, ParseFormat)
{
    // Each line is number, tab, text, ending at \r\n or \n; the comment, blank and "bad line"
    // lines add nothing, leaving 800 to 803, and the text keeps its leading and trailing blanks.
    const auto t = StringTable::parse(QStringLiteral(
        "# comment\r\n800\t<HTML>\\r\\n\r\n801\ta\\tb\\\\c\n\nbad line\n802\t\n803\t 50% sconto "));
    EXPECT_EQ(t.value(800), QStringLiteral("<HTML>\r\n"));
    EXPECT_EQ(t.value(801), QStringLiteral("a\tb\\c"));
    EXPECT_TRUE(t.contains(802));
    EXPECT_EQ(t.value(802), QString());
    EXPECT_EQ(t.value(803), QStringLiteral(" 50% sconto "));
    EXPECT_EQ(t.size(), 4);
}

TEST(StringTable, OtherBackslashesAreKept)
{
    // Only known escapes change: a doubled backslash becomes one, while the backslashes before ^,
    // f, q and at the line's end stay as typed.
    const auto t = StringTable::parse(
        QStringLiteral("900\tA HREF=\\^@x\\^@\n901\tC:\\\\dir\\file\\\n902\t\\q\\n"));
    EXPECT_EQ(t.value(900), QStringLiteral("A HREF=\\^@x\\^@"));
    EXPECT_EQ(t.value(901), QStringLiteral("C:\\dir\\file\\"));
    EXPECT_EQ(t.value(902), QStringLiteral("\\q\n"));
}
