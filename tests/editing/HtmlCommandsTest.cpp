/*
 * Table checks of the HTML editing helpers: a selection wrapped as a paragraph with BR breaks,
 * clipboard line ends made CR LF, the date-and-time text, the three JavaScript skeletons, the list
 * of wrap commands and the e-mail prompt wording. Each helper takes plain values and returns a
 * string or a list, so no window is needed.
 */
#include "editing/HtmlCommands.h"

#include "core/LineEnd.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Only CR LF pairs get a <BR>, placed before the break, which stays. A trailing line end still
// gets one before </P>.
TEST(FormatParagraph, LineBreaksGetBrAndTheWholeIsAParagraph)
{
    struct Case {
        const char* selection;
        const char* expected;
    };
    const Case cases[] = {
        {"uno\r\ndue", "<P>uno<BR>\r\ndue</P>"},
        {"uno\r\n", "<P>uno<BR>\r\n</P>"},
        {"", "<P></P>"},
        {"una riga", "<P>una riga</P>"},
        // A lone LF or CR is not a CR LF line break.
        {"a\nb\rc", "<P>a\nb\rc</P>"},
        {"a\r\n\r\nb", "<P>a<BR>\r\n<BR>\r\nb</P>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatParagraph(QString::fromUtf8(c.selection)), QString::fromUtf8(c.expected))
            << c.selection;
    }
}

// Unlike FormatParagraph, every break converts. A lone LF, a lone CR and an existing CR LF each
// become one CR LF, so an LF, a CR LF and a CR in a row give three pairs.
TEST(ClipboardLineEnds, EveryLineBreakBecomesCrLf)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"uno\ndue\n", "uno\r\ndue\r\n"},
        {"uno\r\ndue", "uno\r\ndue"},
        {"a\rb", "a\r\nb"},
        {"a\n\r\n\rb", "a\r\n\r\n\r\nb"},
        {"", ""},
        {"nessuna", "nessuna"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardLineEnds(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
}

// The format is day/month/year hours:minutes with a trailing blank. Seconds are dropped, not
// rounded, as 00:00:59 giving 00:00 shows.
TEST(DateTimeText, DayMonthYearHoursMinutesAndATrailingBlank)
{
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(DateTimeText(QDateTime(QDate(1999, 9, 23), QTime(14, 5), utc)),
              QStringLiteral("23/09/1999 14:05 "));
    EXPECT_EQ(DateTimeText(QDateTime(QDate(2024, 1, 2), QTime(0, 0, 59), utc)),
              QStringLiteral("02/01/2024 00:00 "));
    EXPECT_EQ(DateTimeText(QDateTime(QDate(2000, 12, 31), QTime(23, 59), utc)),
              QStringLiteral("31/12/2000 23:59 "));
}

// Indexes 0 to 2 give a skeleton; 3 and -1 give an empty string.
TEST(JavaScriptSkeleton, ThreeScriptBlocksWithCommentGuardAndCrLf)
{
    for (int i = 0; i < 3; ++i) {
        const QString s = JavaScriptSkeleton(i);
        EXPECT_TRUE(s.startsWith(QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n")))
            << i;
        EXPECT_TRUE(s.endsWith(QStringLiteral("// -->\r\n</SCRIPT>\r\n"))) << i;
        // Every line break is CR LF.
        EXPECT_EQ(s.count(u'\n'), s.count(QStringLiteral("\r\n"))) << i;
        // When the counts of LF and of CR both equal the number of CR LF pairs, no lone LF or CR
        // is left.
        EXPECT_EQ(s.count(u'\r'), s.count(QStringLiteral("\r\n"))) << i;
    }
    EXPECT_EQ(JavaScriptSkeleton(0),
              QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n"
                             "\r\n"
                             "// -->\r\n</SCRIPT>\r\n"));
    EXPECT_TRUE(JavaScriptSkeleton(1).contains(QStringLiteral("window.open(")));
    EXPECT_TRUE(JavaScriptSkeleton(1).contains(QStringLiteral("width=")));
    EXPECT_TRUE(JavaScriptSkeleton(1).contains(QStringLiteral("height=")));
    EXPECT_TRUE(JavaScriptSkeleton(2).contains(QStringLiteral("document.lastModified")));
    EXPECT_EQ(JavaScriptSkeleton(3), QString());
    EXPECT_EQ(JavaScriptSkeleton(-1), QString());
}

// Command names must be unique. kindOf finds a command's wrap kind by name, or gives an empty
// string when no entry has it. Each Edit menu item must share its kind with the toolbar or
// paragraph command named beside it.
TEST(WrapCommands, EachCommandOnceAndTheEditMenuRepeatsTheToolbar)
{
    QStringList names;
    for (const WrapCommand& w : WrapCommands()) {
        EXPECT_FALSE(names.contains(w.command)) << w.command.toStdString();
        names << w.command;
    }
    // The Edit menu repeats the toolbar's bold, italic, underline and the paragraph item.
    auto kindOf = [](const char* command) {
        for (const WrapCommand& w : WrapCommands()) {
            if (w.command == QLatin1String(command))
                return w.kind;
        }
        return QString();
    };
    EXPECT_EQ(kindOf("EditMnu(8)"), kindOf("Image2(5)"));
    EXPECT_EQ(kindOf("EditMnu(9)"), kindOf("Image2(7)"));
    EXPECT_EQ(kindOf("EditMnu(10)"), kindOf("Image2(9)"));
    EXPECT_EQ(kindOf("EditMnu(11)"), kindOf("mnuParagrafo(0)"));
}

TEST(EmailPrompt, ExactWords)
{
    EXPECT_EQ(EmailPromptText(),
              QStringLiteral("Inserire l'indirizzo di posta elettronica,\n"
                             "rispettando MAIUSCOLE e minuscole:"));
    EXPECT_EQ(EmailPromptTitle(), QStringLiteral("E-Mail"));
}

}  // namespace
