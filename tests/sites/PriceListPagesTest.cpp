#include "SitesTestSupport.h"
#include "core/TextOps.h"
#include "sites/PriceListPages.h"

#include <random>

namespace {

// Icon paths in PriceIcons order: tele, ok, no, info, new, the same order the legend test uses.
const PriceIcons Icons{QStringLiteral("../images/tele.gif"), QStringLiteral("../images/ok.gif"),
                       QStringLiteral("../images/no.gif"), QStringLiteral("../images/info.gif"),
                       QStringLiteral("../images/new.gif")};

QString Tag(const char* name)
{
    return QStringLiteral("<IMG SRC=\"../images/%1.gif\" BORDER=0 WIDTH=32 HEIGHT=24>")
        .arg(QLatin1String(name));
}

// A row with a status is RowStart, status picture, StatusEnd, name, Price, price, InfoStart, info
// picture or &nbsp;, RowEnd.
const QString RowStart = QStringLiteral("<TR><TD WIDTH=32 ALIGN=CENTER VALIGN=CENTER>");
const QString StatusEnd = QStringLiteral("</TD><TD WIDTH=420 ALIGN=LEFT VALIGN=CENTER>");
const QString Price = QStringLiteral("</TD><TD WIDTH=76 ALIGN=RIGHT>");
const QString InfoStart = QStringLiteral("</TD><TD WIDTH=32 ALIGN=CENTER VALIGN=CENTER>");
const QString RowEnd = QStringLiteral("</TD></TR>");

QString Status(const char* icon)
{
    return RowStart + Tag(icon) + StatusEnd;
}

const QString Info = InfoStart + Tag("info") + RowEnd;
const QString NoInfo = InfoStart + QStringLiteral("&nbsp;") + RowEnd;

// The notation as it was always read: one kind of marker after the other over the whole text,
// through intermediate markers. Equal to the one-pass conversion for text without "^".
QString SequentialRows(QString t)
{
    const struct {
        const char* from;
        QString to;
    } steps[] = {{"@tele@", "^1" + Tag("tele") + "^2"},
                 {"@new@", "^1" + Tag("new") + "^2"},
                 {"@ok@", "^1" + Tag("ok") + "^2"},
                 {"@no@", "^1" + Tag("no") + "^2"},
                 {"@info@", "^4" + Tag("info") + "^5"},
                 {"@noinfo@", QStringLiteral("^4&nbsp;^5")},
                 {"|", Price},
                 {"^1", RowStart},
                 {"^2", StatusEnd},
                 {"^4", InfoStart},
                 {"^5", RowEnd}};
    for (const auto& s : steps)
        t = ReplaceAll(QString::fromLatin1(s.from), t, s.to);
    return t;
}

TEST(PriceRows, ExampleRow)
{
    EXPECT_EQ(ConvertPriceRows(u"@ok@Stampante laser|L. 450.000@info@", Icons),
              Status("ok") + QStringLiteral("Stampante laser") + Price +
                  QStringLiteral("L. 450.000") + Info);
    EXPECT_EQ(ConvertPriceRows(u"@ok@Stampante laser|L. 450.000@noinfo@", Icons),
              Status("ok") + QStringLiteral("Stampante laser") + Price +
                  QStringLiteral("L. 450.000") + NoInfo);
}

struct RowCase {
    const char* name;
    const char16_t* list;
    QString expected;
};

class RowCases : public ::testing::TestWithParam<RowCase> { };

TEST_P(RowCases, Converted)
{
    EXPECT_EQ(ConvertPriceRows(GetParam().list, Icons), GetParam().expected) << GetParam().name;
}

// Matches are taken left to right without overlap. "@ok@ok@ok@" matches at 0, resumes at 4 and
// matches again at 6, leaving "ok" between two statuses. Markers are case-sensitive, so "@OK@"
// stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Notation, RowCases,
    ::testing::Values(
        RowCase{"empty", u"", QString()},
        RowCase{"plain text", u"Nessun prezzo\r\n", QStringLiteral("Nessun prezzo\r\n")},
        RowCase{"unclosed row", u"@tele@Mouse|L. 20.000",
                Status("tele") + "Mouse" + Price + "L. 20.000"},
        RowCase{"no status", u"Mouse|L. 20.000@noinfo@", "Mouse" + Price + "L. 20.000" + NoInfo},
        RowCase{"bar outside rows", u"a|b", "a" + Price + "b"},
        RowCase{"author's carets", u"@new@Memoria 2^10 KB ^1^2^4^5|L. 5^2@noinfo@",
                Status("new") + "Memoria 2^10 KB ^1^2^4^5" + Price + "L. 5^2" + NoInfo},
        RowCase{"no is not noinfo", u"@no@x@noinfo@", Status("no") + "x" + NoInfo},
        RowCase{"info is not noinfo", u"@info@@noinfo@", Info + NoInfo},
        RowCase{"shared at: earlier kind wins", u"@no@ok@", "@no" + Status("ok")},
        RowCase{"shared at: leftmost of a kind", u"@ok@ok@ok@", Status("ok") + "ok" + Status("ok")},
        RowCase{"shared at: tele first", u"@new@tele@", "@new" + Status("tele")},
        RowCase{"lone signs", u"a@b @@ c@", QStringLiteral("a@b @@ c@")},
        RowCase{"unknown marker", u"@OK@mail@example.com", QStringLiteral("@OK@mail@example.com")},
        RowCase{"two rows", u"@ok@A|1@info@\r\n@no@B|2@noinfo@",
                Status("ok") + "A" + Price + "1" + Info + "\r\n" + Status("no") + "B" + Price +
                    "2" + NoInfo}),
    [](const auto& test) {
        // Every character that is not a letter or digit, such as the apostrophe, colon or space,
        // becomes '_' to form a valid test name.
        QString n = QString::fromLatin1(test.param.name);
        for (QChar& c : n) {
            if (!c.isLetterOrNumber())
                c = u'_';
        }
        return n.toStdString();
    });

