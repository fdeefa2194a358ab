/*
 * Runs the built editor as several separate processes on the offscreen platform and checks what
 * they share through one temporary home folder: recovery copies, the list of recent files, the
 * record of which page each program has open, and side files written by helper processes at the
 * same time. XDG_STATE_HOME and XDG_CONFIG_HOME point every child at folders inside that home, and
 * SetUp points the test's own Recovery calls at a recovery folder under the same state home. The
 * children report nothing back directly, so the helpers poll the disk or a condition until a
 * two-minute deadline passes. TearDown kills every program it started before it clears the
 * override.
 */
#include "files/RecentFiles.h"
#include "files/Recovery.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// Two processes of the built program at once, on the offscreen screen, sharing the user's
// folders as two windows of one user do.
class TwoPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // This override must be set before any program starts, so that copies(), Orphans and
        // OpenInAnotherProgram look in the folder under "stato" that the children write to.
        Recovery::setFolderOverride(home.filePath(QStringLiteral("stato/zenfo-editor/recovery")));
    }
    void TearDown() override
    {
        for (auto& p : programs) {
            // Every program is killed and waited for up to 10 seconds, so none is still writing
            // when the temporary home is removed.
            p->kill();
            p->waitForFinished(10000);
        }
        // An empty override restores the normal recovery folder for any tests that run later.
        Recovery::setFolderOverride({});
    }

    QString writePage(const QString& name, const QByteArray& bytes)
    {
        const QString p = home.filePath(name);
        QFile f(p);
        // EXPECT is used here because a gtest ASSERT cannot appear in a function that returns a
        // value. If the write fails, the path is still returned and the test goes on, with the
        // failure recorded.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return p;
    }

    // Starts the program on `page`; once its window is up, `typed` goes into the document.
    QProcess& startProgram(const QString& page, const QString& typed)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("stato")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("ZENFO_EDITOR_TEST_TYPING"), typed);
        p->setProcessEnvironment(env);
        // The child's error output goes straight to the test's output, while its standard output
        // stays readable through the QProcess.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ZENFO_EDITOR_PROGRAM), {page});
        EXPECT_TRUE(p->waitForStarted(30000));
        // Each QProcess sits behind its own unique_ptr, so the reference returned here stays valid
        // when more programs are pushed later.
        programs.push_back(std::move(p));
        return *programs.back();
    }

    // Waits (while the programs run) until `holds` says so.
    static bool waitUntil(const std::function<bool()>& holds)
    {
        // The polling runs every 100 ms for up to 120 seconds, because a starting child gives no
        // signal the test could wait on.
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            if (holds())
                return true;
            QThread::msleep(100);
        }
        // One last check after the deadline means a condition that came true during the final
        // sleep still counts.
        return holds();
    }

    // The recovery copies there are, read.
    static QList<Recovery::Copy> copies()
    {
        QList<Recovery::Copy> found;
        const QDir folder(Recovery::folder());
        // Only files ending in ".recovery" are read. A file that cannot be opened or parsed is
        // skipped rather than failing the test.
        for (const QString& name : folder.entryList({QStringLiteral("*.recovery")}, QDir::Files)) {
            QFile f(folder.filePath(name));
            Recovery::Copy copy;
            if (f.open(QIODevice::ReadOnly) && Recovery::Parse(f.readAll(), copy)) {
                // The copy's path is set to the file it was read from, which is what the test
                // compares to tell the two programs' copies apart.
                copy.path = f.fileName();
                found << copy;
            }
        }
        return found;
    }

    // Waits (while the programs run) until `count` copies are written.
    static QList<Recovery::Copy> waitForCopies(int count)
    {
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            const QList<Recovery::Copy> found = copies();
            // The helper returns as soon as at least count copies exist, and the caller then
            // asserts the exact number.
            if (found.size() >= count)
                return found;
            QThread::msleep(200);
        }
        return copies();
    }

    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> programs;
};

// The pointer returned points into the list it was given, so it is only valid while that list
// lives. With two copies of one file name, the first one is returned.
const Recovery::Copy* copyOf(const QList<Recovery::Copy>& copies, const QString& fileName)
{
    for (const Recovery::Copy& c : copies) {
        if (c.fileName == fileName)
            return &c;
    }
    return nullptr;
}

