#include "FileTestSupport.h"

#include "core/FileNames.h"
#include "core/SaveFailure.h"
#include "support/OtherUser.h"

#include <QDir>
#include <cerrno>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Save = QStringLiteral("mnuFileSalva");
const QString SaveAs = QStringLiteral("mnuFileSaveAs");

// A save that fails says why and what the author can do; the document stays as it was,
// modified and whole, and nothing is left half-written on the disk.
class SaveErrors : public FileFixture {
protected:
    static QStringList listing(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

    // Lets the user "nobody" through the test's folder.
    void openTheWayDown() const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    }

    // Runs `command` ("Salva come" gets `target` from the dialog), as "nobody" when asked, and
    // expects the refusal explained by error number `error`.
    void expectRefusal(const QString& command, const QString& target, int error,
                       bool asNobody = false)
    {
        const QString before = text();
        const QString name = frm->document().fileName;
        const QString caption = frm->windowTitle();
        const QString folder = QFileInfo(target).absolutePath();
        const QStringList files = listing(folder);
        const QByteArray bytes = readFile(target);
        if (command == SaveAs)
            platform.fileNames.push_back(target);
        platform.answers.push_back(Platform::Answer::Ok);
        {
            std::optional<ActAsNobody> nobody;
            if (asNobody)
                nobody.emplace();
            ASSERT_TRUE(trigger(command));
        }
        ASSERT_EQ(boxes().size(), 1);
        const SaveFailure::Explanation why = SaveFailure::Explain(error);
        EXPECT_EQ(boxes()[0].text,
                  FileNames::SaveErrorText(target) + QStringLiteral("\r\n") + why.reason +
                      QStringLiteral("\r\n") + why.whatNow);
        EXPECT_EQ(boxes()[0].icon, Platform::Icon::Exclamation);
        EXPECT_TRUE(frm->document().modified);
        EXPECT_EQ(text(), before);
        EXPECT_EQ(frm->document().fileName, name);
        EXPECT_EQ(frm->windowTitle(), caption);
        EXPECT_EQ(readFile(target), bytes);
        EXPECT_EQ(listing(folder), files) << "nothing half-written is left";
    }
};

TEST_F(SaveErrors, FullDiskThenSavedOnceThereIsRoom)
{
    const QString folder = path(QStringLiteral("disco"));
    const SmallDisk disk(folder, "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here (needs root)";
    const QString p = writeFile(QStringLiteral("disco/pagina.htm"), "vecchio");
    MainWindow& w = start();
    openThroughMenu(p);
    const QString filler = FillDisk(folder);
    const QString page(3000, u'n');
    setText(page);
    expectRefusal(Save, p, ENOSPC);

    ASSERT_TRUE(QFile::resize(filler, 0));
    ASSERT_TRUE(trigger(Save));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(readFile(p), page.toLatin1() + "\r\n");
    EXPECT_FALSE(w.document().modified);
}

TEST_F(SaveErrors, ReadOnlyDisk)
{
    const QString folder = path(QStringLiteral("cd"));
    const SmallDisk disk(folder, "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here (needs root)";
    const QString p = writeFile(QStringLiteral("cd/pagina.htm"), "vecchio");
    start();
    openThroughMenu(p);
    ASSERT_TRUE(disk.makeReadOnly());
    setText(QStringLiteral("nuovo"));
    expectRefusal(Save, p, EROFS);
}

// A new page saved into a folder that takes no new file.
TEST_F(SaveErrors, ReadOnlyFolder)
{
    const QString folder = path(QStringLiteral("chiusa"));
    ASSERT_TRUE(QDir().mkpath(folder));
    openTheWayDown();
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    start();
    setText(QStringLiteral("<P>nuova</P>"));
    {
        const ActAsNobody nobody;
        if (!ActAsNobody::permissionsHold())
            GTEST_SKIP() << "cannot act as an unprivileged user here";
    }
    expectRefusal(SaveAs, folder + QStringLiteral("/nuova.htm"), EACCES, true);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// A read-only file in a folder its user may write: the file is not replaced behind its mode.
TEST_F(SaveErrors, ReadOnlyFile)
{
    const QString folder = path(QStringLiteral("sito"));
    ASSERT_TRUE(QDir().mkpath(folder));
    openTheWayDown();
    const QString p = writeFile(QStringLiteral("sito/pagina.htm"), "originale");
    for (const QString& owned : {folder, p})
        ASSERT_EQ(
            ::chown(QFile::encodeName(owned).constData(), ActAsNobody::Nobody, ActAsNobody::Nobody),
            0);
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0444), 0);
    start();
    openThroughMenu(p);
    setText(QStringLiteral("cambiato"));
    {
        const ActAsNobody nobody;
        if (!ActAsNobody::permissionsHold())
            GTEST_SKIP() << "cannot act as an unprivileged user here";
    }
    expectRefusal(Save, p, EACCES, true);
}

// The folder of the open page is removed: the page stays in the editor, and "Salva come..."
// puts it somewhere else, as the message says.
TEST_F(SaveErrors, FolderRemovedWhileOpen)
{
    const QString folder = path(QStringLiteral("sito"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString p = writeFile(QStringLiteral("sito/pagina.htm"), "vecchio");
    MainWindow& w = start();
    openThroughMenu(p);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    setText(QStringLiteral("<P>lavoro</P>"));
    expectRefusal(Save, p, ENOENT);
    EXPECT_FALSE(QFileInfo::exists(folder));

    const QString elsewhere = path(QStringLiteral("altrove.htm"));
    platform.fileNames.push_back(elsewhere);
    ASSERT_TRUE(trigger(SaveAs));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(readFile(elsewhere), QByteArray("<P>lavoro</P>\r\n"));
    EXPECT_EQ(w.document().fileName, elsewhere);
    EXPECT_FALSE(w.document().modified);
}

TEST_F(SaveErrors, NameTooLong)
{
    start();
    setText(QStringLiteral("<P>nuova</P>"));
    expectRefusal(SaveAs, path(QString(300, u'a') + QStringLiteral(".htm")), ENAMETOOLONG);
}

// A file the system holds (here another file mounted over it) cannot be replaced.
TEST_F(SaveErrors, BusyFile)
{
    const QString p = writeFile(QStringLiteral("pagina.htm"), "vecchio");
    const QString other = writeFile(QStringLiteral("sopra.htm"), "sopra");
    const QByteArray target = QFile::encodeName(p);
    if (::mount(QFile::encodeName(other).constData(), target.constData(), nullptr, MS_BIND,
                nullptr) != 0)
        GTEST_SKIP() << "mounting is not allowed here (needs root)";
    start();
    openThroughMenu(p);
    setText(QStringLiteral("nuovo"));
    expectRefusal(Save, p, EBUSY);
    ::umount2(target.constData(), MNT_DETACH);
}

}  // namespace
