#include "files/FileFingerprint.h"
#include "files/RecentFiles.h"
#include "support/QStringPrint.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList paths(const RecentFiles& list)
{
    QStringList out;
    for (const RecentFile& f : list.entries())
        out << f.path;
    return out;
}

TEST(RecentFiles, MostRecentFirstTenAtMostCaretKept)
{
    RecentFiles list;
    for (int i = 0; i < 12; ++i)
        list.add(QStringLiteral("/s/p%1.htm").arg(i));
    EXPECT_EQ(list.entries().size(), RecentFiles::Most);
    EXPECT_EQ(list.entries().first().path, QStringLiteral("/s/p11.htm"));
    EXPECT_EQ(list.entries().last().path, QStringLiteral("/s/p2.htm"));

    list.setCaret(QStringLiteral("/s/p5.htm"), 40, 7);
    list.add(QStringLiteral("/s/p5.htm"));
    EXPECT_EQ(list.entries().first().path, QStringLiteral("/s/p5.htm"));
    EXPECT_EQ(list.entries().first().line, 40);
    EXPECT_EQ(list.entries().first().index, 7);
    EXPECT_EQ(list.entries().size(), RecentFiles::Most);

    EXPECT_TRUE(list.prune([](const QString& p) { return !p.endsWith(u"p5.htm"); }));
    EXPECT_EQ(list.find(QStringLiteral("/s/p5.htm")), nullptr);
    EXPECT_FALSE(list.prune([](const QString&) { return true; }));
}

TEST(RecentFiles, ProgramsRunningAtOnceKeepEachOthersDocumentsAndCarets)
{
    const QString a = QStringLiteral("/siti/a.htm");
    const QString b = QStringLiteral("/siti/b.htm");
    const QString c = QStringLiteral("/siti/c.htm");
    const auto paths = [](const RecentFiles& l) {
        QStringList out;
        for (const RecentFile& f : l.entries())
            out << f.path + u':' + QString::number(f.line) + u':' + QString::number(f.index);
        return out;
    };
    // Both read an empty list at start; each writes the file as the other left it.
    RecentChanges first;
    first.added << a;
    first.setCaret(a, 4, 2);
    RecentChanges second;
    second.added << b << c;
    RecentFiles file = RecentFiles::merged({}, first);
    file = RecentFiles::merged(file, second);
    EXPECT_EQ(paths(file), (QStringList{c + ":0:0", b + ":0:0", a + ":4:2"}));

    // Later caret moves: the last one counts and the order stays; a document put first again
    // keeps the caret the file has for it.
    RecentChanges moves;
    moves.setCaret(a, 9, 0);
    moves.setCaret(b, 3, 3);
    moves.setCaret(a, 10, 1);
    EXPECT_EQ(moves.carets.size(), 2);
    file = RecentFiles::merged(file, moves);
    EXPECT_EQ(paths(file), (QStringList{c + ":0:0", b + ":3:3", a + ":10:1"}));
    RecentChanges reopened;
    reopened.added << a;
    EXPECT_EQ(paths(RecentFiles::merged(file, reopened)),
              (QStringList{a + ":10:1", c + ":0:0", b + ":3:3"}));
    EXPECT_TRUE(RecentChanges().isEmpty());
}

TEST(RecentFiles, TextRoundTripAndDamagedLines)
{
    RecentFiles list;
    list.add(QString::fromUtf8("/siti/città/a\tb.htm"));
    list.add(QStringLiteral("/siti/x.htm"));
    list.setCaret(QStringLiteral("/siti/x.htm"), 3, 2);
    EXPECT_EQ(paths(RecentFiles::fromText(list.text())), paths(list));
    EXPECT_EQ(RecentFiles::fromText(list.text()).entries().first().line, 3);

    const RecentFiles damaged = RecentFiles::fromText(
        QStringLiteral("rotta\r\n-4\tz\t/a.htm\r\n1\t1\t\r\n2\t2\t/a.htm\r\n"));
    ASSERT_EQ(paths(damaged), QStringList{QStringLiteral("/a.htm")});
    EXPECT_EQ(damaged.entries().first().line, 0);
    EXPECT_EQ(damaged.entries().first().index, 0);

    // A file name may hold a line break; written one a line, it would read back as other
    // documents, so it is left out of the list, which keeps every other entry.
    RecentFiles odd;
    odd.add(QStringLiteral("/siti/y.htm"));
    for (const char* name : {"/siti/a\n0\t0\t/etc/altro.htm", "/siti/b\r.htm", "/siti/c\r"})
        odd.add(QString::fromLatin1(name));
    EXPECT_EQ(paths(odd), QStringList{QStringLiteral("/siti/y.htm")});
    EXPECT_EQ(paths(RecentFiles::fromText(odd.text())), paths(odd));
    EXPECT_EQ(paths(RecentFiles::fromText(QStringLiteral("0\t0\t/a\r.htm\r\n0\t0\t/b.htm\r\r\n"
                                                         "0\t0\t/c.htm\r\n"))),
              QStringList{QStringLiteral("/c.htm")});
}

