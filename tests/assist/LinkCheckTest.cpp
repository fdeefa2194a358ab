/*
 * Tests LinkChecker, which checks the links of a page against the files of a site folder. It
 * reports missing files and anchors, case-only mismatches found by listing folders through
 * CaseMismatch and its per-check cache, and frame targets that no page defines, using the names
 * that frameNamesIn gathers and setFrameNames installs before checkPage runs. readPage and
 * sitePages read pages and list them, and CheckSite runs the Listing, Reading and Checking phases
 * with a progress callback and a cancel flag. SiteFixture writes each test's files into its own
 * temporary folder, and FinishesWithin runs work that might block in a forked child under a
 * deadline.
 */
#include "assist/LinkCheck.h"
#include "support/QStringPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs `work` in a child process and tells whether it ended well within `seconds`. A read that
// waits on a pipe or runs on through a device then fails the test instead of holding up the
// run; the child is killed.
bool FinishesWithin(int seconds, const std::function<void()>& work)
{
    // A failed fork counts as work that did not finish.
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    // The child caps its address space at 2 GiB (2 << 30), then uses _exit so it skips the
    // parent's atexit handlers and test teardown.
    if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__)
        // A runaway read ends in an allocation failure, not in the machine's swap.
        const rlimit most{rlim_t(2) << 30, rlim_t(2) << 30};
        ::setrlimit(RLIMIT_AS, &most);
#endif
        work();
        ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    // Polls the child every 20 ms without blocking; past the deadline it kills the child and reaps
    // it, so no zombie is left.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Only a normal exit with status 0 counts; a crash, such as an abort from a failed allocation,
    // is a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SiteFixture : public ::testing::Test {
