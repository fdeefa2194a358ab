/*
 * Exercises the preview's address rules. A document path gives a base folder and a page address
 * under the zenfo scheme, and addresses resolved against that page map back to files only inside
 * the folder. Requests and navigations from the pane get a verdict from where they point and from
 * whether remote content is allowed. The same rules are checked on a real temporary tree with
 * links and special files, and the header, the blocked-content summary and the sandbox choice are
 * checked as plain functions of their inputs. A document never saved has an empty folder, and
 * every relative read from it is refused.
 */
#include "preview/PreviewPolicy.h"
#include "support/QStringPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace PreviewPolicy;

const QString Doc = QStringLiteral("/home/ada/sito/index.htm");
// The expected value of Folder(Doc), ending in a slash; it is also passed directly as the folder
// argument of LocalFile and the Decide functions.
const QString Folder_ = QStringLiteral("/home/ada/sito/");

QUrl url(const char* text)
{
    return QUrl(QString::fromUtf8(text));
}

TEST(PreviewPolicy, ThePageIsShownFromItsOwnFolder)
{
    EXPECT_EQ(Folder(Doc), Folder_);
    EXPECT_EQ(Folder(QString()), QString());
    // The absolute path becomes the path of a zenfo URL with host pagina. FullyEncoded shows that
    // a space and a non-ASCII letter are percent-encoded, the letter as its UTF-8 bytes.
    EXPECT_EQ(PageUrl(Doc).toString(), QStringLiteral("zenfo://pagina/home/ada/sito/index.htm"));
    EXPECT_EQ(PageUrl(QStringLiteral("/home/ada/le mie pagine/è.htm")).toString(QUrl::FullyEncoded),
              QStringLiteral("zenfo://pagina/home/ada/le%20mie%20pagine/%C3%A8.htm"));
    // Relative addresses resolve in the document's folder, and stay out of other folders.
    const QUrl page = PageUrl(Doc);
    EXPECT_EQ(LocalFile(page.resolved(url("img/logo.gif")), Folder_),
              QStringLiteral("/home/ada/sito/img/logo.gif"));
    // Resolving ../ against the page climbs above the folder, so no file is returned even though
    // the address is well formed.
    EXPECT_EQ(LocalFile(page.resolved(url("../segreti.txt")), Folder_), QString());
    // A page never saved has no folder: nothing relative is read.
    EXPECT_EQ(LocalFile(PageUrl(QString()).resolved(url("logo.gif")), Folder(QString())),
              QString());
}

