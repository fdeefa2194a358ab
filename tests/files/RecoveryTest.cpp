#include "FileTestSupport.h"

#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"

#include <QDir>

namespace {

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
    platform.answers.push_back(Platform::Answer::Yes);
    EditorFrm& w = start();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Recuperare il documento non salvato \"") + p + QStringLiteral("\"?"));
    EXPECT_EQ(boxes()[0].buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(text(), QStringLiteral("<P>lavoro non salvato</P>"));
    EXPECT_EQ(w.state().CurrentFileName, p);
    EXPECT_TRUE(w.state().ModifiedFlag);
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

TEST_F(RecoveryOfWork, DecliningDeletesTheCopy)
{
    start();
    changeAndPause(QStringLiteral("bozza"));
    crash();
    platform.answers.push_back(Platform::Answer::No);
    EditorFrm& w = start();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Recuperare il documento non salvato \"Nuovo Documento\"?"));
    EXPECT_EQ(text(), QString());
    EXPECT_FALSE(w.state().ModifiedFlag);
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
        EditorFrm second(other, {});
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
    platform.answers.push_back(Platform::Answer::No);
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
    EditorFrm& w = start({p});
    keeper().takeCopy();
    keeper().waitForWrite();
    EXPECT_TRUE(copies().isEmpty());
    changeAndPause(QStringLiteral("nuova"));
    EXPECT_EQ(copies().size(), 1);
    // Opening another document replaces the work the author chose to leave.
    openThroughMenu(p);
    EXPECT_FALSE(w.state().ModifiedFlag);
    EXPECT_TRUE(copies().isEmpty());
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