protected:
    // Creates any parent folders first, then writes the text as UTF-8; a failed open ends only
    // this helper, while the test goes on with a failure recorded.
    void write(const QString& name, const QString& text)
    {
        const QString p = dir.filePath(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // The folder and its contents are deleted when the fixture is destroyed.
    QTemporaryDir dir;
};

// One string per problem as "line value: message", so a whole result compares as a single list.
QStringList describe(const QList<LinkProblem>& problems)
{
    QStringList out;
    for (const LinkProblem& p : problems)
        out << QString::number(p.line) + u' ' + p.value + QStringLiteral(": ") + p.message;
    return out;
}

TEST_F(SiteFixture, FindsBrokenLinksAnchorsCaseMismatchesAndFrames)
{
    write(QStringLiteral("img/Logo.gif"), QStringLiteral("GIF89a"));
    write(QStringLiteral("storia.htm"), QStringLiteral("<A NAME=\"inizio\"></A><H2 ID=\"fine\">"));
    write(QStringLiteral("sfondo.gif"), QStringLiteral("GIF89a"));
    write(QStringLiteral("cornici.htm"),
          QStringLiteral("<FRAMESET><FRAME NAME=\"main\" "
                         "SRC=\"index.htm\"></FRAMESET>"));
    // Line by line: 1 background exists, 2 NAME and ID both count as anchors, 3 missing anchor, 4
    // case differs, 5 missing file (main is a frame in cornici.htm), 6 #altrove missing, 7 and 8
    // the external, mailto and query links pass, 9 the style url and the rooted link pass but the
    // frame destra is unknown, 10 url inside STYLE is missing.
    const QString page = QStringLiteral(
        "<BODY BACKGROUND=\"sfondo.gif\">\r\n"
        "<A HREF=\"storia.htm#inizio\">ok</A> <A HREF=\"storia.htm#fine\">ok</A>\r\n"
        "<A HREF=\"storia.htm#manca\">ancora rotta</A>\r\n"
        "<IMG SRC=\"img/logo.gif\">\r\n"
        "<A HREF=\"perso.htm\" TARGET=\"main\">rotto</A>\r\n"
        "<A HREF=\"#qui\">ok</A><A NAME=\"qui\"></A> <A HREF=\"#altrove\">x</A>\r\n"
        "<A HREF=\"http://www.example.com/x.htm\" TARGET=\"_blank\">esterno</A>\r\n"
        "<A HREF=\"mailto:info@example.com\">posta</A> <A HREF=\"storia.htm?a=1&amp;b=2\">q</A>\r\n"
        "<DIV STYLE=\"background: url('img/Logo.gif')\"></DIV><A HREF=\"/storia.htm\" "
        "TARGET=\"destra\">cornice</A>\r\n"
        "<STYLE>P { background: url(manca.png) }</STYLE>\r\n");
    write(QStringLiteral("index.htm"), page);

    LinkChecker checker(dir.path());
    // Frame names come from scanning the site folder and must be installed before checkPage, or
    // every TARGET would look unknown.
    checker.setFrameNames(checker.frameNamesIn(dir.path()));
    EXPECT_EQ(describe(checker.checkPage(path(QStringLiteral("index.htm")), page)),
              (QStringList{
                  QStringLiteral("3 storia.htm#manca: Ancora inesistente: #manca"),
                  QStringLiteral("4 img/logo.gif: Maiuscole e minuscole diverse: sul disco è "
                                 "\"Logo.gif\""),
                  QStringLiteral("5 perso.htm: File inesistente: perso.htm"),
                  QStringLiteral("6 #altrove: Ancora inesistente: #altrove"),
                  QStringLiteral("9 destra: Cornice inesistente: destra"),
                  QStringLiteral("10 manca.png: File inesistente: manca.png"),
              }));
}

// A page may name many missing files in one large folder: each folder is listed once for the
// whole check, and the name is looked up in that listing.
TEST_F(SiteFixture, FoldersAreListedOnceForTheCaseSearch)
{
    write(QStringLiteral("img/Logo.gif"), QStringLiteral("GIF89a"));
    // The cache maps a folder path to its listing; after one lookup it holds only the img folder.
    QHash<QString, QStringList> listings;
    EXPECT_EQ(CaseMismatch(path(QStringLiteral("img/logo.gif")), &listings),
              path(QStringLiteral("img/Logo.gif")));
    EXPECT_EQ(listings.keys(), QStringList{path(QStringLiteral("img"))});
    // Overwriting the cached listing changes the answer, which shows the lookup reads the cache
    // and not the disk; without a cache argument the disk is read again.
    listings[path(QStringLiteral("img"))] = QStringList{QStringLiteral("LOGO.GIF")};
    EXPECT_EQ(CaseMismatch(path(QStringLiteral("img/logo.gif")), &listings),
              path(QStringLiteral("img/LOGO.GIF")));
    EXPECT_EQ(CaseMismatch(path(QStringLiteral("img/logo.gif"))),
              path(QStringLiteral("img/Logo.gif")));

    // Fifty lines with two images each: LOGO<i>.gif has no variant on disk and is missing, while
    // logo.GIF differs from Logo.gif only in case.
    QString page;
    for (int i = 0; i < 50; ++i)
        page += QStringLiteral("<IMG SRC=\"img/LOGO%1.gif\"><IMG SRC=\"img/logo.GIF\">\n").arg(i);
    const QList<LinkProblem> problems =
        LinkChecker(dir.path()).checkPage(path(QStringLiteral("index.htm")), page);
    ASSERT_EQ(problems.size(), 100);
    EXPECT_EQ(problems[0].message, QStringLiteral("File inesistente: img/LOGO0.gif"));
    EXPECT_EQ(problems[99].message,
              QStringLiteral("Maiuscole e minuscole diverse: sul disco è \"Logo.gif\""));
}

TEST_F(SiteFixture, PlacesPointAtTheValues)
{
    const QString page = QStringLiteral("<A HREF=\"niente.htm\">x</A>");
    write(QStringLiteral("p.htm"), page);
    LinkChecker checker(dir.path());
    const QList<LinkProblem> problems = checker.checkPage(path(QStringLiteral("p.htm")), page);
    ASSERT_EQ(problems.size(), 1);
    // start and length are offsets into the page text that cover the attribute value without its
    // quotes.
    EXPECT_EQ(page.mid(problems[0].start, problems[0].length), QStringLiteral("niente.htm"));
}

// A named pipe and a name standing for a device among the pages: nothing waits on them or
// reads them, and a link to one says what it is.
TEST_F(SiteFixture, PipesAndDevicesAreNeverWaitedOnOrRead)
{
    // Opening a FIFO for reading waits for a writer, and /dev/zero never ends, so either would
    // hang a check that opened them.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("tubo.html"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.html"))));
    const QString page = QStringLiteral("<A HREF=\"tubo.html#x\">x</A>\r\n"
                                        "<A HREF=\"zero.html#y\" TARGET=\"main\">y</A>\r\n");
    write(QStringLiteral("index.htm"), page);

    // Every call that could touch the two names runs inside a child process that has 30 seconds.
    const auto everything = [&] {
        LinkChecker checker(dir.path());
        checker.frameNamesIn(dir.path());
        checker.checkPage(path(QStringLiteral("index.htm")), page);
        LinkChecker::readPage(path(QStringLiteral("tubo.html")));
        LinkChecker::readPage(path(QStringLiteral("zero.html")));
        for (const QString& p : LinkChecker::sitePages(dir.path()))
            LinkChecker::readPage(p);
    };
    ASSERT_TRUE(FinishesWithin(30, everything));

    LinkChecker checker(dir.path());
    checker.setFrameNames(checker.frameNamesIn(dir.path()));
    // Both links are reported as not regular files instead of being opened for their anchors, and
    // main is unknown because no readable page defines it.
    EXPECT_EQ(describe(checker.checkPage(path(QStringLiteral("index.htm")), page)),
              (QStringList{
                  QStringLiteral("1 tubo.html#x: Non è un file normale: tubo.html"),
                  QStringLiteral("2 zero.html#y: Non è un file normale: zero.html"),
                  QStringLiteral("2 main: Cornice inesistente: main"),
              }));
    // Reading the device gives an empty string.
    EXPECT_EQ(LinkChecker::readPage(path(QStringLiteral("zero.html"))), QString());
}

TEST_F(SiteFixture, SitePagesAreFoundInSubfolders)
{
    write(QStringLiteral("a.htm"), {});
    write(QStringLiteral("sotto/b.html"), {});
    write(QStringLiteral("sotto/c.gif"), {});
    // Only .htm and .html files are listed, subfolders included, so the .gif is left out.
    EXPECT_EQ(LinkChecker::sitePages(dir.path()),
              (QStringList{path(QStringLiteral("a.htm")), path(QStringLiteral("sotto/b.html"))}));
}

// "Annulla" stops the site check in whichever phase it comes: nothing is read after it but the
// file in hand.
TEST_F(SiteFixture, SiteCheckStopsInEveryPhase)
{
    constexpr int Pages = 150;
    for (int i = 0; i < Pages; ++i)
        write(QStringLiteral("p%1.htm").arg(i, 3, 10, QChar(u'0')),
              QStringLiteral("<A HREF=\"manca.htm\">x</A>"));
    std::atomic_bool never = false;
    // With no cancel, each of the 150 pages gives its one missing link.
    EXPECT_EQ(CheckSite(dir.path(), never).size(), Pages);

    using Phase = SiteProgress::Phase;
    const struct {
        Phase stopAt;
        qsizetype problems;
    } cases[] = {{Phase::Listing, 0}, {Phase::Reading, 0}, {Phase::Checking, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.stopAt));
        std::atomic_bool cancel = false;
        QList<SiteProgress> seen;
        // The callback raises the cancel flag on the first report of the chosen phase.
        const SiteProblems found = CheckSite(dir.path(), cancel, [&](const SiteProgress& at) {
            seen.append(at);
            if (at.phase == c.stopAt)
                cancel = true;
        });
        ASSERT_FALSE(seen.isEmpty());
        // That phase must be reported once and last; stopping in Listing or Reading yields no
        // problems, while in Checking the page in hand is finished and gives its one problem.
        EXPECT_EQ(seen.last().phase, c.stopAt);
        EXPECT_EQ(std::count_if(seen.cbegin(), seen.cend(),
                                [&](const SiteProgress& at) { return at.phase == c.stopAt; }),
                  1);
        EXPECT_EQ(found.size(), c.problems);
    }
}

}  // namespace