TEST(PreviewPolicy, LocalFilesStayInTheFoldersTree)
{
    const struct {
        const char* address;
        // An empty expected file means the address is refused. The refused rows are: parent steps
        // leaving the folder, encoded slashes and dots in a segment, a sibling folder whose name
        // starts like the base, another host, a file URL with a host, and a web scheme.
        const char* file;  // "" refused
    } cases[] = {
        {"zenfo://pagina/home/ada/sito/a.gif", "/home/ada/sito/a.gif"},
        {"zenfo://pagina/home/ada/sito/sub/dir/b.css", "/home/ada/sito/sub/dir/b.css"},
        {"zenfo://pagina/home/ada/sito/a%20b.gif", "/home/ada/sito/a b.gif"},
        {"zenfo://pagina/home/ada/sito/sub/../a.gif", "/home/ada/sito/a.gif"},
        {"zenfo://pagina/home/ada/sito/../x.gif", ""},
        {"zenfo://pagina/home/ada/sito%2F..%2F..%2Fetc/passwd", ""},
        {"zenfo://pagina/home/ada/sitone/a.gif", ""},
        {"zenfo://altro/home/ada/sito/a.gif", ""},
        {"file:///home/ada/sito/a.gif", "/home/ada/sito/a.gif"},
        {"file:///etc/passwd", ""},
        {"file://server/home/ada/sito/a.gif", ""},
        {"http://example.com/home/ada/sito/a.gif", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalFile(url(c.address), Folder_), QString::fromUtf8(c.file)) << c.address;
}

TEST(PreviewPolicy, RequestsAreDecidedByWhereTheyGo)
{
    const QUrl page = PageUrl(Doc);
    const struct {
        const char* address;
        bool allowRemote;
        Verdict verdict;
    } cases[] = {
        {"zenfo://pagina/home/ada/sito/index.htm", false, Verdict::Allow},
        {"zenfo://pagina/home/ada/sito/index.htm#capitolo", false, Verdict::Allow},
        {"zenfo://pagina/home/ada/sito/foto/gatto.jpg", false, Verdict::Allow},
        {"zenfo://pagina/home/ada/altro/gatto.jpg", false, Verdict::BlockLocal},
        {"file:///home/ada/sito/foto/gatto.jpg", false, Verdict::Redirect},
        {"file:///home/ada/.ssh/id_rsa", true, Verdict::BlockLocal},
        {"http://www.example.com/logo.gif", false, Verdict::BlockRemote},
        {"https://www.example.com/stile.css", false, Verdict::BlockRemote},
        {"wss://www.example.com/canale", false, Verdict::BlockRemote},
        {"ftp://ftp.example.com/file", false, Verdict::BlockRemote},
        {"http://www.example.com/logo.gif", true, Verdict::Allow},
        {"wss://www.example.com/canale", true, Verdict::Allow},
        {"data:image/png;base64,iVBORw0KGgo=", false, Verdict::Allow},
        {"about:blank", false, Verdict::Allow},
        {"qrc:///qtwebchannel/qwebchannel.js", true, Verdict::Block},
        {"chrome://gpu", true, Verdict::Block},
        {"view-source:http://www.example.com/", true, Verdict::Block},
    };
    // allowRemote changes only the web schemes in this table. The file outside the tree stays
    // BlockLocal and qrc, chrome and view-source stay Block even with it true, while data and
    // about are allowed with it false.
    for (const auto& c : cases)
        EXPECT_EQ(DecideRequest(url(c.address), page, Folder_, c.allowRemote).verdict, c.verdict)
            << c.address << " remote " << c.allowRemote;
    // A file URL inside the folder is answered with a redirect to the same path under the zenfo
    // page address, and the query is kept.
    const RequestAnswer redirect = DecideRequest(url("file:///home/ada/sito/a.gif?v=2"), page,
                                                 Folder_, false);
    EXPECT_EQ(redirect.redirect.toString(),
              QStringLiteral("zenfo://pagina/home/ada/sito/a.gif?v=2"));
    // A page never saved reads nothing, not even from the folder it was opened in.
    const QUrl untitled = PageUrl(QString());
    // With no saved document the page address itself loads, but a sibling resolved from it is
    // BlockLocal because the empty folder contains nothing.
    EXPECT_EQ(DecideRequest(untitled, untitled, QString(), false).verdict, Verdict::Allow);
    EXPECT_EQ(DecideRequest(untitled.resolved(url("a.gif")), untitled, QString(), false).verdict,
              Verdict::BlockLocal);
}

TEST(PreviewPolicy, ThePaneNeverLeavesItsPage)
{
    const QUrl page = PageUrl(Doc);
    using N = Navigation;
    const QString outsideLocal = QStringLiteral("file:///home/ada/sito/altra.htm#su");
    // accept says whether the pane follows the address. outside carries an address only for link
    // clicks that are refused, and only when the target is usable: a web or mailto address as
    // given, or, for another page of the folder, its file URL with the fragment.
    const struct {
        const char* address;
        N kind;
        bool mainFrame;
        bool allowRemote;
        bool accept;
        QString outside;
    } cases[] = {
        {"zenfo://pagina/home/ada/sito/index.htm", N::Load, true, false, true, {}},
        {"zenfo://pagina/home/ada/sito/index.htm#fondo", N::LinkClicked, true, false, true, {}},
        {"http://www.example.com/", N::LinkClicked, true, true, false,
         QStringLiteral("http://www.example.com/")},
        {"mailto:ada@example.org", N::LinkClicked, true, false, false,
         QStringLiteral("mailto:ada@example.org")},
        {"zenfo://pagina/home/ada/sito/altra.htm#su", N::LinkClicked, true, false, false,
         outsideLocal},
        {"zenfo://pagina/etc/passwd", N::LinkClicked, true, false, false, {}},
        {"http://www.example.com/", N::Other, true, true, false, {}},
        {"zenfo://pagina/home/ada/sito/altra.htm", N::Other, true, false, false, {}},
        // Frames of a frameset: their own pages, inline frames, the web when allowed.
        {"zenfo://pagina/home/ada/sito/menu.htm", N::Load, false, false, true, {}},
        {"zenfo://pagina/home/ada/sito/altra.htm", N::LinkClicked, false, false, true, {}},
        {"about:blank", N::Other, false, false, true, {}},
        {"http://www.example.com/", N::Other, false, true, true, {}},
        {"http://www.example.com/", N::Other, false, false, false, {}},
        {"http://www.example.com/", N::LinkClicked, false, false, false,
         QStringLiteral("http://www.example.com/")},
        {"zenfo://pagina/home/ada/x.htm", N::Load, false, false, false, {}},
    };
    for (const auto& c : cases) {
        const NavigationAnswer a = DecideNavigation(url(c.address), c.kind, c.mainFrame, page,
                                                    Folder_, c.allowRemote);
        EXPECT_EQ(a.accept, c.accept) << c.address;
        EXPECT_EQ(a.outside, c.outside) << c.address;
    }
    // OutsideAddress yields nothing for a javascript address or for a file outside the folder.
    EXPECT_EQ(OutsideAddress(url("javascript:alert(1)"), Folder_), QString());
    EXPECT_EQ(OutsideAddress(url("file:///etc/passwd"), Folder_), QString());
}

TEST(PreviewPolicy, ReadableFilesAreRegularFilesOfTheTreeWithLinksFollowed)
{
    // Builds a real tree in a temporary directory: a file under sito/foto, a file beside sito, a
    // symbolic link from inside sito to that outside file, another to the inside file, and a named
    // pipe.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString site = dir.filePath(QStringLiteral("sito"));
    ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/foto")));
    // On failure, ASSERT_TRUE inside the lambda returns only from the lambda, not from the test.
    const auto write = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    write(site + QStringLiteral("/foto/gatto.gif"));
    write(dir.filePath(QStringLiteral("fuori.txt")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("fuori.txt")),
                            site + QStringLiteral("/scorciatoia.txt")));
    ASSERT_TRUE(
        QFile::link(site + QStringLiteral("/foto/gatto.gif"), site + QStringLiteral("/micio.gif")));
    ASSERT_EQ(mkfifo(QFile::encodeName(site + QStringLiteral("/tubo")).constData(), 0600), 0);

    const QString folder = Folder(site + QStringLiteral("/index.htm"));
    const auto readable = [&](const char* name) {
        return ReadableFile(LocalUrl(site + u'/' + QString::fromUtf8(name)), folder);
    };
    // The expectations use the canonical path of sito because ReadableFile returns the target with
    // links followed, as the micio.gif row shows.
    const QString real = QFileInfo(site).canonicalFilePath();
    EXPECT_EQ(readable("foto/gatto.gif"), real + QStringLiteral("/foto/gatto.gif"));
    EXPECT_EQ(readable("micio.gif"), real + QStringLiteral("/foto/gatto.gif"));
    // This link lies inside the tree but resolves outside it. The directory and the missing file
    // are refused as well.
    EXPECT_EQ(readable("scorciatoia.txt"), QString());  // a link out of the tree
    EXPECT_EQ(readable("tubo"), QString());             // a pipe would keep the reader waiting
    EXPECT_EQ(readable("foto"), QString());
    EXPECT_EQ(readable("manca.gif"), QString());
}