TEST(RecentFiles, SavedBesideTheSettingsAndCaptionsNumbered)
{
    QTemporaryDir dir;
    RecentFiles list;
    list.add(QStringLiteral("/s/a.htm"));
    ASSERT_TRUE(list.save(dir.path()));
    EXPECT_EQ(paths(RecentFiles::load(dir.path())), paths(list));
    EXPECT_TRUE(RecentFiles::load(dir.filePath(QStringLiteral("manca"))).entries().isEmpty());

    EXPECT_EQ(RecentFiles::caption(0, QStringLiteral("/s/a&b.htm")), QStringLiteral("&1 a&&b.htm"));
    EXPECT_EQ(RecentFiles::caption(9, QStringLiteral("/s/z.htm")), QStringLiteral("1&0 z.htm"));
}

TEST(RecentFiles, DocumentsOfTheSameNameShowTheFewestFoldersThatTellThemApart)
{
    using L = QStringList;
    const std::pair<L, L> cases[] = {
        {L{"/s/a.htm", "/t/b.htm"}, L{"a.htm", "b.htm"}},
        {L{"/w/sito1/index.htm", "/w/sito2/index.htm", "/w/sito1/chi.htm"},
         L{"sito1/index.htm", "sito2/index.htm", "chi.htm"}},
        // Each as short as it can be: "y" alone tells the third apart.
        {L{"/p/a/x/index.htm", "/p/b/x/index.htm", "/p/c/y/index.htm"},
         L{"a/x/index.htm", "b/x/index.htm", "y/index.htm"}},
        // One path ends as the other: the shorter shows all of itself.
        {L{"/www/index.htm", "/home/www/index.htm"}, L{"/www/index.htm", "home/www/index.htm"}},
        // Names differ by case only: two names.
        {L{"/a/Index.htm", "/b/index.htm"}, L{"Index.htm", "index.htm"}},
        // Windows paths are cut at backslashes too.
        {L{"C:\\uno\\index.htm", "C:\\due\\index.htm"}, L{"uno\\index.htm", "due\\index.htm"}},
        {L{}, L{}},
    };
    for (const auto& [paths, shown] : cases)
        EXPECT_EQ(RecentFiles::shownNames(paths), shown) << paths.join(u' ').toStdString();

    RecentFiles list;
    list.add(QStringLiteral("/w/sito1/index.htm"));
    list.add(QStringLiteral("/w/sito2/index.htm"));
    list.add(QStringLiteral("/w/a&b.htm"));
    EXPECT_EQ(list.captions(), (L{"&1 a&&b.htm", "&2 sito2/index.htm", "&3 sito1/index.htm"}));
}

TEST(FileFingerprint, ChangedBySizeOrContentNotByTouch)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("a.htm"));
    const auto write = [&](const QByteArray& bytes, int secondsAhead) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.flush();  // the time is set after the data, or closing would set it again
        f.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead),
                      QFileDevice::FileModificationTime);
    };
    write("uno", 0);
    const FileFingerprint known = FileFingerprint::of(p);
    EXPECT_FALSE(ChangedOnDisk(known, p));

    write("uno", 10);  // touched, same content
    FileFingerprint now;
    EXPECT_FALSE(ChangedOnDisk(known, p, &now));
    EXPECT_EQ(now.hash, known.hash);

    write("due", 20);  // same size, new content
    EXPECT_TRUE(ChangedOnDisk(known, p));
    write("tre!", 30);  // new size
    EXPECT_TRUE(ChangedOnDisk(known, p));
    QFile::remove(p);
    EXPECT_TRUE(ChangedOnDisk(known, p));
}

}  // namespace
