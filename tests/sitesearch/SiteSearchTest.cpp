/*
 * Tests the site-wide find and replace. SiteMatcher finds matches in one string with the find
 * bar's options. MatchLines groups those matches into numbered, marked and trimmed lines.
 * SearchSite walks a temporary folder tree and hands each file that has matches to a sink, and
 * ReplaceInFile writes the replacements back. The Site fixture builds the same small tree of
 * pages, links and a binary file in SetUp for each of its tests. The replace tests search first
 * and then pass each FileMatches to ReplaceInFile, with a matcher built from the same query, so
 * the file as it stood at search time is what each write is checked against.
 */
#include "sitesearch/SiteFiles.h"
#include "sitesearch/SiteMatcher.h"
#include "sitesearch/SiteSearch.h"

#include "support/OtherUser.h"
#include "support/QStringPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared cancel flag that stays false, for every call here that must run to the end.
const std::atomic_bool NoCancel{false};

// Builds FindOptions from three switches in the order match case, whole word, regular expression,
// which is how the tables below pass them.
FindOptions opts(bool matchCase, bool wholeWord, bool regex)
{
    FindOptions o;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    o.regex = regex;
    return o;
}

// Each match as "start+length=replacement".
QStringList shown(const QList<TextMatch>& matches)
{
    QStringList out;
    for (const TextMatch& m : matches)
        out << QStringLiteral("%1+%2=%3").arg(m.start).arg(m.length).arg(m.replacement);
    return out;
}

// Offsets are in UTF-16 units. In the first case "Città" takes 5 units and " e " takes 3, so the
// upper-case word starts at 8. In the last case the character before the space takes two units, so
// "bb" starts at 3, not 2.
TEST(SiteMatcher, FindsWithEachOptionAsTheFindBarDoes)
{
    // One find: pattern, options and replacement build the matcher, and expected lists every match
    // in text in the form that shown gives.
    struct Case {
        const char* pattern;
        FindOptions options;
        const char* replacement;
        const char* text;
        QStringList expected;
    };
    // Worked traces. Whole-word "art" keeps 0 and 17, but not the "art" inside "party" at 5 nor
    // the one joined to "_x" at 10. "^<p>" finds 0, then 6 after CR LF and 11 after a lone CR; the
    // "<p>" after "x" is not at a line start. "a.*$" stops before the CR, giving 0+2 and 4+2. The
    // replacement "<\1> \\" puts group 1 in angle brackets and turns the doubled backslash into
    // one.
    const Case cases[] = {
        // Case ignored, every letter folded; with case, only the exact one.
        {"città", opts(false, false, false), "x", "Città e CITTÀ", {"0+5=x", "8+5=x"}},
        {"città", opts(true, false, false), "x", "Città e città", {"8+5=x"}},
        // Whole words: the editor's words (letters, digits, "_").
        {"art", opts(false, true, false), "", "art party art_x (art)", {"0+3=", "17+3="}},
        {"<b>", opts(false, true, false), "", "a<b>c <b><i>", {"1+3="}},
        {"b", opts(false, true, false), "", "a<b>c", {"2+1="}},
        // Plain matches never overlap.
        {"aa", opts(false, false, false), "", "aaaaa", {"0+2=", "2+2="}},
        // Regular expressions: groups in the replacement, line by line, ^ at each line start.
        {"(\\w+)@example\\.com",
         opts(false, false, true),
         "<\\1> \\\\",
         "ana@example.com, BOB@EXAMPLE.COM",
         {"0+15=<ana> \\", "17+15=<BOB> \\"}},
        {"^<p>",
         opts(false, false, true),
         "P",
         "<p>a\r\n<p>b\r<p>c\nx<p>",
         {"0+3=P", "6+3=P", "11+3=P"}},
        {"a.*$", opts(false, false, true), "", "ab\r\nac", {"0+2=", "4+2="}},
        {"CITTÀ", opts(false, false, true), "", "città", {"0+5="}},
        {"\\bcol\\b", opts(true, true, true), "", "col colore col", {"0+3=", "11+3="}},
        // A character beyond the 16-bit range before the match keeps the positions right.
        {"b+", opts(false, false, true), "", "\xF0\x9F\x98\x80 bb", {"3+2="}},
    };
    for (const Case& c : cases) {
        const SiteMatcher matcher(QString::fromUtf8(c.pattern), c.options,
                                  QString::fromUtf8(c.replacement));
        EXPECT_EQ(shown(matcher.findAll(QString::fromUtf8(c.text), NoCancel)), c.expected)
            << c.pattern << " in " << c.text;
    }
}

