#include "FileTestSupport.h"

#include "core/DocumentCodec.h"
#include "core/FileNames.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QScopeGuard>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SpecialFiles = FileFixture;

// Pipes and devices: each gives one clear message naming the path at once,
// from the command line and from the open dialog alike, and the editor keeps its text.
TEST_F(SpecialFiles, PipesAndDevicesAreRefusedWithoutWaiting)
{
    const QString fifo = path(QStringLiteral("tubo.htm"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeroLink = path(QStringLiteral("zero.htm"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));

    for (const QString& p : {fifo, QStringLiteral("/dev/zero"), zeroLink}) {
        SCOPED_TRACE(p.toStdString());
        platform.calls.clear();
        frm.reset();
        platform.answers.push_back(Platform::Answer::Ok);
        MainWindow& w = start({p});
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_TRUE(boxes()[0].text.startsWith(FileNames::OpenErrorText(p)))
            << boxes()[0].text.toStdString();
        EXPECT_TRUE(boxes()[0].text.startsWith(FileNames::OpenErrorText(p)));
        EXPECT_TRUE(boxes()[0].text.contains(u"Non è un file normale"));
        EXPECT_EQ(w.document().fileName, QString());

        setText(QStringLiteral("testo"));
        platform.answers.push_back(Platform::Answer::Ok);
        openThroughMenu(p);
        EXPECT_EQ(boxes().size(), 2);
        EXPECT_EQ(text(), QStringLiteral("testo"));
    }
}

// Names that cannot be opened say why: a folder, and a name with a byte that is not UTF-8
// (which reaches the program with U+FFFD in its place). Nothing is named after them or created.
TEST_F(SpecialFiles, NamesThatCannotBeOpenedSayWhy)
{
    const QString folder = path(QStringLiteral("cartella.htm"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caff\xE8.htm";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    // The temporary folder cannot remove a name it cannot spell.
    const auto removeIt = qScopeGuard([&] { ::unlink(raw.constData()); });
    ASSERT_EQ(::write(fd, "<P>caff\xE8</P>", 12), 12);
    ::close(fd);
    // As the open dialog and the command line give it.
    const QString notUtf8 = QFile::decodeName(raw);
    ASSERT_TRUE(notUtf8.contains(QChar::ReplacementCharacter));

    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {folder, QStringLiteral("È una cartella, non un file.")},
        {notUtf8,
         QStringLiteral("Il nome del file contiene caratteri non validi (qui \"") +
             QChar::ReplacementCharacter + QStringLiteral("\"): rinominare il file per aprirlo.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        platform.calls.clear();
        frm.reset();
        platform.answers.push_back(Platform::Answer::Ok);
        MainWindow& w = start({c.path});
        const QString message = FileNames::OpenErrorText(c.path) + QStringLiteral("\r\n") +
            c.reason;
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_EQ(boxes()[0].text, message);
        EXPECT_EQ(w.document().fileName, QString());

        setText(QStringLiteral("testo"));
        platform.answers.push_back(Platform::Answer::Ok);
        openThroughMenu(c.path);
        ASSERT_EQ(boxes().size(), 2);
        EXPECT_EQ(boxes()[1].text, message);
        EXPECT_EQ(text(), QStringLiteral("testo"));
        EXPECT_EQ(w.document().fileName, QString());
    }
    EXPECT_FALSE(QFile::exists(notUtf8));
}

TEST_F(SpecialFiles, FileTooLargeForTheEditorIsRefused)
{
    // Sparse: takes no room on disk.
    const QString p = path(QStringLiteral("enorme.htm"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(MaxDocumentBytes + 1));
    f.close();
    platform.answers.push_back(Platform::Answer::Ok);
    MainWindow& w = start({p});
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].text.contains(u"troppo grande"));
    EXPECT_TRUE(boxes()[0].text.contains(u"513 MB"));
    EXPECT_EQ(w.document().fileName, QString());
    EXPECT_EQ(text(), QString());
}

TEST_F(SpecialFiles, EveryByteOfMarksIsKept)
{
    start();
    const QByteArray twoMarks = "\xEF\xBB\xBF\xEF\xBB\xBF<P>caff\xC3\xA8</P>";
    const QString p = writeFile(QStringLiteral("marchi.htm"), twoMarks);
    openThroughMenu(p);
    EXPECT_EQ(text().size(), 12);  // one U+FEFF, then the page
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_EQ(readFile(p), twoMarks + "\r\n");
}

// A full disk while a small page is saved: the page on disk stays whole.
TEST_F(SpecialFiles, FullDiskKeepsTheOldFile)
{
    const QString mount = path(QStringLiteral("piccolo"));
    QDir().mkpath(mount);
    const QByteArray m = QFile::encodeName(mount);
    if (::mount("tmpfs", m.constData(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("piccolo/pagina.htm"), "vecchio");
    openThroughMenu(p);
    QFile filler(mount + QStringLiteral("/riempitivo"));
    filler.open(QIODevice::WriteOnly);
    while (filler.write(QByteArray(512, 'x')) > 0 && filler.flush()) { }
    filler.close();
    setText(QString(3000, u'n'));
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    const QByteArray after = readFile(p);
    const QStringList left = QDir(mount).entryList(QDir::Files);
    ::umount(m.constData());
    EXPECT_EQ(after, QByteArray("vecchio"));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_TRUE(w.document().modified);
    EXPECT_EQ(left.size(), 2) << left.join(u' ').toStdString();
}

// A writable file in a folder that takes no new file is written in place.
TEST_F(SpecialFiles, WritableFileInReadOnlyFolderIsSaved)
{
    const QString folder = path(QStringLiteral("chiusa"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString p = writeFile(QStringLiteral("chiusa/pagina.htm"), "vecchio");
    const QByteArray native = QFile::encodeName(p);
    // The file belongs to the user who saves, the folder does not.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(native.constData(), ActAsNobody::Nobody, ActAsNobody::Nobody), 0);
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    }
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    MainWindow& w = start();
    openThroughMenu(p);
    setText(QStringLiteral("nuovo"));
    {
        ActAsNobody nobody;
        if (!ActAsNobody::permissionsHold())
            GTEST_SKIP() << "cannot act as an unprivileged user here";
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    }
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(readFile(p), QByteArray("nuovo\r\n"));
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(w.document().modified);
}

}  // namespace
