/*
 * Checks the help pages shipped as .html files and the index functions that map commands, windows
 * and contents entries to page#anchor targets. Small regex helpers pull titles, anchors and links
 * out of each page's text. problemWith resolves a target through PageText and AnchorPartOf and
 * reports what is missing. The tests walk every page, every contents entry and every known
 * command, so a new page, link or command is checked without any change here.
 */
#include "support/QStringPrint.h"
#include "help/HelpIndex.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Only files ending in .html count as pages; any other file in the folder is ignored.
QStringList allPages()
{
    return QDir(Help::ResourceFolder).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// Collects group 1 of every match, case-insensitively, so "<A NAME=" is found like "<a name=".
QStringList captures(const QString& html, const QString& pattern)
{
    QStringList found;
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();)
        found.append(it.next().captured(1));
    return found;
}

QStringList anchorsOf(const QString& html)
{
    return captures(html, QStringLiteral("<a\\s+name=\"([^\"]+)\""));
}

// Finds href anywhere inside an <a> tag, also after other attributes, but only double-quoted
// values.
QStringList linksOf(const QString& html)
{
    return captures(html, QStringLiteral("<a\\s[^>]*href=\"([^\"]+)\""));
}

// "" when the target is a page of ours with that anchor, otherwise what is wrong.
QString problemWith(const QString& target)
{
    // An empty text means there is no such page. The anchor is checked only when the target has
    // one, so a bare page name needs just the page.
    const QString html = Help::PageText(target);
    if (html.isEmpty())
        return QStringLiteral("no page for ") + target;
    const QString anchor = Help::AnchorPartOf(target);
    if (!anchor.isEmpty() && !anchorsOf(html).contains(anchor))
        return QStringLiteral("no anchor for ") + target;
    return {};
}

TEST(HelpPages, ThereAreManyAndEachHasATitleAndAHeading)
{
    const QStringList pages = allPages();
    EXPECT_GE(pages.size(), 40);
    for (const QString& page : pages) {
        const QString html = Help::PageText(page);
        EXPECT_FALSE(captures(html, QStringLiteral("<title>([^<]+)</title>")).isEmpty())
            << page.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>"))) << page.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("charset=utf-8"))) << page.toStdString();
    }
}

TEST(HelpPages, EveryLinkBetweenPagesLandsOnAPageAndAnchor)
{
    for (const QString& page : allPages()) {
        for (const QString& href : linksOf(Help::PageText(page))) {
            // Links with a scheme are left to the next test. A link starting with '#' points into
            // its own page, so it becomes that page's name plus the anchor.
            if (QUrl(href).scheme().isEmpty()) {
                const QString target = href.startsWith(u'#') ? page + href : href;
                EXPECT_EQ(problemWith(target), QString()) << "in " << page.toStdString();
            }
        }
    }
}

TEST(HelpPages, OutsideAddressesAreOnTheReservedExampleDomains)
{
    const QRegularExpression allowed(
        QStringLiteral("^(https?://([a-z0-9-]+\\.)*example\\.(com|org|net)(/.*)?"
                       "|mailto:[^@]+@([a-z0-9-]+\\.)*example\\.(com|org|net))$"));
    for (const QString& page : allPages()) {
        const QString html = Help::PageText(page);
        for (const QString& href : linksOf(html)) {
            if (!QUrl(href).scheme().isEmpty()) {
                EXPECT_TRUE(allowed.match(href).hasMatch()) << href.toStdString();
            }
        }
        for (const QString& host :
             captures(html, QStringLiteral("(?:www\\.|@)([a-z0-9.-]+\\.[a-z]+)")))
            EXPECT_TRUE(host.contains(QStringLiteral("example."))) << host.toStdString();
    }
}

TEST(HelpContents, EveryEntryOpensAnExistingPageAndEveryPageIsListed)
{
    QSet<QString> listed;
    ASSERT_FALSE(Help::Contents().isEmpty());
    EXPECT_EQ(Help::Contents().first().target, Help::StartPage);
    // Starting at -1 lets the first entry be level 0 but nothing deeper. After that an entry may
    // go at most one level below the one before it, while climbing back by any number of levels is
    // allowed.
    int previousLevel = -1;
    for (const HelpEntry& e : Help::Contents()) {
        EXPECT_EQ(problemWith(e.target), QString());
        EXPECT_FALSE(e.title.isEmpty());
        EXPECT_LE(e.level, previousLevel + 1) << e.title.toStdString();  // no level skipped
        previousLevel = e.level;
        // Only the page part is recorded, so an entry aimed at an anchor still counts its page as
        // listed.
        listed.insert(Help::PageOf(e.target));
    }
    for (const QString& page : allPages())
        EXPECT_TRUE(listed.contains(page)) << page.toStdString() << " is not in the contents";
}