TEST(SiteMatcher, LinesShowTheirMatchesMarkedAndCutAroundTheFirstWhenLong)
{
    const QString text = QStringLiteral("uno\r\ndue tre due\rquattro\n") + QString(1000, u'x') +
        QStringLiteral("due") + QString(1000, u'y');
    const SiteMatcher matcher(QStringLiteral("due"), {}, QStringLiteral("2"));
    const QList<LineMatches> lines = MatchLines(text, matcher.findAll(text, NoCancel), true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].line, 2);
    EXPECT_EQ(lines[0].text, QStringLiteral("due tre due"));
    // Marks are start and length within the shown line: "due" at 0 and at 8. In the replaced line
    // each "2" is one character long, so the second one falls at 6.
    EXPECT_EQ(lines[0].marks, (QList<Span>{{0, 3}, {8, 3}}));
    EXPECT_EQ(lines[0].after, QStringLiteral("2 tre 2"));
    EXPECT_EQ(lines[0].afterMarks, (QList<Span>{{0, 1}, {6, 1}}));
    // All characters here are ASCII, so the byte column and byte length of the line's first match
    // equal its character offset and length.
    EXPECT_EQ(lines[0].byteColumn, 0);
    EXPECT_EQ(lines[0].byteLength, 3);
    EXPECT_EQ(lines[1].line, 4);  // CR LF, CR and LF each end one line
    EXPECT_EQ(lines[1].byteColumn, 1000);
    EXPECT_LT(lines[1].text.size(), 310);
    EXPECT_TRUE(lines[1].text.startsWith(u'\u2026'));
    EXPECT_TRUE(lines[1].text.endsWith(u'\u2026'));
    ASSERT_EQ(lines[1].marks.size(), 1);
    EXPECT_EQ(lines[1].text.mid(lines[1].marks[0].start, 3), QStringLiteral("due"));
    EXPECT_EQ(lines[1].after.mid(lines[1].afterMarks[0].start, 1), QStringLiteral("2"));
}