TEST_F(TwoPrograms, EachKeepsItsOwnRecoveryCopy)
{
    const QString a = writePage(QStringLiteral("a.htm"), "<P>pagina A</P>\r\n");
    const QString b = writePage(QStringLiteral("b.htm"), "<P>pagina B</P>\r\n");
    QProcess& first = startProgram(a, QStringLiteral("<B>scritto in A</B>"));
    QProcess& second = startProgram(b, QStringLiteral("<I>scritto in B</I>"));

    // Each program writes its copy only once its typed text is in the document, so waiting for two
    // copies also waits for the typing in both programs.
    const QList<Recovery::Copy> both = waitForCopies(2);
    ASSERT_EQ(both.size(), 2);
    const Recovery::Copy* copyA = copyOf(both, a);
    const Recovery::Copy* copyB = copyOf(both, b);
    ASSERT_NE(copyA, nullptr);
    ASSERT_NE(copyB, nullptr);
    // The typed text must come before the page's own text, so the typing starts at the beginning
    // of the document.
    EXPECT_EQ(copyA->text, QByteArray("<B>scritto in A</B><P>pagina A</P>\r\n"));
    EXPECT_EQ(copyB->text, QByteArray("<I>scritto in B</I><P>pagina B</P>\r\n"));
    EXPECT_NE(copyA->path, copyB->path);
    // Both programs run: neither copy is anybody's to offer.
    EXPECT_TRUE(Recovery::Orphans().isEmpty());
    // Each one's document is among the recent ones, whichever wrote the list last.
    const RecentFiles recent = RecentFiles::load(
        home.filePath(QStringLiteral("config/Zenfo/zenfo-editor")));
    // Each page is in the list loaded from the shared config folder, even though both programs
    // write to that list.
    EXPECT_NE(recent.find(a), nullptr);
    EXPECT_NE(recent.find(b), nullptr);

    // The first one dies: its copy is left for the next start, the other's stays its own.
    first.kill();
    // The wait makes sure the killed process is gone before Orphans is asked, since only a copy
    // whose program has ended counts as an orphan.
    ASSERT_TRUE(first.waitForFinished(30000));
    const QList<Recovery::Copy> orphans = Recovery::Orphans();
    ASSERT_EQ(orphans.size(), 1);
    EXPECT_EQ(orphans[0].fileName, a);
    EXPECT_EQ(orphans[0].text, copyA->text);
    EXPECT_EQ(second.state(), QProcess::Running);
}

// Each running program names the page it has open, so that another one opening it too can
// ask first; a program that is gone names nothing.
TEST_F(TwoPrograms, EachTellsTheOthersWhichPageItHasOpen)
{
    // Page c is written but never opened, so that asking about it shows that a page merely on disk
    // is not reported as open.
    const QString a = writePage(QStringLiteral("a.htm"), "<P>pagina A</P>\r\n");
    const QString b = writePage(QStringLiteral("b.htm"), "<P>pagina B</P>\r\n");
    const QString c = writePage(QStringLiteral("c.htm"), "<P>pagina C</P>\r\n");
    QProcess& first = startProgram(a, QString());
    startProgram(b, QString());
    const auto open = [](const QString& page) {
        return Recovery::OpenInAnotherProgram(page, QString());
    };
    // Both programs need time to start and record their pages, so the test waits for both answers
    // to turn true.
    ASSERT_TRUE(waitUntil([&] { return open(a) && open(b); }));
    EXPECT_FALSE(open(c));

    first.kill();
    ASSERT_TRUE(first.waitForFinished(30000));
    // Once the first program has finished, its page must no longer count as open, while the second
    // program's page still does.
    EXPECT_FALSE(open(a));
    EXPECT_TRUE(open(b));
}

// Several programs writing the same side file at once: every change of each is kept.
TEST_F(TwoPrograms, SideFilesWrittenAtOnceKeepEveryChange)
{
    // Three writers each add 150 entries, so the words file must end with exactly 450 distinct
    // lines.
    constexpr int Writers = 3;
    constexpr int Count = 150;
    const struct {
        const char* kind;
        QString file;
    } cases[] = {
        {"words", home.filePath(QStringLiteral("dati/parole.txt"))},
        {"ini", home.filePath(QStringLiteral("config/EditorFinestre.ini"))},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 0; w < Writers; ++w) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            // The helper receives the kind of file, the file path, its own prefix from P0 to P2
            // and the number of entries to write.
            p->start(QStringLiteral(ZENFO_SIDE_FILE_WRITER),
                     {QString::fromLatin1(c.kind), c.file, QStringLiteral("P%1").arg(w),
                      QString::number(Count)});
            writers.push_back(std::move(p));
        }
        for (auto& p : writers) {
            // Writing the file is given up to five minutes. Each writer must then end normally
            // with exit code 0.
            ASSERT_TRUE(p->waitForFinished(300000)) << c.kind;
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << c.kind;
            EXPECT_EQ(p->exitCode(), 0) << c.kind;
        }
        if (QByteArray(c.kind) == "words") {
            QFile f(c.file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = f.readAll().split('\n');
            QSet<QByteArray> words;
            for (const QByteArray& line : lines) {
                if (line.isEmpty())
                    continue;
                // Each line is a prefix followed by a number, for example "P2149" for writer 2's
                // last entry. A line that appears twice means two writers both kept one entry.
                EXPECT_FALSE(words.contains(line)) << line.constData() << " twice";
                words.insert(line);
            }
            EXPECT_EQ(words.size(), Writers * Count);
            for (int w = 0; w < Writers; ++w) {
                for (int i = 0; i < Count; ++i)
                    EXPECT_TRUE(words.contains(QStringLiteral("P%1%2").arg(w).arg(i).toUtf8()));
            }
        } else {
            // In the ini file each writer keeps its own key, which must hold its last value, 149,
            // padded with zeros to six digits: "000149".
            const QSettings file(c.file, QSettings::IniFormat);
            for (int w = 0; w < Writers; ++w)
                EXPECT_EQ(file.value(QStringLiteral("P%1/Valore").arg(w)).toString(),
                          QStringLiteral("%1").arg(Count - 1, 6, 10, QChar(u'0')))
                    << "the last value of writer " << w;
        }
    }
}

}  // namespace
