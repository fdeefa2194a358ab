#include "support/TestSupport.h"

#include "assist/PageChecks.h"
#include "assist/SpellCheck.h"
#include "assist/Speller.h"
#include "core/CommandNames.h"
#include "core/DocumentCodec.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; its header comes only with another compiler's packages.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr qsizetype PageBytes = 128 * 1024;

// The bytes allocated and not yet freed. Exact, unlike the resident memory, which the
// sanitizer's quarantine and the allocator's caches blur.
qint64 liveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#endif
}

// A page with misspelt words, links to pages that are not there and unclosed tags: something
// for every assistant to mark.
QByteArray testPage(qsizetype bytes)
{
    const QByteArray para = "<P>La citt&agrave; di <B>Dravena</B> &egrave; nota per il "
                            "mercatto del <A HREF=\"manca.htm\">luned&igrave;</A>.<BR>\r\n";
    QByteArray page = "<HTML>\r\n<HEAD><TITLE>Prova</TITLE></HEAD>\r\n<BODY>\r\n";
    while (page.size() < bytes)
        page += para;
    return page + "</BODY>\r\n</HTML>\r\n";
}

class Memory : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        start().show();
        page = dir.filePath(QStringLiteral("pagina.htm"));
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testPage(PageBytes));
        f.close();
        spell = frm->editor()->findChild<SpellCheck*>();
        checks = frm->editor()->findChild<PageChecks*>();
        ASSERT_NE(spell, nullptr);
        ASSERT_NE(checks, nullptr);
        spell->useSpeller(std::make_unique<Speller>(Speller::defaultDictionary(),
                                                    dir.filePath(QStringLiteral("parole.txt"))));
    }

    // Until the validation running, if any, has listed and marked what it found.
    void waitForChecks()
    {
        const QDeadlineTimer deadline(60000);
        while ((checks->isValidating() || checks->marksPending() > 0) && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(deadline.hasExpired());
        QApplication::processEvents();
    }

    // What the assistants do while the author pauses, done now, and waited for.
    void assist()
    {
        spell->checkVisible();
        checks->validate(false);
        waitForChecks();
        QSignalSpy linked(checks, &PageChecks::linksChecked);
        checks->checkLinks();
        ASSERT_TRUE(linked.wait(20000));
        frm->editor()->repaint();
        QApplication::processEvents();
    }

    void openAndNew()
    {
        platform.fileNames.push_back(page);
        ASSERT_TRUE(trigger(Cmd::OpenFile));
        frm->editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 100000L);
        assist();
        platform.answers.push_back(Platform::Answer::Ok);
        ASSERT_TRUE(trigger(Cmd::NewDocument));
        QApplication::processEvents();
        // The test's platform keeps a record of every box: not the program's memory.
        platform.calls.clear();
    }

    QString page;
    SpellCheck* spell = nullptr;
    PageChecks* checks = nullptr;
};

// Opening a page, checking it with every assistant and leaving it for "Nuovo" leaves nothing
// behind: after a few rounds to settle, more rounds do not add to the memory in use.
TEST_F(Memory, OpeningAndLeavingPagesKeepsTheMemoryFlat)
{
    constexpr int Settling = 10;
    constexpr int Rounds = 30;
    qint64 settled = 0;
    for (int i = 0; i < Rounds; ++i) {
        openAndNew();
        if (i + 1 == Settling)
            settled = liveHeapBytes();
    }
    // Measured: a few hundred bytes either way; a page kept by mistake is 128 KB a round.
    EXPECT_LT(liveHeapBytes() - settled, (Rounds - Settling) * 1024);
}

// Typing with every assistant on (tags that close themselves, misspelt words, links to pages
// that are not there), each stretch taken back with "Annulla": once the page is as it was,
// so is the memory in use.
TEST_F(Memory, EditingKeepsTheMemoryFlat)
{
    platform.fileNames.push_back(page);
    ASSERT_TRUE(trigger(Cmd::OpenFile));
    EditorText& e = *frm->editor();
    e.SendScintilla(QsciScintilla::SCI_GOTOPOS, 100000L);
    const QString typed = QStringLiteral("<b>parolla</b> <a href=\"manca.htm\">x</a> ");
    // Measured over 120 stretches: a few containers grow in steps during the first sixty or so,
    // then it stays flat to the byte; a copy of the page kept by mistake is 256 KB a stretch.
    constexpr int Settling = 20;
    constexpr int Stretches = 50;
    qint64 settled = 0;
    for (int i = 0; i < Stretches; ++i) {
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&e, &press);
        }
        if (i % 2 == 0)
            assist();
        while (e.isUndoAvailable())
            e.undo();
        // Back at the saved text: the page is validated again.
        waitForChecks();
        if (i + 1 == Settling)
            settled = liveHeapBytes();
    }
    EXPECT_EQ(e.SendScintilla(QsciScintilla::SCI_GETLENGTH), testPage(PageBytes).size());
    EXPECT_LT(liveHeapBytes() - settled, 40 * 1024);
}

}  // namespace
