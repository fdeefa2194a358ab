/*
 * Compares the generated municipality pages (index, data and standard page) with hand-written
 * fixture pages, and checks parts of them. The NoEmblem flag chooses the emblem picture. Values
 * the author typed go in literally, never re-read for markers or placeholders. The standard page's
 * options switch its script, body, home table and footer blocks, and the navigation options
 * exclude one another. Record fills only the name, file base and emblem flag of a
 * MunicipalityRecord, leaving the rest empty.
 */
#include "SitesTestSupport.h"
#include "sites/MunicipalityPages.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

MunicipalityRecord Record(const QString& name, const QString& files, const QString& noEmblem)
{
    MunicipalityRecord r;
    r[Municipality::Name] = name;
    r[Municipality::FileBase] = files;
    r[Municipality::NoEmblem] = noEmblem;
    return r;
}

TEST(MunicipalityPages, IndexPageAsWrittenByHand)
{
    const QString page = MunicipalityIndexPage(
        Record(QStringLiteral("Rocca Vela"), QStringLiteral("roccavela"), QStringLiteral("1")));
    EXPECT_TRUE(SamePage(page, SiteFixture("index-page.htm")));
}

TEST(MunicipalityPages, DataPageAsWrittenByHand)
{
    // Numbers are strings and go in as typed, with their "." and "," separators. The third value
    // is the population and the fourth the altitude, as the indexed test further down shows.
    const MunicipalityRecord r{QStringLiteral("Monte Alto"), QStringLiteral("montealto"),
                               QStringLiteral("4.500"),      QStringLiteral("85"),
                               QStringLiteral("23,5"),       QStringLiteral("31"),
                               QStringLiteral("9"),          QStringLiteral("36"),
                               QStringLiteral("40"),         QStringLiteral("0")};
    EXPECT_TRUE(SamePage(MunicipalityDataPage(r), SiteFixture("data-page.htm")));
}

TEST(MunicipalityPages, StandardPageAsWrittenByHand)
{
    StandardPageFields f;
    // The title and document carry marker-like text ("^@", "#char#", "#paese#") and a '%', so the
    // fixture pins down exactly what the frame does with each.
    f.title = QStringLiteral("Frantoio Vecchio: orari ^@ #char#");
    f.keywords = QStringLiteral("olio, frantoio");
    f.homer = QStringLiteral("../img/casa.gif");
    f.charSize = 12;
    f.links = true;
    f.sponsor = true;
    const QString document = QStringLiteral(
        "<P>Aperto dal luned&igrave; al sabato.</P>\r\n"
        "<P>Sconto del 5% con la tessera ^@socio^@ di #paese#.</P>");
    EXPECT_TRUE(SamePage(MunicipalityStandardPage(f, document), SiteFixture("standard-page.htm")));
}

// Before any data was entered every value is "", the emblem flag too.
TEST(MunicipalityPages, PagesBeforeAnyDataEntered)
{
    // With everything empty, an empty flag picks the file-base pictures, here a bare "3.gif" and
    // "2.gif", not the no-emblem one. The ALT loses its name, missing values leave double spaces
    // ("Circa  Abitanti") and no "#paese#" placeholder is left in the page.
    const MunicipalityRecord empty{};
    const QString index = MunicipalityIndexPage(empty);
    EXPECT_TRUE(index.contains(QStringLiteral("<IMG SRC=\"3.gif\" ALT=\": Stemma\">")));
    EXPECT_TRUE(index.contains(QStringLiteral("<IMG SRC=\"2.gif\" ALT=\"\"></TD>")));
    EXPECT_FALSE(index.contains(QStringLiteral("stemmand")));
    const QString data = MunicipalityDataPage(empty);
    EXPECT_TRUE(data.contains(QStringLiteral("<B>Popolazione</B>: Circa  Abitanti;<BR>")));
    EXPECT_TRUE(data.contains(QStringLiteral("<LI>Da Leuca:  Km</LI>")));
    EXPECT_FALSE(data.contains(u'#' + QStringLiteral("paese")));
}

// An emblem flag value and the SRC the index page must then use for the emblem.
struct EmblemCase {
    const char* flag;
    const char* picture;
};

class EmblemFlag : public ::testing::TestWithParam<EmblemCase> { };

// Only "1" selects the shared no-emblem picture. "0" and "" both use the municipality's own
// "<base>3.gif". The second picture is always "<base>2.gif" with the name as ALT.
TEST_P(EmblemFlag, ChoosesThePicture)
{
    const QString page = MunicipalityIndexPage(Record(QStringLiteral("Monte Alto"),
                                                      QStringLiteral("montealto"),
                                                      QString::fromLatin1(GetParam().flag)));
    EXPECT_TRUE(page.contains(QStringLiteral("<IMG SRC=\"%1\" ALT=\"Monte Alto: Stemma\">")
                                  .arg(QString::fromLatin1(GetParam().picture))));
    EXPECT_TRUE(page.contains(QStringLiteral("<IMG SRC=\"montealto2.gif\" ALT=\"Monte Alto\">")));
}