// A site: a Windows-1252 page, a UTF-8 page with its mark, a binary file named like a page, a
// page the filter leaves out, a link that loops back to the site and one to a folder seen.
class Site : public ::testing::Test {
protected:
    // The root gets mode 0755 so that the test which switches to another user can still enter it
    // and read latin.htm. sub/deep is created before the files inside it are written. "up" leads
    // from sub/deep back to its parent and "again" leads into deep, so the walk meets one link
    // back to an ancestor and one second way into a folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        ::chmod(QFile::encodeName(root).constData(), 0755);
        QDir(root).mkpath(QStringLiteral("sub/deep"));
        write(QStringLiteral("latin.htm"), "<p>Caff\xE8 al bar</p>\r\n<p>caff\xE8</p>\r\n");
        write(QStringLiteral("sub/utf8.html"),
              "\xEF\xBB\xBF<p>Il caff\xC3\xA8 \xE2\x82\xAC</p>\n<p>CAFF\xC3\x88!</p>\n");
        // The length 8 is given because the bytes hold zeros, where the const char* constructor
        // would stop. This is the page the search counts as binary.
        write(QStringLiteral("sub/deep/photo.htm"), QByteArray("caff\xE8\0\0\x01", 8));
        // notes.txt holds the same word but lies outside the default file patterns, so only a
        // query with its own filter finds it.
        write(QStringLiteral("notes.txt"), "caff\xE8");
        ASSERT_EQ(::symlink("..", QFile::encodeName(root + QStringLiteral("/sub/deep/up"))), 0);
        ASSERT_EQ(::symlink("deep", QFile::encodeName(root + QStringLiteral("/sub/again"))), 0);
    }

    // Writes bytes under root and makes the file readable by group and others. An ASSERT failure
    // here returns only from write, not from the test.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(root + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                         QFileDevice::ReadGroup);
    }

    // Returns "(missing)" when the file cannot be opened, so a removed file fails a byte
    // comparison instead of looking like an empty one.
    QByteArray read(const QString& name) const
    {
        QFile f(root + u'/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // Query over the whole site with the default file patterns. Callers change the other fields,
    // such as openPath, replace or the filter, before searching.
    SiteQuery query(const QString& pattern, FindOptions options = {}) const
    {
        SiteQuery q;
        q.folder = root;
        q.filePatterns = QString::fromLatin1(DefaultFilePatterns);
        q.pattern = pattern;
        q.options = options;
        return q;
    }

    // Appends each FileMatches in the order the sink receives it, which is the order the tests
    // index found by.
    SiteSearchSummary search(const SiteQuery& q, QList<FileMatches>& found)
    {
        SiteSearchSink sink;
        sink.found = [&](FileMatches&& f) { found.append(std::move(f)); };
        return SearchSite(q, NoCancel, sink);
    }

    QTemporaryDir dir;
    QString root;
};

// With the default patterns only the two pages are read: photo.htm is counted as binary and
// notes.txt is filtered out. That gives 2 files searched and 2 + 2 = 4 matches.
TEST_F(Site, ReadsEachPageInItsEncodingSkipsBinariesAndLoops)
{
    QList<FileMatches> found;
    const SiteSearchSummary s = search(query(QStringLiteral("caffè")), found);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].path, root + QStringLiteral("/latin.htm"));
    EXPECT_FALSE(found[0].encoding.utf8);
    EXPECT_EQ(found[0].matches.size(), 2);
    EXPECT_EQ(found[0].lines[1].line, 2);
    EXPECT_EQ(found[0].lines[1].text, QStringLiteral("<p>caffè</p>"));
    EXPECT_EQ(found[1].path, root + QStringLiteral("/sub/utf8.html"));
    EXPECT_EQ(found[1].encoding, (DocumentEncoding{true, true}));
    EXPECT_EQ(found[1].matches.size(), 2);  // "CAFFÈ" too: case ignored
    // The editor holds "è" as two bytes: the caret goes after them.
    EXPECT_EQ(found[1].lines[0].byteColumn, 6);
    // The length is the four ASCII letters plus the two-byte letter, which makes 6. The column is
    // 6 because "<p>Il " is 6 bytes counted from the line start, with the byte-order mark not
    // counted.
    EXPECT_EQ(found[1].lines[0].byteLength, 6);
    EXPECT_EQ(s.filesSearched, 2);
    EXPECT_EQ(s.binarySkipped, 1);
    EXPECT_EQ(s.matches, 4);
    // The loop back to the site and the second way into "deep" are each named once.
    ASSERT_EQ(s.notes.size(), 2) << s.notes.join(u'\n').toStdString();
    EXPECT_TRUE(s.notes[0].endsWith(QStringLiteral("/sub/again")));
    EXPECT_TRUE(s.notes[1].endsWith(QStringLiteral("/sub/deep/up")));
    EXPECT_TRUE(s.notes[1].startsWith(QStringLiteral("Collegamento a una cartella")));

    // Whole word and case; a filter of its own.
    found.clear();
    // With case matched and whole words only, "CAFFÈ" is found just on the second line of the
    // UTF-8 page; the lower-case words no longer count.
    search(query(QStringLiteral("CAFFÈ"), opts(true, true, false)), found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].lines[0].line, 2);
    found.clear();
    SiteQuery txt = query(QStringLiteral("caff"));
    // The filter is read loosely: spaces, an upper-case extension and an empty item after ";"
    // still select notes.txt and nothing else.
    txt.filePatterns = QStringLiteral(" *.TXT ; ");
    search(txt, found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].path.endsWith(QStringLiteral("notes.txt")));
}

