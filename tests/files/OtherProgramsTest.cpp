#include "FileTestSupport.h"

#include "core/ProgramTitle.h"
#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"

#include <QDir>
#include <optional>

namespace {

// Another program of ours, as this one sees it: a recovery session of its own in the same
// folder, holding its lock.
class OtherPrograms : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        Recovery::setFolderOverride(dir.filePath(QStringLiteral("stato")));
    }
    void TearDown() override
    {
        other.reset();
        FileFixture::TearDown();
        Recovery::setFolderOverride({});
    }
    Recovery::Session& keeperSession()
    {
        return frm->editor()->findChild<RecoveryKeeper*>()->session();
    }
    static QString question(const QString& name)
    {
        return name + QStringLiteral(" è già aperto in un'altra finestra. Aprirlo comunque?");
    }

    std::optional<Recovery::Session> other;
};

TEST_F(OtherPrograms, TheLockFileRecordsTheDocument)
{
    const struct {
        QString name;
    } cases[] = {{QString()},
                 {QStringLiteral("/home/anna/sito/pagina.htm")},
                 {QStringLiteral("/tmp/con a capo\ne 100% è.htm")}};
    for (const auto& c : cases) {
        const QByteArray record = Recovery::DocumentRecord(c.name);
        EXPECT_EQ(Recovery::DocumentOfRecord(record), c.name);
        EXPECT_EQ(record.count('\n'), 2) << "the name itself has no line end";
        // Caught half-written, or followed by the rest of a longer old record.
        EXPECT_EQ(Recovery::DocumentOfRecord(record.chopped(1)), QString());
        EXPECT_EQ(Recovery::DocumentOfRecord(record + "ng/path.htm\n"), c.name);
    }
    EXPECT_EQ(Recovery::DocumentOfRecord("/home/anna/pagina.htm\n"), QString());
}

// "No" leaves everything as it was; "Sì" opens the page all the same.
TEST_F(OtherPrograms, OpeningAPageOpenInAnotherProgramAsksFirst)
{
    const QString p = writeFile(QStringLiteral("pagina.htm"), "<P>pagina</P>\r\n");
    const QString mine = writeFile(QStringLiteral("mia.htm"), "<P>mia</P>\r\n");
    MainWindow& w = start();
    openThroughMenu(mine);
    setText(QStringLiteral("<P>mia, cambiata</P>"));
    other.emplace();
    other->setDocument(p);

    platform.fileNames.push_back(p);
    platform.answers.push_back(Platform::Answer::No);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileApri")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, ProgramTitle);
    EXPECT_EQ(boxes()[0].text, question(QStringLiteral("pagina.htm")));
    EXPECT_EQ(boxes()[0].icon, Platform::Icon::Question);
    EXPECT_EQ(boxes()[0].buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(text(), QStringLiteral("<P>mia, cambiata</P>"));
    EXPECT_EQ(w.document().fileName, mine);
    EXPECT_TRUE(w.document().modified);

    // "Sì", then the usual question before the editor's text is replaced.
    platform.fileNames.push_back(p);
    platform.answers.push_back(Platform::Answer::Yes);
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileApri")));
    EXPECT_EQ(boxes().size(), 3);
    EXPECT_EQ(text(), QStringLiteral("<P>pagina</P>\r\n"));
    EXPECT_EQ(w.document().fileName, p);
    // Now both have it: the other program is told too.
    EXPECT_TRUE(other->openElsewhere(p));
}

// The same file reached through a link counts; a program that has moved on, or has ended,
// does not; nor does this program's own document.
TEST_F(OtherPrograms, OnlyRunningProgramsWithTheSameFileCount)
{
    const QString p = writeFile(QStringLiteral("pagina.htm"), "<P>pagina</P>\r\n");
    const QString q = writeFile(QStringLiteral("altra.htm"), "<P>altra</P>\r\n");
    const QString link = path(QStringLiteral("collegamento.htm"));
    ASSERT_TRUE(QFile::link(p, link));
    start();
    Recovery::Session& mine = keeperSession();
    other.emplace();
    other->setDocument(p);

    EXPECT_TRUE(mine.openElsewhere(p));
    EXPECT_TRUE(mine.openElsewhere(link));
    EXPECT_TRUE(mine.openElsewhere(dir.path() + QStringLiteral("/./pagina.htm")));
    EXPECT_FALSE(mine.openElsewhere(q));
    EXPECT_FALSE(mine.openElsewhere(path(QStringLiteral("nuova.htm"))));
    EXPECT_FALSE(mine.openElsewhere(QString()));

    // This program's own page asks nothing more than any page does.
    openThroughMenu(q);
    EXPECT_TRUE(boxes().isEmpty());
    platform.answers.push_back(Platform::Answer::Ok);
    openThroughMenu(q);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Attenzione"));

    other->setDocument(q);
    EXPECT_FALSE(mine.openElsewhere(p));
    EXPECT_TRUE(mine.openElsewhere(q));
    // A program that died holds no lock: its record means nothing, not even while a program
    // holds that lock to offer the work it left.
    other->write(other->nextGeneration(), Recovery::Serialize(q, {}, "<P>non salvato</P>"));
    other->abandon();
    EXPECT_FALSE(mine.openElsewhere(q));
    const QList<Recovery::Copy> left = Recovery::Orphans();
    ASSERT_EQ(left.size(), 1);
    {
        const Recovery::Claim offering(left[0]);
        ASSERT_TRUE(offering.held());
        EXPECT_FALSE(mine.openElsewhere(q));
    }
    other.reset();
    other.emplace();
    EXPECT_FALSE(mine.openElsewhere(q)) << "a new program has no document yet";
}

// "Nuovo" and "Salva come..." move the record with the document.
TEST_F(OtherPrograms, TheRecordFollowsTheDocument)
{
    const QString p = writeFile(QStringLiteral("pagina.htm"), "<P>pagina</P>\r\n");
    start();
    other.emplace();
    openThroughMenu(p);
    EXPECT_TRUE(other->openElsewhere(p));

    const QString copy = path(QStringLiteral("copia.htm"));
    platform.fileNames.push_back(copy);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSaveAs")));
    EXPECT_FALSE(other->openElsewhere(p));
    EXPECT_TRUE(other->openElsewhere(copy));

    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("Image1(5)")));
    EXPECT_FALSE(other->openElsewhere(copy));
}

}  // namespace