INSTANTIATE_TEST_SUITE_P(Flags, EmblemFlag,
                         ::testing::Values(EmblemCase{"1", "../img/stemmand.gif"},
                                           EmblemCase{"0", "montealto3.gif"},
                                           EmblemCase{"", "montealto3.gif"}));

// What the author typed is written as typed: no marker or placeholder in it is read.
TEST(MunicipalityPages, TypedValuesAreNeverScannedAgain)
{
    // Each value holds something the generator substitutes or treats as a marker, plus a '%'. All
    // must appear verbatim: the name in ALT and the file base as the prefix of "2.gif".
    const QString name = QStringLiteral("San ^@Pietro^@ #filpaese# 80%");
    const QString files = QStringLiteral("x#paese#3.gif");
    const QString index = MunicipalityIndexPage(Record(name, files, QStringLiteral("1")));
    EXPECT_TRUE(index.contains(QStringLiteral("ALT=\"") + name + QStringLiteral(": Stemma\"")));
    EXPECT_TRUE(index.contains(QStringLiteral("<IMG SRC=\"") + files + QStringLiteral("2.gif\"")));

    // Index 2 is the population and index 3 the altitude, as their sentences on the data page
    // show.
    MunicipalityRecord r{};
    r[2] = QStringLiteral("#slm# ^@");
    r[3] = QStringLiteral("100");
    const QString data = MunicipalityDataPage(r);
    EXPECT_TRUE(data.contains(QStringLiteral("Circa #slm# ^@ Abitanti;")));
    EXPECT_TRUE(data.contains(QStringLiteral("circa 100 metri;")));
}

// The data page repeats its BODY line and leaves a blank line between TITLE and STYLE, where the
// standard page can put its script. It contains no script at all.
TEST(MunicipalityPages, DataPageCarriesTwoBodyLinesAndNoScript)
{
    const QString body = QStringLiteral(
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#C14400\" "
        "VLINK=\"#8B7AFF\">\r\n");
    const QString page = MunicipalityDataPage({});
    EXPECT_TRUE(page.contains(body + body));
    EXPECT_TRUE(page.contains(QStringLiteral("</TITLE>\r\n\r\n<STYLE>")));
    EXPECT_FALSE(page.contains(QStringLiteral("SCRIPT")));
}

// One option set for the standard page. The name also becomes the test's name.
struct StandardCase {
    const char* name;
    StandardPageFields fields;
    QStringList present;  // pieces the page holds
    QStringList absent;   // pieces it must not hold
};

class StandardPageOptions : public ::testing::TestWithParam<StandardCase> { };

// Whatever the options, the document "DOC" is followed by CRLF and closes the font, cell, row and
// table in that order.
TEST_P(StandardPageOptions, FrameFollowsTheOptions)
{
    const QString page = MunicipalityStandardPage(GetParam().fields, QStringLiteral("DOC"));
    for (const QString& piece : GetParam().present)
        EXPECT_TRUE(page.contains(piece)) << GetParam().name << ": " << piece.toStdString();
    for (const QString& piece : GetParam().absent)
        EXPECT_FALSE(page.contains(piece)) << GetParam().name << ": " << piece.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("DOC\r\n</FONT></TD></TR></TABLE>\r\n")));
}

// Fixed title and home picture, so only the size and the four flags vary between cases.
StandardPageFields Options(int size, bool relogo, bool home, bool links, bool sponsor)
{
    StandardPageFields f;
    f.title = QStringLiteral("T");
    f.homer = QStringLiteral("../img/homer.gif");
    f.charSize = size;
    f.relogo = relogo;
    f.home = home;
    f.links = links;
    f.sponsor = sponsor;
    return f;
}

const QString NoScriptHead = QStringLiteral("</TITLE>\r\n\r\n<STYLE>");
// With relogo, the BODY tag ends by calling Relogo() on load. Without it, the tag ends at its
// VLINK attribute; both then open the same font and table.
const QString RelogoBody = QStringLiteral(
    "onLoad=\"Relogo();\">\r\n<FONT FACE=\"arial, verdana\" SIZE=3>\r\n<TABLE BORDER=1");
const QString PlainBody = QStringLiteral(
    "VLINK=\"#8B7AFF\">\r\n<FONT FACE=\"arial, verdana\" SIZE=3>\r\n<TABLE BORDER=1");
// With home, a right-aligned table sits between the main table and the rule. It links the home
// picture to menu.htm in the "main" frame.
const QString HomeTable = QStringLiteral(
    "</TABLE>\r\n<CENTER><TABLE  BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=\"80%\" "
    "COLS=1>\r\n<TR>\r\n"
    "<TD ALIGN=RIGHT><A HREF=\"menu.htm\" TARGET=\"main\"><IMG SRC=\"../img/homer.gif\" BORDER=0 "
    "ALT=\"Pagina principale\"></A></TD>\r\n</TR>\r\n</TABLE></CENTER>\r\n<HR ");
