#include "FileTestSupport.h"

#include "files/DocumentWatch.h"
#include "core/SafeWrite.h"
#include "support/OtherUser.h"

#include <QDir>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SaveInPlace = FileFixture;

int noSpace(int, qint64)
{
    return ENOSPC;
}

// The in-place write on its own: the old text stays until the new one has its space, then the
// new text replaces it exactly, longer or shorter.
TEST_F(SaveInPlace, TheOldTextStaysUntilTheWholeNewTextHasItsSpace)
{
    const QByteArray old(30000, 'v');
    const QString p = writeFile(QStringLiteral("pagina.htm"), old);

    const SafeWrite::Result refused = SafeWrite::WriteInPlace(
        p, {QByteArrayView(QByteArray(40000, 'n'))}, noSpace);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.reason.contains(u"non c'è spazio")) << refused.reason.toStdString();
    EXPECT_TRUE(refused.reason.contains(u"il file è rimasto com'era"));
    EXPECT_EQ(readFile(p), old);

    // A reservation that fails after making the file longer leaves it as long as it was.
    const SafeWrite::Reserve growsThenFails = [](int fd, qint64 size) {
        struct stat st { };
        ::fstat(fd, &st);
        return ::ftruncate(fd, off_t(qMax<qint64>(st.st_size, size) + 4096)) == 0 ? ENOSPC : errno;
    };
    EXPECT_FALSE(SafeWrite::WriteInPlace(p, {QByteArrayView("x")}, growsThenFails).ok);
    EXPECT_FALSE(
        SafeWrite::WriteInPlace(p, {QByteArrayView(QByteArray(50000, 'n'))}, growsThenFails).ok);
    EXPECT_EQ(readFile(p), old);

    const struct {
        const char* name;
        QByteArray head;
        QByteArray tail;
    } cases[] = {
        {"longer", QByteArray(35000, 'a'), "\r\n"},
        {"shorter", QByteArray("corto"), "\r\n"},
        {"empty", QByteArray(), QByteArray()},
    };
    for (const auto& c : cases) {
        const SafeWrite::Result written = SafeWrite::WriteInPlace(p, {c.head, c.tail});
        EXPECT_TRUE(written.ok) << c.name;
        EXPECT_EQ(readFile(p), c.head + c.tail) << c.name;
    }
}

// A write in place that stops half-way (here at the largest file size allowed) puts the old
// text back: the file is never left half old and half new.
TEST_F(SaveInPlace, AWriteThatStopsHalfWayPutsTheOldTextBack)
{
    const QByteArray old(30000, 'v');
    const QString p = writeFile(QStringLiteral("pagina.htm"), old);
    const SafeWrite::Reserve noReservation = [](int, qint64) { return 0; };
    SafeWrite::Result written;
    {
        FileSizeLimit limit(40000);
        if (!limit.ok())
            GTEST_SKIP() << "cannot lower the file size limit here";
        written = SafeWrite::WriteInPlace(p, {QByteArrayView(QByteArray(50000, 'n'))},
                                          noReservation);
    }
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, EFBIG);
    EXPECT_EQ(written.reason,
              QStringLiteral("Il file supera la dimensione che il disco ammette. La scrittura al "
                             "suo posto si è interrotta: il file è rimasto com'era."));
    EXPECT_EQ(readFile(p), old);
}

// A writable file in a folder that takes no new file, on a full disk: the save refuses and
// says why, and the page on disk stays whole, neither emptied nor half written. Once there is room,
// the same save writes it whole, in place.
TEST_F(SaveInPlace, FullDiskAndClosedFolderRefuseAndKeepTheFile)
{
    const QString folder = path(QStringLiteral("disco"));
    const SmallDisk disk(folder, "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here (needs root)";
    const QByteArray old(30000, 'v');
    const QString p = writeFile(QStringLiteral("disco/pagina.htm"), old);
    const QByteArray native = QFile::encodeName(p);
    // The page is the saver's, the folder is not; the way down is open to the saver.
    ASSERT_EQ(::chown(native.constData(), ActAsNobody::Nobody, ActAsNobody::Nobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString filler = FillDisk(folder);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    MainWindow& w = start();
    openThroughMenu(p);
    const QString longer(40000, u'n');
    setText(longer);
    {
        ActAsNobody nobody;
        if (!ActAsNobody::permissionsHold())
            GTEST_SKIP() << "cannot act as an unprivileged user here";
        platform.answers.push_back(Platform::Answer::Ok);
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    }
    EXPECT_EQ(readFile(p), old);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].text.startsWith(QStringLiteral("Errore nel salvataggio del file: \r\n") +
                                           p + QStringLiteral("\r\nLa cartella non accetta")))
        << boxes()[0].text.toStdString();
    EXPECT_TRUE(boxes()[0].text.contains(u"sul disco non c'è spazio"));
    EXPECT_TRUE(boxes()[0].text.endsWith(
        u"\r\nLiberare spazio sul disco, oppure usare Salva come... per scegliere un'altra "
        u"cartella."));
    EXPECT_TRUE(w.document().modified);
    EXPECT_EQ(text(), longer);
    // Nothing changed on disk, so there is nothing to reload.
    DocumentWatch::of(w.workbench()).check();
    EXPECT_TRUE(DocumentWatch::of(w.workbench()).bar()->isHidden());
    EXPECT_EQ(text(), longer);

    // Room again: saved whole, still in place (the folder takes no new file).
    ASSERT_TRUE(QFile::resize(filler, 0));
    {
        ActAsNobody nobody;
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    }
    EXPECT_EQ(readFile(p), longer.toLatin1() + "\r\n");
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_FALSE(w.document().modified);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

}  // namespace
