/*
 * Runs DosToUnix and UnixToDos on the same table, then checks a round trip and that text already
 * in the target form comes back sharing its data.
 */
#include "editing/LineEnds.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    const char* input;
    const char* lf;
    const char* dos;
};

// Only a CR directly before an LF counts as a DOS break, so DosToUnix turns CR CR LF into CR LF.
// UnixToDos adds a CR only before an LF that lacks one, so a lone CR or the CR of an LF CR pair is
// kept.
TEST(LineEnds, BothDirections)
{
    const LineCase cases[] = {
        {"dos text", "a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
        {"lf text", "a\nb\n", "a\nb\n", "a\r\nb\r\n"},
        {"mixed", "a\r\nb\nc\r\n", "a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"lone CR stays", "a\rb\n", "a\rb\n", "a\rb\r\n"},
        {"CR CR LF", "a\r\r\nb", "a\r\nb", "a\r\r\nb"},
        {"LF first", "\nx", "\nx", "\r\nx"},
        {"LF CR pair", "a\n\rb", "a\n\rb", "a\r\n\rb"},
        {"blank lines", "\n\n\n", "\n\n\n", "\r\n\r\n\r\n"},
        {"no line end", "una riga", "una riga", "una riga"},
        {"empty", "", "", ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = QString::fromUtf8(c.input);
        EXPECT_EQ(DosToUnix(input), QString::fromUtf8(c.lf));
        EXPECT_EQ(UnixToDos(input), QString::fromUtf8(c.dos));
    }
}

TEST(LineEnds, RoundTripGivesBackADosText)
{
    const QString dos = QStringLiteral("<P>uno</P>\r\n\r\n<P>due</P>\r\n");
    EXPECT_EQ(UnixToDos(DosToUnix(dos)), dos);
}

// Equal constData pointers show that no new buffer was made when nothing had to change.
TEST(LineEnds, UnchangedTextIsNotCopied)
{
    const QString dos = QStringLiteral("a\r\nb\r\n");
    const QString lf = QStringLiteral("a\nb\n");
    EXPECT_EQ(UnixToDos(dos).constData(), dos.constData());
    EXPECT_EQ(DosToUnix(lf).constData(), lf.constData());
}

}  // namespace
