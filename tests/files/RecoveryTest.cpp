#include "FileTestSupport.h"

#include "files/CopySchedule.h"
#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"

#include <QDir>
#include <vector>

namespace {

// The buttons of the recovery question, by index.
constexpr int Recover = 0;
constexpr int Delete = 1;
constexpr int Later = 2;
const QStringList Buttons = {QStringLiteral("&Recupera"), QStringLiteral("&Elimina la copia"),
                             QStringLiteral("&Più tardi")};

class RecoveryOfWork : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        Recovery::setFolderOverride(dir.filePath(QStringLiteral("stato")));
    }
    void TearDown() override
    {
        FileFixture::TearDown();
        Recovery::setFolderOverride({});
    }
    RecoveryKeeper& keeper()
    {
        auto* k = frm->editor()->findChild<RecoveryKeeper*>();
        EXPECT_NE(k, nullptr);
        return *k;
    }
    // Types a change and lets the keeper write its copy, as it does after a pause.
    void changeAndPause(const QString& t)
    {
        setText(t);
        keeper().takeCopy();
        keeper().waitForWrite();
    }
    QStringList copies() const
    {
        return QDir(Recovery::folder()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    QStringList locks() const
    {
        return QDir(Recovery::folder()).entryList({QStringLiteral("*.lock")}, QDir::Files);
    }
    // The program dies: nothing of its normal end runs, the kernel frees its lock.
    void crash()
    {
        keeper().session().abandon();
        frm.reset();
    }
};

TEST_F(RecoveryOfWork, AfterACrashTheWorkIsOfferedAndLoaded)
{
    const QString p = writeFile(QStringLiteral("pagina.htm"), "salvata");
    start({p});
    changeAndPause(QStringLiteral("<P>lavoro non salvato</P>"));
    ASSERT_EQ(copies().size(), 1);
    crash();
    ASSERT_EQ(copies().size(), 1);

    platform.calls.clear();
    platform.choices.push_back(Recover);
    MainWindow& w = start();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Recuperare il documento non salvato \"") + p + QStringLiteral("\"?"));
    EXPECT_EQ(boxes()[0].arguments, Buttons);
    EXPECT_EQ(text(), QStringLiteral("<P>lavoro non salvato</P>"));
    EXPECT_EQ(w.document().fileName, p);
    EXPECT_TRUE(w.document().modified);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor Html: pagina.htm"));
    EXPECT_EQ(readFile(p), QByteArray("salvata"));
    // The work is still covered: this program's copy replaced the old one.
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(QDir(Recovery::folder()).filePath(copies()[0]), keeper().session().copyPath());

    // Saving it ends the need for a copy.
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_EQ(readFile(p), QByteArray("<P>lavoro non salvato</P>\r\n"));
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryOfWork, DeletingTheCopyIsForGood)
{
    start();
    changeAndPause(QStringLiteral("bozza"));
    crash();
    platform.choices.push_back(Delete);
    MainWindow& w = start();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Recuperare il documento non salvato \"Nuovo Documento\"?"));
    EXPECT_EQ(text(), QString());
    EXPECT_FALSE(w.document().modified);
    EXPECT_TRUE(copies().isEmpty());
    // Nothing is offered again.
    frm.reset();
    start();
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(RecoveryOfWork, NormalEndAndRunningProgramsLeaveNothingToOffer)
{
    start();
    changeAndPause(QStringLiteral("bozza"));
    ASSERT_EQ(copies().size(), 1);
    {
        // A second program started meanwhile: the first one's copy is not its business.
        ScriptedPlatform other;
        MainWindow second(other, {});
        EXPECT_TRUE(other.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
    }
    ASSERT_EQ(copies().size(), 1);
    frm.reset();  // ends normally
    EXPECT_TRUE(copies().isEmpty());
    start();
    EXPECT_TRUE(boxes().isEmpty());
}

// Two programs started together: the one offering a copy holds it, the other leaves it alone.
TEST_F(RecoveryOfWork, ACopyBeingOfferedIsNotOfferedTwice)
{
    start();
    changeAndPause(QStringLiteral("bozza"));
    crash();
    const QList<Recovery::Copy> left = Recovery::Orphans();
    ASSERT_EQ(left.size(), 1);
    {
        const Recovery::Claim offering(left[0]);
        ASSERT_TRUE(offering.held());
        start();
        EXPECT_TRUE(boxes().isEmpty());
        frm.reset();
    }
    EXPECT_EQ(copies().size(), 1);
    platform.choices.push_back(Delete);
    start();
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(RecoveryOfWork, ForeignFilesAreNotOffered)
{
    QDir().mkpath(Recovery::folder());
    QFile junk(QDir(Recovery::folder()).filePath(QStringLiteral("altro.recovery")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("<P>non una copia</P>");
    junk.close();
    start();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryOfWork, NoCopyWhileNothingIsUnsaved)
{
    const QString p = writeFile(QStringLiteral("pagina.htm"), "salvata");
    MainWindow& w = start({p});
    keeper().takeCopy();
    keeper().waitForWrite();
    EXPECT_TRUE(copies().isEmpty());
    changeAndPause(QStringLiteral("nuova"));
    EXPECT_EQ(copies().size(), 1);
    // Opening another document replaces the work the author chose to leave.
    platform.answers.push_back(Platform::Answer::Ok);
    openThroughMenu(p);
    EXPECT_FALSE(w.document().modified);
    EXPECT_TRUE(copies().isEmpty());
}

// "Più tardi" (and Escape, the last button) keeps the copy for the next start, where it is
// offered again; nothing is loaded meanwhile.
TEST_F(RecoveryOfWork, LaterKeepsTheCopyForTheNextStart)
{
    start();
    changeAndPause(QStringLiteral("bozza"));
    crash();
    platform.choices.push_back(Later);
    MainWindow& w = start();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].arguments, Buttons);
    EXPECT_EQ(boxes()[0].icon, Platform::Icon::Question);
    EXPECT_EQ(text(), QString());
    EXPECT_FALSE(w.document().modified);
    EXPECT_EQ(copies().size(), 1);
    frm.reset();

    platform.calls.clear();
    platform.choices.push_back(Recover);
    start();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(text(), QStringLiteral("bozza"));
}

// Programs that died leave lock files, with a copy or without one (nothing was typed, or the
// work was saved before the end): the next start removes them; a running program keeps its own.
TEST_F(RecoveryOfWork, LockFilesOfProgramsThatAreGoneAreRemoved)
{
    auto ownLock = [this] {
        return QFileInfo(keeper().session().copyPath()).completeBaseName() +
            QStringLiteral(".lock");
    };
    start();
    crash();  // a lock and no copy: nothing was typed
    ASSERT_EQ(locks().size(), 1);
    ASSERT_TRUE(copies().isEmpty());
    start();
    EXPECT_EQ(locks(), QStringList{ownLock()});

    changeAndPause(QStringLiteral("bozza"));
    crash();  // a lock and a copy
    platform.choices.push_back(Later);
    start();
    EXPECT_EQ(copies().size(), 1);
    EXPECT_EQ(locks(), QStringList{ownLock()});
}

// The recovery copy's timing, on a clock of the test's own: a short pause after the last change,
// but never longer than the longest wait after the first change not yet copied.
TEST(CopyScheduleTest, QuietTimeWithALongestWait)
{
    const struct {
        const char* name;
        std::vector<qint64> changes;
        qint64 due;
    } cases[] = {
        {"one change", {1000}, 4000},
        {"a pause after some typing", {0, 500, 1000}, 4000},
        {"steady typing hits the longest wait",
         {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000},
         10000},
        {"a late burst", {0, 9000, 9500}, 10000},
    };
    for (const auto& c : cases) {
        CopySchedule schedule(3000, 10000);
        EXPECT_FALSE(schedule.waiting()) << c.name;
        for (const qint64 t : c.changes)
            schedule.changed(t);
        ASSERT_TRUE(schedule.waiting()) << c.name;
        EXPECT_EQ(schedule.dueAt(), c.due) << c.name;
        EXPECT_FALSE(schedule.due(c.due - 1)) << c.name;
        EXPECT_TRUE(schedule.due(c.due)) << c.name;
    }
    // After a copy the longest wait counts from the next change.
    CopySchedule schedule(3000, 10000);
    schedule.changed(0);
    schedule.taken();
    EXPECT_FALSE(schedule.due(100000));
    schedule.changed(20000);
    schedule.changed(22000);
    EXPECT_EQ(schedule.dueAt(), 25000);
}

// An author typing a key every half second for a minute has a copy every ten seconds.
TEST_F(RecoveryOfWork, SteadyTypingStillGetsACopy)
{
    start();
    qint64 now = 0;
    keeper().setClock([&now] { return now; });
    EditorText* e = frm->editor();
    constexpr qint64 Step = 500;
    qint64 lastCopy = 0;
    int copiesTaken = 0;
    for (; now <= 60000; now += Step) {
        e->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
        e->insert(QStringLiteral("x"));
        // What the timer does when it is due.
        if (keeper().copyDueIn() == 0) {
            keeper().onTimer();
            keeper().waitForWrite();
            ASSERT_EQ(copies().size(), 1) << now;
            // The longest wait counts from the first key after the last copy.
            EXPECT_LE(now - lastCopy, RecoveryKeeper::LongestWaitMs + Step) << now;
            lastCopy = now;
            ++copiesTaken;
        }
    }
    EXPECT_GE(copiesTaken, 60000 / (RecoveryKeeper::LongestWaitMs + Step));
}

TEST(RecoveryCopy, SerializeAndParse)
{
    const QByteArray text("<P>\xC3\xA8\0fine\r\n", 11);
    struct Case {
        QString name;
        DocumentEncoding encoding;
    };
    const Case cases[] = {{QString(), {}},
                          {QStringLiteral("/home/anna/a b%\n.htm"), {true, false}},
                          {QString::fromUtf8("/tmp/città.htm"), {true, true}}};
    for (const Case& c : cases) {
        Recovery::Copy copy;
        ASSERT_TRUE(Recovery::Parse(Recovery::Serialize(c.name, c.encoding, text), copy));
        EXPECT_EQ(copy.fileName, c.name);
        EXPECT_EQ(copy.encoding, c.encoding);
        EXPECT_EQ(copy.text, text);
    }
    Recovery::Copy copy;
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("<P>pagina</P>"), QByteArray("ZENFO-RECOVERY 1\nnome"),
          QByteArray("ZENFO-RECOVERY 1\nnome\nebcdic\ntesto")})
        EXPECT_FALSE(Recovery::Parse(bad, copy)) << bad.constData();
}

}  // namespace