TEST(PreviewPolicy, TheHeaderSaysWhatWasShownAndBlocked)
{
    // The header gives the file name and its folder without a trailing slash; an empty path gets
    // the text for an unnamed page.
    EXPECT_EQ(HeaderText(Doc), QStringLiteral("Anteprima di index.htm (cartella /home/ada/sito)"));
    EXPECT_EQ(HeaderText(QString()), QStringLiteral("Pagina senza nome: nessuna cartella di base"));
    // BlockedText is empty when nothing was blocked and uses singular or plural per count. With
    // both counts it puts remote content first, separated by a comma.
    const struct {
        int remote;
        int local;
        const char* text;
    } cases[] = {
        {0, 0, ""},
        {1, 0, "Bloccati: 1 contenuto remoto."},
        {3, 0, "Bloccati: 3 contenuti remoti."},
        {0, 2, "Bloccati: 2 file fuori dalla cartella del documento."},
        {2, 1, "Bloccati: 2 contenuti remoti, 1 file fuori dalla cartella del documento."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlockedText(c.remote, c.local), QString::fromUtf8(c.text));
}

TEST(PreviewPolicy, TheSandboxIsOffForRootOnly)
{
    // As the rows show, root or byUser set gives Off whatever namespaces says. Otherwise,
    // available namespaces give On and their absence gives Unusable.
    const struct {
        bool root, byUser, namespaces;
        Sandbox sandbox;
    } cases[] = {
        {false, false, true, Sandbox::On},        {true, false, true, Sandbox::Off},
        {true, false, false, Sandbox::Off},       {false, true, false, Sandbox::Off},
        {false, false, false, Sandbox::Unusable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SandboxFor(c.root, c.byUser, c.namespaces), c.sandbox);
}

}  // namespace