TEST(PriceRows, SameAsTheSequentialReadingWithoutCarets)
{
    const char* pieces[] = {"@",      "@", "@", "tele", "new",  "ok",       "no",  "info",
                            "noinfo", "|", "x", "\r\n", "@ok@", "@noinfo@", "@no", "o@"};
    // A fixed seed, so every run draws the same 3000 lists. Each has up to 14 pieces chosen so
    // markers form only when pieces meet ("@", "no", "info", "@"). No piece has '^', the one case
    // where the two readings differ.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> pick(0, int(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int round = 0; round < 3000; ++round) {
        QString list;
        for (int k = length(random); k > 0; --k)
            list += QLatin1String(pieces[pick(random)]);
        // Stops at the first mismatch and prints the list that caused it.
        ASSERT_EQ(ConvertPriceRows(list, Icons), SequentialRows(list)) << list.toStdString();
    }
}

// The icon path holds '|', a marker and "^1", and it must come out verbatim: inserted text is not
// scanned again.
TEST(PriceRows, PicturePathsGoInAsTyped)
{
    PriceIcons icons = Icons;
    icons[PriceIcon::Ok] = QStringLiteral("a|b@no@^1.gif");
    EXPECT_EQ(ConvertPriceRows(u"@ok@", icons),
              RowStart + QStringLiteral("<IMG SRC=\"a|b@no@^1.gif\" BORDER=0 WIDTH=32 HEIGHT=24>") +
                  StatusEnd);
}

// Indices 0 to 5 give the markers in the insert menu's order. Any other index gives an empty
// string.
TEST(PriceList, MarkersOfTheInsertMenu)
{
    const char* expected[] = {"@tele@", "@new@", "@ok@", "@no@", "@info@", "@noinfo@"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(PriceMarker(i), QString::fromLatin1(expected[i]));
    EXPECT_EQ(PriceMarker(6), QString());
    EXPECT_EQ(PriceMarker(-1), QString());
}

// The legend follows the icons' order (tele, ok, no, info, new), not the insert menu's, which puts
// new second.
TEST(PriceList, LegendInPictureOrder)
{
    PriceIcons icons{QStringLiteral("t"), QStringLiteral("o"), QStringLiteral("n"),
                     QStringLiteral("i"), QStringLiteral("w")};
    auto tag = [](const char* p) {
        return QStringLiteral("<IMG SRC=\"%1\" BORDER=0 WIDTH=32 HEIGHT=24>").arg(QLatin1String(p));
    };
    EXPECT_EQ(PriceListLegend(icons),
              QStringLiteral("<P>&nbsp;</P>\r\n<P><B>Legenda</B>:<BR>\r\n") + tag("t") +
                  QStringLiteral(" = Telefonare per disponibilit&agrave;;<BR>\r\n") + tag("o") +
                  QStringLiteral(" = Disponibilit&agrave; immediata;<BR>\r\n") + tag("n") +
                  QStringLiteral(" = Non disponibile a magazzino;<BR>\r\n") + tag("i") +
                  QStringLiteral(" = Esiste una pagina di informazioni per il prodotto;<BR>\r\n") +
                  tag("w") + QStringLiteral(" = Novit&agrave;.</P>\r\n"));
}

// The body and title hold '%', "^@" and placeholder-like words, so the fixture fixes what the
// frame leaves untouched.
TEST(PriceList, FirmPageAsWrittenByHand)
{
    const QString body = QStringLiteral("<P>Ritiro e consegna a domicilio.</P>\r\n"
                                        "<P>Tariffa: 10% in meno ^@ #titolo# #autore#</P>");
    EXPECT_TRUE(SamePage(
        FirmPage(body, QStringLiteral("Assistenza ^@tecnica^@"), QStringLiteral("Anna Ferri")),
        SiteFixture("firm-page.htm")));
}

// The rows mix all four statuses and both info endings, and one name carries "2^5" and
// "#titolo2#".
TEST(PriceList, PriceListPageAsWrittenByHand)
{
    const QString list = QStringLiteral("@ok@Stampante laser|L. 450.000@info@\r\n"
                                        "@tele@Monitor 17 pollici|L. 620.000@noinfo@\r\n"
                                        "@new@Disco 2^5 GB #titolo2#|L. 390.000@noinfo@\r\n"
                                        "@no@Scanner A4|L. 180.000@info@");
    const QString page = PriceListPage(list, QStringLiteral("Listino stampanti e monitor"), Icons,
                                       QDate(1999, 3, 7), QStringLiteral("Anna Ferri"));
    EXPECT_TRUE(SamePage(page, SiteFixture("price-list-page.htm")));
}

// With no author, the update line has nothing between "da " and </P>, and the META Author content
// is empty. The date is written as two-digit day, month and year.
TEST(PriceList, UpdateLine)
{
    const QString page = PriceListPage(u"", QStringLiteral("T"), Icons, QDate(2026, 12, 3),
                                       QString());
    EXPECT_TRUE(
        page.contains(QStringLiteral("\r\n\r\n<P>Pagina aggiornata il 03/12/26 da </P>\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("<META NAME=\"Author\" CONTENT=\"\">")));
    // An empty list leaves the rows' line empty.
    EXPECT_TRUE(
        page.contains(QStringLiteral("<B>Info</B></TD></TR>\r\n\r\n</TABLE></CENTER>\r\n")));
}

}  // namespace
