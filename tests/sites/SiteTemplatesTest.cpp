/*
 * Checks the string-table entries that the site page generators read. Every entry in each SiteText
 * range must exist, and chosen entries must match their stored text exactly. Script entries must
 * keep the backslash before each ^@ marker. Any mail or web address in the scanned entries must
 * point at a reserved example domain. ExpandTemplate and SiteLines must assemble text the way the
 * generators rely on. The tests read StringTable directly and share no state.
 */
#include "SitesTestSupport.h"
#include "core/StringTable.h"
#include "sites/SiteTemplates.h"

#include <QRegularExpression>

namespace {

TEST(SiteTemplates, EveryLineTheGeneratorsUseExists)
{
    // Ranges are inclusive at both ends. The ASSERT stops a reversed range from making the inner
    // loop check nothing.
    for (const LineRange& range : SiteText::All) {
        ASSERT_LE(range.first, range.last);
        for (int n = range.first; n <= range.last; ++n)
            EXPECT_TRUE(StringTable::contains(n)) << n;
    }
    // 9451 closes what 9450 opens.
    EXPECT_TRUE(StringTable::text(9451).endsWith(QStringLiteral("</TT></CENTER>")));
}

struct LineCase {
    int number;
    const char* text;
};

class ExactLines : public ::testing::TestWithParam<LineCase> { };

TEST_P(ExactLines, ByteForByte)
{
    // Whole-string equality, so leading spaces and the literal ^@ sequences must match as the
    // table stores them.
    EXPECT_EQ(StringTable::text(GetParam().number), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ExactLines,
    ::testing::Values(
        LineCase{9108, "#relogo#"}, LineCase{9209, " "}, LineCase{9234, " "}, LineCase{9273, " "},
        LineCase{9113, "      font-size:#char#pt;"}, LineCase{9135, "  }"},
        LineCase{9150, "<HR ALIGN=CENTER SIZE=2 WIDTH=^@80%^@ COLOR=^@#813600^@>"},
        LineCase{9312, "  parent.logo.location = ^@logo.htm^@;"},
        LineCase{9350,
                 "<CENTER><TABLE  BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=^@80%^@ COLS=1>"},
        LineCase{9362, "     if (parent.frames.length == 5) {"},
        LineCase{9370, "   stampalinks();"}, LineCase{9371, "../img/homer.gif"},
        LineCase{9326, "#corpotabella#"}, LineCase{9335, "</TD></TR>"},
        LineCase{9342, " = Telefonare per disponibilit&agrave;;<BR>"},
        LineCase{9407, "<TITLE>Duvessa site...</TITLE>"},
        LineCase{9438, "      font-family:Courier New,courier;"}, LineCase{9446, " "},
        LineCase{9447, "#testo#"},
        LineCase{9449, "<HR  ALIGN=CENTER SIZE=2 WIDTH=^@80%^@ COLOR=^@#813600^@>"}));

TEST(SiteTemplates, ScriptsKeepTheirBackslashes)
{
    // The C++ literal doubles the backslash, so the count is of one backslash followed by ^@,
    // taken without overlap.
    EXPECT_EQ(StringTable::text(9363).count(QStringLiteral("\\^@")), 8);
    EXPECT_EQ(StringTable::text(9366).count(QStringLiteral("\\^@")), 4);
    EXPECT_TRUE(
        StringTable::text(9363).startsWith(QStringLiteral("     document.write (^@<A HREF=\\^@")));
    EXPECT_TRUE(StringTable::text(9366).endsWith(QStringLiteral("Visitalo</A>!</P>^@);")));
}

TEST(SiteTemplates, AddressesUseReservedDomains)
{
    static const QRegularExpression address(
        QStringLiteral(R"((?:mailto:[^@\s^]+@|https?://)([A-Za-z0-9.-]+))"));
    int seen = 0;
    for (int n = 9100; n <= 9454; ++n) {
        auto it = address.globalMatch(StringTable::text(n));
        while (it.hasNext()) {
            const QString host = it.next().captured(1);
            ++seen;
            // The host must be a reserved example domain, either whole or after a dot, so a
            // look-alike suffix fails.
            EXPECT_TRUE(host.contains(
                QRegularExpression(QStringLiteral(R"((^|\.)example\.(com|org|net)$)"))))
                << n << ": " << host.toStdString();
        }
    }
    // Fails the test if the pattern matched nothing at all, which would otherwise let the loop
    // pass vacuously.
    EXPECT_GE(seen, 3);
}

TEST(SiteTemplates, ExpandTemplateFillsInTurn)
{
    // A later step sees what an earlier one put in; FillTemplate alone would not.
    EXPECT_EQ(ExpandTemplate(QStringLiteral("a #x# b"),
                             {{QStringLiteral("#x#"), QStringLiteral("#y#")},
                              {QStringLiteral("#y#"), QStringLiteral("Y")}}),
              QStringLiteral("a Y b"));
    // Braces with two numbers give those two entries alone, while an explicit LineRange gives
    // every entry from first to last. Each line ends in CRLF.
    EXPECT_EQ(SiteLines({9153, 9155}), QStringLiteral("</FONT>\r\n</HTML>\r\n"));
    EXPECT_EQ(SiteLines(LineRange{9153, 9155}),
              QStringLiteral("</FONT>\r\n</BODY>\r\n</HTML>\r\n"));
}

}  // namespace