// sub is made owner-only before switching user, so the walk cannot enter it and reports it in a
// note, while latin.htm in the root is still searched. The test is skipped when, for the switched
// user, the denied read would not actually fail.
TEST_F(Site, AFolderThatCannotBeReadIsNamedAndTheRestSearched)
{
    ::chmod(QFile::encodeName(root + QStringLiteral("/sub")).constData(), 0700);
    QList<FileMatches> found;
    SiteSearchSummary s;
    {
        ActAsNobody nobody;
        if (!ActAsNobody::permissionsHold())
            GTEST_SKIP() << "permissions do not hold for this user";
        s = search(query(QStringLiteral("caff")), found);
    }
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].path.endsWith(QStringLiteral("latin.htm")));
    EXPECT_TRUE(s.notes.contains(QStringLiteral("Cartella non leggibile, saltata: ") + root +
                                 QStringLiteral("/sub")))
        << s.notes.join(u'\n').toStdString();
}

// openPath names latin.htm through a path with "..", and the editor's text is searched instead of
// the bytes on disk. "nuovo" exists only in openUtf8, on its second line, so the single hit shows
// both that the paths were matched and that the text was swapped.
TEST_F(Site, ThePageInTheEditorIsSearchedAsTheEditorHoldsIt)
{
    SiteQuery q = query(QStringLiteral("nuovo"));
    q.openPath = root + QStringLiteral("/sub/../latin.htm");
    q.openUtf8 = QByteArray("uno\nnuovo testo");
    QList<FileMatches> found;
    search(q, found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].openDocument);
    EXPECT_EQ(found[0].lines[0].line, 2);
}

// Twenty extra pages make sure files remain when the flag is raised inside the third found
// callback. The summary must count exactly 3 files searched, so the flag has to be read before
// each next file.
TEST_F(Site, CancelStopsTheSearchBetweenFiles)
{
    for (int i = 0; i < 20; ++i)
        write(QStringLiteral("p%1.htm").arg(i, 2, 10, QChar(u'0')), "caff\xE8");
    std::atomic_bool cancel{false};
    QList<FileMatches> found;
    SiteSearchSink sink;
    sink.found = [&](FileMatches&& f) {
        found.append(std::move(f));
        if (found.size() == 3)
            cancel.store(true);
    };
    const SiteSearchSummary s = SearchSite(query(QStringLiteral("caffè")), cancel, sink);
    EXPECT_TRUE(s.cancelled);
    EXPECT_EQ(found.size(), 3);
    EXPECT_EQ(s.filesSearched, 3);
}

