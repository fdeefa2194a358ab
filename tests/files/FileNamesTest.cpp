/*
 * Checks pure helpers for file names and browser launching without opening any window. It covers
 * how command-line arguments join into one path, the open and save dialog filter lists, suffix and
 * result-form helpers, and how BrowserLaunch picks a PreviewPlan step from a browser path, a
 * document and a fallback flag. Most tests are table-driven: every row goes through the function
 * and one field of the result is compared.
 */
#include "files/BrowserLaunch.h"
#include "core/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, CommandLinePath)
{
    // Arguments are joined with single blanks, and one pair of surrounding quotes is removed. A
    // lone quote, or a quote only at the start, stays as it is.
    const struct {
        QStringList arguments;
        QString path;
    } cases[] = {
        {{}, QString()},
        {{QStringLiteral("pagina.htm")}, QStringLiteral("pagina.htm")},
        {{QStringLiteral("/tmp/la mia"), QStringLiteral("pagina.htm")},
         QStringLiteral("/tmp/la mia pagina.htm")},
        {{QStringLiteral("\"/tmp/la mia pagina.htm\"")}, QStringLiteral("/tmp/la mia pagina.htm")},
        {{QStringLiteral("\"/tmp/la"), QStringLiteral("mia.htm\"")},
         QStringLiteral("/tmp/la mia.htm")},
        {{QStringLiteral("\"\"x.htm\"\"")}, QStringLiteral("\"x.htm\"")},  // one pair only
        {{QStringLiteral("\"x.htm")}, QStringLiteral("\"x.htm")},
        {{QStringLiteral("\"")}, QStringLiteral("\"")},
    };
    // Joining the arguments with '|' in the failure message shows exactly which row failed, blanks
    // included.
    for (const auto& c : cases)
        EXPECT_EQ(FileNames::CommandLinePath(c.arguments), c.path)
            << c.arguments.join(u'|').toStdString();
}

TEST(FileNames, DialogFiltersKeepTheirOrder)
{
    // The open list puts .htm before .html and the save list reverses that. Both end with text
    // files and then all files.
    EXPECT_EQ(FileNames::DialogFilters(FileNames::OpenFilters()),
              (QStringList{QStringLiteral("Documenti *.HTM (*.htm)"),
                           QStringLiteral("Documenti *.HTML (*.html)"),
                           QStringLiteral("Files di testo (*.txt)"),
                           QStringLiteral("Tutti i files (*)")}));
    EXPECT_EQ(FileNames::DialogFilters(FileNames::SaveFilters()),
              (QStringList{QStringLiteral("Documenti internet .HTML (*.html)"),
                           QStringLiteral("Documenti internet .HTM (*.htm)"),
                           QStringLiteral("Files di testo (*.txt)"),
                           QStringLiteral("Tutti i files (*)")}));
}

TEST(FileNames, DefaultSuffixAndResultForm)
{
    // The suffix is what follows "*.". A bare "*" or "*.*" gives no suffix, so a wildcard filter
    // leaves the dialog without a default.
    EXPECT_EQ(FileNames::DefaultSuffix(QStringLiteral("*.htm")), QStringLiteral("htm"));
    EXPECT_EQ(FileNames::DefaultSuffix(QStringLiteral("*.gif")), QStringLiteral("gif"));
    EXPECT_EQ(FileNames::DefaultSuffix(QString()), QString());
    EXPECT_EQ(FileNames::DefaultSuffix(QStringLiteral("*")), QString());
    EXPECT_EQ(FileNames::DefaultSuffix(QStringLiteral("*.*")), QString());
    const QString path = QStringLiteral("/home/a/siti/logo.gif");
    // FullPath returns the path unchanged, while NameAlone keeps only the last component.
    EXPECT_EQ(FileNames::InResultForm(path, ResultForm::FullPath), path);
    EXPECT_EQ(FileNames::InResultForm(path, ResultForm::NameAlone), QStringLiteral("logo.gif"));
}

TEST(BrowserLaunch, PlanTestsThePathFirst)
{
    using Step = PreviewPlan::Step;
    const QString browser = QStringLiteral("/usr/bin/my browser");
    const QString doc = QStringLiteral("/home/a/le mie pagine/index.htm");
    // Without fallback, a missing browser path wins over a missing document, so row two gives
    // PathNotSet even though a document exists. With fallback, an unsaved document still gives
    // NotSaved, and a saved one with no path goes to the desktop default.
    const struct {
        QString path;
        QString document;
        bool fallback;
        Step step;
    } cases[] = {
        {QString(), QString(), false, Step::PathNotSet},
        {QString(), doc, false, Step::PathNotSet},
        {browser, QString(), false, Step::NotSaved},
        {browser, doc, false, Step::StartProgram},
        {QString(), QString(), true, Step::NotSaved},
        {QString(), doc, true, Step::OpenInDefault},
        {browser, doc, true, Step::StartProgram},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowserLaunch::Plan(c.path, c.document, c.fallback).step, c.step);

    const PreviewPlan start = BrowserLaunch::Plan(browser, doc, false);
    EXPECT_EQ(start.program, browser);
    // The document path is passed as a single argument, so the blanks in "le mie pagine" do not
    // split it.
    EXPECT_EQ(start.arguments, QStringList{doc});  // one argument, blanks and all
    // In the file URL, each blank in the path becomes %20.
    EXPECT_EQ(BrowserLaunch::Plan(QString(), doc, true).url,
              QStringLiteral("file:///home/a/le%20mie%20pagine/index.htm"));
}

TEST(BrowserLaunch, AnAddressGoesToTheOtherBrowserOrTheDesktopsDefault)
{
    using Step = PreviewPlan::Step;
    // This address has a blank and quotes, so any splitting or quoting would change what the
    // browser receives.
    const QString address = QStringLiteral("https://www.example.com/a b?x=\"1\"");
    const PreviewPlan start = BrowserLaunch::AddressPlan(QStringLiteral("/opt/web/browser"),
                                                         address);
    EXPECT_EQ(start.step, Step::StartProgram);
    EXPECT_EQ(start.program, QStringLiteral("/opt/web/browser"));
    EXPECT_EQ(start.arguments, QStringList{address});  // one argument, never through a shell
    // With no program, the address goes to the desktop default exactly as given, with no
    // re-encoding.
    const PreviewPlan desktop = BrowserLaunch::AddressPlan(QString(), address);
    EXPECT_EQ(desktop.step, Step::OpenInDefault);
    EXPECT_EQ(desktop.url, address);
}

TEST(BrowserLaunch, StartErrorTexts)
{
    // Code 5 has its own text. Other codes, such as 53 and 70, get "Errore n." followed by the
    // number.
    EXPECT_EQ(BrowserLaunch::StartErrorText(5),
              QStringLiteral("Puoi lanciare UNA sola istanza del Programma!"));
    EXPECT_EQ(BrowserLaunch::StartErrorText(53), QStringLiteral("Errore n.53"));
    EXPECT_EQ(BrowserLaunch::StartErrorText(70), QStringLiteral("Errore n.70"));
    EXPECT_EQ(BrowserLaunch::PathNotSetText(),
              QString::fromUtf8("Non è stato definito il percorso per questo browser!"));
}

}  // namespace
