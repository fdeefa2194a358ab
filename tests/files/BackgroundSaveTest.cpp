// A save written off the window's thread: the author may type on, and every end of the write
// (done, failed, the program closed meanwhile, a second save) leaves the document right.
#include "FileTestSupport.h"

#include "files/DocumentSaver.h"
#include "kit/EditorText.h"

#include <QApplication>
#include <QDeadlineTimer>

namespace {

const QString Save = QStringLiteral("mnuFileSalva");

class BackgroundSave : public FileFixture {
protected:
    MainWindow& startWritingInBackground()
    {
        MainWindow& w = start();
        saver = w.editor()->findChild<DocumentSaver*>();
        EXPECT_NE(saver, nullptr);
        // Every page, however small, goes to the saver's thread.
        saver->setBackgroundFrom(0);
        return w;
    }
    void waitForTheWrite()
    {
        const QDeadlineTimer deadline(20000);
        while (saver->busy() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(saver->busy());
    }
    void type(const QString& key)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(frm->editor(), &press);
    }

    DocumentSaver* saver = nullptr;
};

TEST_F(BackgroundSave, WrittenThenUnmodifiedAndTheFileIsKnown)
{
    MainWindow& w = startWritingInBackground();
    const QString p = writeFile(QStringLiteral("pagina.htm"), "vecchio");
    openThroughMenu(p);
    setText(QStringLiteral("<P>nuovo</P>"));
    ASSERT_TRUE(trigger(Save));
    EXPECT_TRUE(saver->busy());
    EXPECT_TRUE(w.document().modified) << "modified until the file is written";
    waitForTheWrite();
    EXPECT_EQ(readFile(p), QByteArray("<P>nuovo</P>\r\n"));
    EXPECT_FALSE(w.document().modified);
    EXPECT_FALSE(w.editor()->isModified());
    // The file as written is the known one: saving again asks nothing (the strict platform
    // would fail on an unscripted question).
    setText(QStringLiteral("<P>ancora</P>"));
    ASSERT_TRUE(trigger(Save));
    waitForTheWrite();
    EXPECT_EQ(readFile(p), QByteArray("<P>ancora</P>\r\n"));
    EXPECT_TRUE(boxes().isEmpty());
}

// A key typed while the file is written is not in the file, and the document stays modified
// until it is saved too.
TEST_F(BackgroundSave, KeyTypedDuringTheWriteKeepsTheDocumentModified)
{
    MainWindow& w = startWritingInBackground();
    const QString p = writeFile(QStringLiteral("pagina.htm"), "vecchio");
    openThroughMenu(p);
    setText(QStringLiteral("<P>prima</P>"));
    ASSERT_TRUE(trigger(Save));
    w.editor()->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
    type(QStringLiteral("x"));
    waitForTheWrite();
    EXPECT_EQ(readFile(p), QByteArray("<P>prima</P>\r\n"));
    EXPECT_EQ(text(), QStringLiteral("<P>prima</P>x"));
    EXPECT_TRUE(w.document().modified);
    EXPECT_TRUE(w.editor()->isModified());
    EXPECT_EQ(w.document().fileName, p);

    ASSERT_TRUE(trigger(Save));
    waitForTheWrite();
    EXPECT_EQ(readFile(p), QByteArray("<P>prima</P>x\r\n"));
    EXPECT_FALSE(w.document().modified);
}

// A failed write reports as a save on the window's thread does, once it has ended, and leaves
// name, caption and flag as they were.
TEST_F(BackgroundSave, FailedWriteReportsAndStaysModified)
{
    MainWindow& w = startWritingInBackground();
    setText(QStringLiteral("prezioso"));
    const QString blocker = writeFile(QStringLiteral("file"), "x");
    const QString p = blocker + QStringLiteral("/pagina.htm");
    platform.fileNames.push_back(p);
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(Save));
    waitForTheWrite();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Errore nel salvataggio del file: \r\n") + p +
                  QStringLiteral("\r\nLa cartella del file non esiste più.\r\nUsare Salva "
                                 "come... per scegliere un'altra cartella."));
    EXPECT_EQ(w.document().fileName, QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor html"));
    EXPECT_TRUE(w.document().modified);
    EXPECT_EQ(text(), QStringLiteral("prezioso"));
}

// Closing waits for the write and hears how it ended before it asks about unsaved changes:
// nothing to ask after a good write, the question after a failed one.
TEST_F(BackgroundSave, ClosingWaitsForTheWrite)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing write" : "good write");
        MainWindow& w = startWritingInBackground();
        const QString p = fails
            ? writeFile(QStringLiteral("blocco"), "x") + QStringLiteral("/pagina.htm")
            : path(QStringLiteral("chiusura.htm"));
        setText(QStringLiteral("<P>fine</P>"));
        platform.fileNames.push_back(p);
        ASSERT_TRUE(trigger(Save));
        if (fails) {
            platform.answers.push_back(Platform::Answer::Ok);   // the failure
            platform.answers.push_back(Platform::Answer::Yes);  // leave all the same
        }
        EXPECT_TRUE(w.close());
        EXPECT_FALSE(saver->busy());
        EXPECT_EQ(w.document().modified, fails);
        if (!fails) {
            EXPECT_EQ(readFile(p), QByteArray("<P>fine</P>\r\n"));
        }
        frm.reset();
        EXPECT_TRUE(platform.answers.empty());
    }
}

// "Salva" twice in a row, and a page opened while the last one is written: each write ends,
// in order, before the next thing is done to the document.
TEST_F(BackgroundSave, CommandsAfterASaveWaitForIt)
{
    MainWindow& w = startWritingInBackground();
    const QString p = path(QStringLiteral("due volte.htm"));
    const QString other = writeFile(QStringLiteral("altra.htm"), "<P>altra</P>");
    setText(QStringLiteral("<P>uno</P>"));
    platform.fileNames.push_back(p);
    ASSERT_TRUE(trigger(Save));
    ASSERT_TRUE(trigger(Save));
    EXPECT_EQ(w.document().fileName, p) << "the first save has ended";
    waitForTheWrite();
    EXPECT_EQ(readFile(p), QByteArray("<P>uno</P>\r\n"));
    EXPECT_FALSE(w.document().modified);

    setText(QStringLiteral("<P>due</P>"));
    ASSERT_TRUE(trigger(Save));
    platform.answers.push_back(Platform::Answer::Ok);  // the text is replaced
    openThroughMenu(other);
    EXPECT_FALSE(saver->busy());
    EXPECT_EQ(readFile(p), QByteArray("<P>due</P>\r\n"));
    EXPECT_EQ(w.document().fileName, other);
    EXPECT_EQ(text(), QStringLiteral("<P>altra</P>"));
    EXPECT_FALSE(w.document().modified);
}

}  // namespace