// A piece found only in the credits footer, MunicipalityFooter(true), which a page without a
// sponsor ends with. ShortFooter is how a sponsor page ends: the closing of
// MunicipalityFooter(false), followed by the FONT, BODY and HTML closers that the footer itself
// lacks.
const QString LongFooter = QStringLiteral("Orvik</A>,<BR>\r\nTesti di");
const QString ShortFooter = QStringLiteral(
    "</TT>\r\n</CENTER>\r\n</FONT>\r\n</BODY>\r\n</HTML>\r\n");

// "none" has no script, a plain body, 10pt text and the rule right after the main table. "relogo"
// adds the script after TITLE and the onLoad call. "home and relogo" carries both blocks.
// "sponsor" swaps the long footer for the short one.
INSTANTIATE_TEST_SUITE_P(
    Options, StandardPageOptions,
    ::testing::Values(
        StandardCase{"none",
                     Options(10, false, false, false, false),
                     {NoScriptHead, PlainBody, QStringLiteral("font-size:10pt;"),
                      QStringLiteral("</TABLE>\r\n<HR ALIGN"), LongFooter},
                     {QStringLiteral("SCRIPT"), QStringLiteral("Relogo")}},
        StandardCase{"relogo",
                     Options(11, true, false, false, false),
                     {QStringLiteral(
                          "</TITLE>\r\n<SCRIPT LANGUAGE=\"JavaScript\">\r\n  function Relogo() {"),
                      RelogoBody, QStringLiteral("font-size:11pt;")},
                     {QStringLiteral("stampalinks")}},
        StandardCase{"home and relogo",
                     Options(12, true, true, false, false),
                     {RelogoBody, HomeTable, QStringLiteral("font-size:12pt;")},
                     {QStringLiteral("stampalinks")}},
        StandardCase{"sponsor",
                     Options(10, false, false, false, true),
                     {QStringLiteral(
                          "</TABLE>\r\n<HR ALIGN=CENTER SIZE=2 WIDTH=\"80%\" COLOR=\"#813600\">\r\n"
                          "<CENTER><B>Dravena On Line</B>"),
                      ShortFooter},
                     {LongFooter}}),
    [](const auto& test) {
        // Test names may hold only letters, digits and '_', so the spaces in case names become
        // '_'.
        QString n = QString::fromLatin1(test.param.name);
        n.replace(u' ', u'_');
        return n.toStdString();
    });

// Whenever the third flag, links, is set, relogo and home are both cleared. In the shown cases
// without it, the input passes through unchanged.
TEST(MunicipalityPages, NavigationRules)
{
    struct Case {
        StandardPageNavigation in, out;
    };
    const Case cases[] = {
        {{true, true, false}, {true, true, false}},   // home and relogo may go together
        {{true, false, true}, {false, false, true}},  // the script switches both off
        {{false, true, true}, {false, false, true}},
        {{false, false, true}, {false, false, true}},
        {{false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        const StandardPageNavigation r = ApplyNavigationRules(c.in);
        EXPECT_EQ(r.relogo, c.out.relogo);
        EXPECT_EQ(r.home, c.out.home);
        EXPECT_EQ(r.links, c.out.links);
    }
}

// Both footers open with the same centred rule. false gives only the sponsor credit. true gives
// the design and text credits with links and also closes FONT, BODY and HTML.
TEST(MunicipalityPages, Footers)
{
    const QString rule = QStringLiteral(
        "<HR ALIGN=CENTER SIZE=2 WIDTH=\"80%\" COLOR=\"#813600\">\r\n");
    EXPECT_EQ(
        MunicipalityFooter(false),
        rule +
            QStringLiteral("<CENTER><B>Dravena On Line</B><BR><TT>Un sito di Teresa Calvani e "
                           "Marco Delvino<BR>&copy; 1999 Dravena On Line - Tutti i diritti "
                           "riservati.</TT>\r\n</CENTER>\r\n"));
    EXPECT_EQ(MunicipalityFooter(true),
              rule +
                  QStringLiteral(
                      "<CENTER><TT>All graphics &amp; Web Design by <A HREF=\"http://www."
                      "example.net/orvik/\" TARGET=\"_Top\">Livio Orvik</A> <A HREF=\"mailto:"
                      "orvik@example.net\">Orvik</A>,<BR>\r\nTesti di Teresa Calvani e <A "
                      "HREF=\"mailto:redazione@dravena.example.org\">Marco Delvino</A><BR>&copy; "
                      "1999 Dravena On Line - Tutti i diritti riservati.</TT></CENTER>\r\n"
                      "</FONT>\r\n</BODY>\r\n</HTML>\r\n"));
}

}  // namespace
