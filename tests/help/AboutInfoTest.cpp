/*
 * Checks the fixed texts, addresses and box placement that the about dialog draws on, without
 * building any widget. Texts are compared with literals or patterns, and the string table is
 * probed directly for the entries they come from.
 */
#include "support/QStringPrint.h"
#include "core/StringTable.h"
#include "help/AboutInfo.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(AboutTexts, VersionAndCaption)
{
    EXPECT_EQ(About::VersionText(), QStringLiteral("Versione 1.0.119"));
    EXPECT_EQ(About::Caption(QStringLiteral("Zenfo!HTML Editor")),
              QStringLiteral("Informazioni su Zenfo!HTML Editor"));
}

// Two runs of table numbers, 200 to 214 and 220 to 229, must all be present; a gap in either fails
// for that number.
TEST(AboutTexts, EveryNumberOfTheBoxAndTheHelpWindowIsInTheTable)
{
    for (int n = 200; n <= 214; ++n)
        EXPECT_TRUE(StringTable::contains(n)) << n;
    for (int n = 220; n <= 229; ++n)
        EXPECT_TRUE(StringTable::contains(n)) << n;
}

TEST(AboutTexts, FixedTextsOfTheBox)
{
    EXPECT_EQ(About::MailTooltip(), QStringLiteral("Inviami un E-mail!"));
    EXPECT_EQ(About::WebTooltip(), QStringLiteral("Visita il mio sito Web!"));
    EXPECT_EQ(About::SysInfoUnavailableText(),
              QStringLiteral("Le informazioni sul sistema non sono disponibili in questa fase"));
}

// The raw entry 205 holds a '%' that the shown disclaimer must not, and the shown text carries
// exactly two double quotes, so DisclaimerText must change the entry rather than return it as
// stored.
TEST(AboutTexts, DisclaimerShowsRealDoubleQuotes)
{
    const QString text = About::DisclaimerText();
    EXPECT_FALSE(text.contains(u'%'));
    EXPECT_EQ(text.count(u'"'), 2);
    EXPECT_TRUE(StringTable::text(205).contains(u'%'));
}

// The description must end with a space and digits grouped two, two and four, split by slashes.
// The contact's second line must read "Telefono", digits in parentheses, then digits and spaces.
TEST(AboutTexts, DescriptionEndsWithTheReleaseDateAndContactHasTwoLines)
{
    EXPECT_TRUE(About::DescriptionText().contains(
        QRegularExpression(QStringLiteral(" \\d\\d/\\d\\d/\\d\\d\\d\\d$"))));
    const QStringList lines = About::ContactText().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(
        lines[1].contains(QRegularExpression(QStringLiteral("^Telefono \\(\\d+\\) [\\d ]+$"))))
        << lines[1].toStdString();
}

TEST(AboutTexts, AddressesAreOnTheReservedExampleDomain)
{
    EXPECT_TRUE(About::AuthorMailUrl().contains(
        QRegularExpression(QStringLiteral("^mailto:[a-z.]+@example\\.com$"))));
    for (const QString& url : {About::AuthorHomeUrl(), About::ProgramPageUrl()})
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://www.example.com/")))
            << url.toStdString();
    EXPECT_NE(About::AuthorHomeUrl(), About::ProgramPageUrl());
}

struct PlaceCase {
    const char* name;
    QRect screen;
    QSize main;
    QSize box;
    QPoint expected;
};

// Each axis is half the free space plus a share of the main size, with each term rounded down, and
// the result is then kept on the screen. For 1025x769 and 551x361: x = 237 + 137 = 374 and y = 204
// + 72 = 276. On a 300x200 screen with a 420x260 box, x = 75 is over the right limit of -120, and
// the left edge then lifts it to 0, so the top-left edge wins.
TEST(AboutPlacement, ByTheMainWindowsSizeAsIfItWereCentred)
{
    const QRect fullHd(0, 0, 1920, 1080);
    const PlaceCase cases[] = {
        // (1920 - 800) / 2 + 800 / 4, (1080 - 600) / 2 + 600 / 5
        {"centred main window", fullHd, {800, 600}, {420, 260}, {760, 360}},
        {"maximized main window", fullHd, {1920, 1080}, {420, 260}, {480, 216}},
        {"odd sizes round down", QRect(0, 0, 1025, 769), {551, 361}, {100, 100}, {374, 276}},
        {"second screen to the right",
         QRect(1920, 0, 1280, 1024),
         {800, 600},
         {420, 260},
         {1920 + 240 + 200, 212 + 120}},
        // A tiny main window would push the box past the right edge, one larger than the
        // screen above the top: the box is kept on the screen.
        {"kept left of the right edge", QRect(0, 0, 800, 600), {40, 30}, {420, 260}, {380, 291}},
        {"kept below the top edge", QRect(0, 0, 800, 600), {1600, 1200}, {420, 260}, {0, 0}},
        {"box larger than the screen", QRect(0, 0, 300, 200), {300, 200}, {420, 260}, {0, 0}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(About::BoxPosition(c.screen, c.main, c.box), c.expected) << c.name;
}

}  // namespace