TEST(HelpTopics, EveryKnownCommandHasItsOwnAnchor)
{
    const QStringList commands = Help::KnownCommands();
    // The set is as large as the list only when no command repeats.
    EXPECT_EQ(QSet<QString>(commands.begin(), commands.end()).size(), commands.size());
    for (const QString& command : commands) {
        const QString topic = Help::TopicForCommand(command);
        EXPECT_EQ(Help::AnchorPartOf(topic), Help::AnchorOf(command));
        EXPECT_EQ(problemWith(topic), QString()) << command.toStdString();
    }
}

struct TopicCase {
    const char* command;
    const char* topic;
};

// A trailing "(n)" becomes "-n" in the anchor. A bare menu name opens its page with no anchor, and
// an unknown name or the pressed picture gives an empty topic.
TEST(HelpTopics, CommandsMenusAndWindows)
{
    const TopicCase cases[] = {
        {"mnuFileApri", "menu-file.html#mnuFileApri"},
        {"EditMnu(13)", "menu-modifica.html#EditMnu-13"},
        {"Image1(37)", "barra-editor.html#Image1-37"},
        {"Image2(23)", "barra-html.html#Image2-23"},
        {"mnuHR(1)", "barra-html.html#mnuHR-1"},
        {"Image3(9)", "barra-form.html#Image3-9"},
        {"TextMnu(5)", "menu-duvessa.html#TextMnu-5"},
        {"mnuWeb", "menu-aiuto.html#mnuWeb"},
        {"mnuFile", "menu-file.html"},  // a menu opens its page at the top
        {"mnuColore", "barra-html.html#mnuColore"},
        {"Image1(2)", ""},  // the pressed picture is no command
        {"mnuNonEsiste", ""},
    };
    for (const TopicCase& c : cases)
        EXPECT_EQ(Help::TopicForCommand(QString::fromLatin1(c.command)),
                  QString::fromLatin1(c.topic))
            << c.command;
    EXPECT_EQ(Help::TopicForWindow(QStringLiteral("TabeFrm")), QStringLiteral("tabelle.html"));
    EXPECT_EQ(Help::TopicForWindow(QStringLiteral("InfoFrm")), QStringLiteral("informazioni.html"));
    EXPECT_EQ(Help::TopicForWindow(QStringLiteral("NessunFrm")), QString());
    // Each of these window names must lead to an existing page, and to its anchor when the topic
    // has one.
    for (const char* w :
         {"CreaInitFrm", "BodyFrm",      "ColorsFrm",  "StyleFrm",   "FontFrm",   "LinksFrm",
          "AncoreFrm",   "ImgSrcFrm",    "FrameFrm",   "ElenchiFrm", "HRFrm",     "TagPFrm",
          "FormFrm",     "FormBtnFrm",   "FormTxtFrm", "ListFrm",    "SostFrm",   "CercaFrm",
          "SpecialFrm",  "InsTxtFrm",    "BrowFrm",    "DolPaFrm",   "DolPagFrm", "ListParFrm",
          "EditorFrm",   "OptionBtnFrm", "CheckBtnFrm"})
        EXPECT_EQ(problemWith(Help::TopicForWindow(QString::fromLatin1(w))), QString()) << w;
}

// Lookup accepts only a plain page name and is case-sensitive: paths, resource prefixes, an
// unknown name and the empty string all give empty text. A name followed by "#anchor" still
// returns its page.
TEST(HelpPageText, OnlyPlainPageNamesAreLookedUp)
{
    EXPECT_FALSE(Help::PageText(QStringLiteral("index.html")).isEmpty());
    EXPECT_FALSE(Help::PageText(QStringLiteral("menu-file.html#mnuFileApri")).isEmpty());
    for (const char* bad : {"../strings/strings.txt", "qrc:/help/index.html", ":/help/index.html",
                            "/etc/passwd", "INDEX.HTML", "nessuna.html", ""})
        EXPECT_EQ(Help::PageText(QString::fromLatin1(bad)), QString()) << bad;
}

// The missing name appears escaped, so markup in it shows as text, and the page links back to
// index.html.
TEST(HelpMissingPage, NamesThePageEscapedAndLeadsHome)
{
    const QString html = Help::MissingPage(QStringLiteral("<b>x</b>.html"));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Pagina non trovata</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;.html")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>x")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"index.html\"")));
}

// AnchorOf turns "name(n)" into "name-n" and leaves a name without parentheses unchanged.
TEST(HelpTargets, SplitIntoPageAndAnchor)
{
    EXPECT_EQ(Help::PageOf(QStringLiteral("a.html#b")), QStringLiteral("a.html"));
    EXPECT_EQ(Help::AnchorPartOf(QStringLiteral("a.html#b")), QStringLiteral("b"));
    EXPECT_EQ(Help::PageOf(QStringLiteral("a.html")), QStringLiteral("a.html"));
    EXPECT_EQ(Help::AnchorPartOf(QStringLiteral("a.html")), QString());
    EXPECT_EQ(Help::AnchorOf(QStringLiteral("mnuFontNames(3)")), QStringLiteral("mnuFontNames-3"));
    EXPECT_EQ(Help::AnchorOf(QStringLiteral("mnuHelp")), QStringLiteral("mnuHelp"));
}

}  // namespace