// Both pages are searched with replace on, and the after text previews the replacement before
// anything is written. Each page had two matches, so each write reports 2 changes.
TEST_F(Site, ReplaceKeepsEachFilesEncodingAndEveryOtherByte)
{
    QList<FileMatches> found;
    SiteQuery q = query(QStringLiteral("caffè"));
    q.replace = true;
    q.replacement = QStringLiteral("tè €→");
    search(q, found);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].lines[0].after, QStringLiteral("<p>tè €→ al bar</p>"));
    const SiteMatcher matcher(q.pattern, q.options, q.replacement);
    for (const FileMatches& f : found) {
        const ReplaceOutcome r = ReplaceInFile(f, matcher);
        EXPECT_EQ(r.status, ReplaceOutcome::Status::Written) << r.reason.toStdString();
        EXPECT_EQ(r.changes, 2);
    }
    // Windows-1252 stays so; the arrow it cannot hold becomes a reference. CR LF stays.
    EXPECT_EQ(read(QStringLiteral("latin.htm")),
              QByteArray("<p>t\xE8 \x80&#8594; al bar</p>\r\n<p>t\xE8 \x80&#8594;</p>\r\n"));
    // UTF-8 keeps its mark.
    EXPECT_EQ(read(QStringLiteral("sub/utf8.html")),
              QByteArray("\xEF\xBB\xBF<p>Il t\xC3\xA8 \xE2\x82\xAC\xE2\x86\x92 \xE2\x82\xAC</p>\n"
                         "<p>t\xC3\xA8 \xE2\x82\xAC\xE2\x86\x92!</p>\n"));
    // The binary file and the page outside the filter are untouched.
    EXPECT_EQ(read(QStringLiteral("sub/deep/photo.htm")), QByteArray("caff\xE8\0\0\x01", 8));
    EXPECT_EQ(read(QStringLiteral("notes.txt")), QByteArray("caff\xE8"));
}

// Only latin.htm contains "bar". Each case rewrites the file after the search and reuses the same
// found[0]. A longer file and a same-size file with one byte changed are refused and left as
// written. The original bytes with only a newer time are accepted and replaced. The touched case
// runs last, so the final read sees "pub". A removed file is refused as well.
TEST_F(Site, AFileChangedAfterTheSearchIsLeftAlone)
{
    QList<FileMatches> found;
    SiteQuery q = query(QStringLiteral("bar"));
    q.replace = true;
    q.replacement = QStringLiteral("pub");
    search(q, found);
    ASSERT_EQ(found.size(), 1);
    const SiteMatcher matcher(q.pattern, q.options, q.replacement);
    struct Case {
        const char* what;
        QByteArray bytes;
        ReplaceOutcome::Status status;
    };
    const QByteArray original = read(QStringLiteral("latin.htm"));
    QByteArray sameSize = original;
    // Index 4 lies inside "<p>Caff", so the size stays the same and only the content tells the two
    // files apart.
    sameSize[4] = 'X';
    const Case cases[] = {
        {"longer", original + "<p>bar</p>", ReplaceOutcome::Status::Changed},
        {"same size", sameSize, ReplaceOutcome::Status::Changed},
        // Written again as it was (a new time only): no change.
        {"touched", original, ReplaceOutcome::Status::Written},
    };
    for (const Case& c : cases) {
        write(QStringLiteral("latin.htm"), c.bytes);
        const ReplaceOutcome r = ReplaceInFile(found[0], matcher);
        EXPECT_EQ(r.status, c.status) << c.what;
        if (c.status == ReplaceOutcome::Status::Changed) {
            EXPECT_EQ(read(QStringLiteral("latin.htm")), c.bytes) << c.what;
        }
    }
    EXPECT_EQ(read(QStringLiteral("latin.htm")),
              QByteArray("<p>Caff\xE8 al pub</p>\r\n<p>caff\xE8</p>\r\n"));
    QFile::remove(root + QStringLiteral("/latin.htm"));
    EXPECT_EQ(ReplaceInFile(found[0], matcher).status, ReplaceOutcome::Status::Changed);
}

// Zero matches gives a fixed sentence; one match and several matches choose the singular or the
// plural noun.
TEST(SiteSearchTexts, CountsInItalian)
{
    EXPECT_EQ(MatchesInFilesText(0, 0), QStringLiteral("Nessuna corrispondenza"));
    EXPECT_EQ(MatchesInFilesText(1, 1), QStringLiteral("1 corrispondenza in 1 file"));
    EXPECT_EQ(MatchesInFilesText(12, 3), QStringLiteral("12 corrispondenze in 3 file"));
}

}  // namespace
