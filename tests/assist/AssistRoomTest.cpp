/*
 * Tests the assist room on a fixture editor. They cover spell checking with squiggles and a
 * context menu of suggestions, validation and link checks listed in a problems window and marked
 * with indicators and margin markers, the site-wide link check with its cancellable progress
 * dialog, and the limits that keep large pages from holding up the window. The checks run in
 * slices through the event loop or on a worker thread. Tests either wait for the PageChecks and
 * SpellCheck signals or step the slices by hand with markSlice and fillSlice. Menus are answered
 * through callbacks in platform.menus, and prompts through platform.answers and platform.fileNames
 * queued before the trigger, so the queue must follow the order in which the code asks. Tests that
 * need the Italian dictionary are skipped when it is missing.
 */
#include "assist/AssistRoom.h"
#include "assist/EditorMarks.h"
#include "assist/PageChecks.h"
#include "assist/ProblemsWindow.h"
#include "assist/SpellCheck.h"
#include "assist/Speller.h"
#include "files/DocumentWatch.h"
#include "files/FileCommands.h"
#include "support/QStringPrint.h"
#include "support/RoomFixture.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using S = QsciScintilla;

class AssistRoom : public RoomFixture {
protected:
    void SetUp() override
    {
        // The window and editor get a fixed size, so the amount of text in view, which is what the
        // spell check reads, is the same in every test.
        window.resize(700, 400);
        editor->setGeometry(0, 0, 700, 400);
        install(installAssistRoom);
        window.show();
    }

    // Both checkers are found among the editor's children, so these return null unless the assist
    // room has been installed.
    SpellCheck* spell() const { return editor->findChild<SpellCheck*>(); }
    PageChecks* checks() const { return editor->findChild<PageChecks*>(); }

    // The marked ranges of an indicator, as the text they cover.
    QStringList marked(int indicator) const
    {
        // The helper walks the document from run to run of the indicator: SCI_INDICATOREND gives
        // the end of the run that starts at pos. Runs whose value is zero are skipped, and an end
        // that does not move past pos ends the loop at the end of the text.
        QStringList out;
        const long length = editor->SendScintilla(S::SCI_GETLENGTH);
        long pos = 0;
        while (pos < length) {
            const long end = editor->SendScintilla(S::SCI_INDICATOREND, long(indicator), pos);
            if (end <= pos)
                break;
            if (editor->SendScintilla(S::SCI_INDICATORVALUEAT, long(indicator), pos))
                out << QString::fromUtf8(EditorMarks::bytes(editor, pos, end));
            pos = end;
        }
        return out;
    }

    bool useItalian()
    {
        // The personal word list is a file in the test's temporary folder, so words added by a
        // test never reach the user's own list.
        auto speller = std::make_unique<Speller>(Speller::defaultDictionary(),
                                                 dir.filePath(QStringLiteral("parole.txt")));
        // Returning false lets the caller skip the test when the dictionary cannot be loaded.
        if (!speller->isValid())
            return false;
        spell()->useSpeller(std::move(speller));
        // One slice for a whole check: the tests read the marks right after it.
        spell()->setSliceMs(60000);
        return true;
    }

    void writeFile(const QString& name, const QString& text)
    {
        // Parent folders are made first, so names such as "sotto/altra.htm" can be written.
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    QList<QStringList> rows() const
    {
        // Cells are read in column order. The tests read cell 0 as the page, cell 1 as the line
        // and cell 4 as the message.
        QList<QStringList> out;
        QTreeWidget* list = checks()->problems()->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(i)->text(c);
            out << cells;
        }
        return out;
    }

    // Lines with a validation mark in the margin.
    int markedLines() const
    {
        // Both the error marker and the warning marker count. SCI_MARKERNEXT returns the next line
        // at or after line that carries either one, or -1 when there is none. The increment after
        // each find moves the search past that line.
        const long mask = (1 << EditorMarks::ErrorMarker) | (1 << EditorMarks::WarningMarker);
        int n = 0;
        long line = 0;
        while ((line = editor->SendScintilla(S::SCI_MARKERNEXT, line, mask)) >= 0) {
            ++n;
            ++line;
        }
        return n;
    }

    // Checks the page's links and waits for them to be listed and marked.
    void checkLinks()
    {
        // The spy is created before the trigger, so it is already attached when the check starts
        // and its end cannot be missed.
        QSignalSpy done(checks(), &PageChecks::linksChecked);
        ASSERT_TRUE(trigger(QStringLiteral("mnuLinks")));
        ASSERT_TRUE(done.wait(20000));
    }

    // Validates the document and waits for its findings to be listed and marked.
    void validate()
    {
        QSignalSpy done(checks(), &PageChecks::validated);
        ASSERT_TRUE(trigger(QStringLiteral("mnuValida")));
        ASSERT_TRUE(done.wait(20000));
    }

    void saveShot(QWidget& w, const QString& name)
    {
        // Screenshots are saved only when ZENFO_SHOT_DIR is set. Otherwise this does nothing.
        const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
        if (!shots.isEmpty())
            w.grab().save(shots + u'/' + name + QStringLiteral(".png"));
    }

    QTemporaryDir dir;
};

TEST_F(AssistRoom, MisspeltWordsOnScreenAreSquiggledAndMended)
{
    if (!useItalian())
        GTEST_SKIP() << "the Italian dictionary is not installed";
    // With accent conversion on, "citt&agrave;" is read as a correct word, and a suggestion with
    // an accent goes back into the text as an entity.
    state.settings.options.accentConversion.set(true);
    setText(QStringLiteral("<P TITLE=\"una prova\">La citt&agrave; dell'arte &egrave; bella, "
                           "la citta no.</P>\r\n<IMG SRC=\"x.gif\" ALT=\"caza mia\">\r\n"));
    spell()->checkVisible();
    // Only "citta" in the text and "caza" in the ALT value are marked. The TITLE words, the
    // entities and the tag and attribute names are not.
    EXPECT_EQ(marked(EditorMarks::SpellIndicator),
              (QStringList{QStringLiteral("citta"), QStringLiteral("caza")}));
    saveShot(window, QStringLiteral("assist-squiggles"));

    // The context menu on the word offers suggestions; the one taken goes in with references.
    const long at = editor->SendScintilla(S::SCI_POSITIONFROMLINE, 0L) + text().indexOf(u"citta") +
        1;
    // The caret is placed one character into "citta", so the keyboard context menu works on that
    // word.
    editor->SendScintilla(S::SCI_GOTOPOS, at);
    QStringList offered;
    // The callback records every item on offer and takes the suggestion "città". The expected text
    // then shows that it went in as "citt&agrave;".
    platform.menus.push_back([&](QMenu& menu) {
        for (QAction* a : menu.actions())
            offered << a->text();
        for (QAction* a : menu.actions()) {
            if (a->text() == QString::fromUtf8("città")) {
                a->trigger();
                break;
            }
        }
    });
    QContextMenuEvent keyMenu(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(editor, &keyMenu);
    EXPECT_TRUE(offered.contains(QStringLiteral("Aggiungi al dizionario")));
    EXPECT_TRUE(text().contains(QStringLiteral("la citt&agrave; no.")));
    EXPECT_EQ(marked(EditorMarks::SpellIndicator), QStringList{QStringLiteral("caza")});

    // A right click on the word, in the text area, works the same way.
    const long caza = long(text().indexOf(u"caza")) + 1;
    // The point is 4 pixels below the top of the word's line, so it falls inside the line rather
    // than on its upper edge.
    const QPoint wordAt(int(editor->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, caza)),
                        int(editor->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, caza)) + 4);
    bool mouseMenu = false;
    // The mouse menu must be the spelling menu, found by its object name.
    platform.menus.push_back([&](QMenu& menu) { mouseMenu = menu.objectName() == u"SpellMnu"; });
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, wordAt,
                            editor->viewport()->mapToGlobal(wordAt));
    QCoreApplication::sendEvent(editor->viewport(), &mouse);
    EXPECT_TRUE(mouseMenu);

    // Taken into the personal list, the word is no longer marked.
    editor->SendScintilla(S::SCI_GOTOPOS, caza);
    // The item found by its object name adds the word to the personal list, which must then hold
    // exactly "caza\n".
    platform.menus.push_back([](QMenu& menu) {
        for (QAction* a : menu.actions())
            if (a->objectName() == u"AddWordMnu")
                a->trigger();
    });
    QCoreApplication::sendEvent(editor, &keyMenu);
    EXPECT_TRUE(marked(EditorMarks::SpellIndicator).isEmpty());
    QFile own(dir.filePath(QStringLiteral("parole.txt")));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("caza\n"));

    // Off: no marks, and no menu of ours.
    ASSERT_TRUE(trigger(QStringLiteral("mnuSpell")));
    // The trigger above toggled spelling off. After that a misspelt word gets no mark, even when a
    // check is asked for directly.
    EXPECT_FALSE(commands->isChecked(QStringLiteral("mnuSpell")));
    setText(QStringLiteral("errorre"));
    spell()->checkVisible();
    EXPECT_TRUE(marked(EditorMarks::SpellIndicator).isEmpty());
}

TEST_F(AssistRoom, AfterAPauseTheDictionaryLoadsAndTheScreenIsChecked)
{
    // This test loads the default dictionary by itself, so it only checks that the dictionary file
    // exists before it starts.
    if (!QFile::exists(Speller::defaultDictionary() + QStringLiteral(".dic")))
        GTEST_SKIP() << "the Italian dictionary is not installed";
    QSignalSpy checked(spell(), &SpellCheck::checked);
    setText(QStringLiteral("<P>Una parola sbagliatta.</P>"));
    // No check is called here: the wait covers the pause after typing, the dictionary load and the
    // check that follows.
    ASSERT_TRUE(checked.wait(15000));
    EXPECT_EQ(marked(EditorMarks::SpellIndicator), QStringList{QStringLiteral("sbagliatta")});
}

// An opened page is checked as soon as the events allow; typing still waits for the pause.
TEST_F(AssistRoom, AnOpenedPageIsCheckedWithoutThePause)
{
    if (!useItalian())
        GTEST_SKIP() << "the Italian dictionary is not installed";
    writeFile(QStringLiteral("pagina.htm"), QStringLiteral("<P>Una parola sbagliatta.</P>\r\n"));
    QSignalSpy checked(spell(), &SpellCheck::checked);
    // Opening the page must lead to exactly one check after one round of events, without the pause
    // that typing waits for.
    OpenDocumentFile(bench, dir.filePath(QStringLiteral("pagina.htm")));
    QCoreApplication::processEvents();
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(marked(EditorMarks::SpellIndicator), QStringList{QStringLiteral("sbagliatta")});

    editor->SendScintilla(S::SCI_DOCUMENTEND);
    // The 12 bytes " altra parol" are typed at the end of the text. One round of events must start
    // no new check, and the second check comes only after the wait.
    editor->SendScintilla(S::SCI_ADDTEXT, 12L, " altra parol");
    QCoreApplication::processEvents();
    EXPECT_EQ(checked.count(), 1);
    ASSERT_TRUE(checked.wait(15000));
    EXPECT_EQ(marked(EditorMarks::SpellIndicator),
              (QStringList{QStringLiteral("sbagliatta"), QStringLiteral("parol")}));
}

TEST_F(AssistRoom, ValidationListsProblemsAndJumpsToThem)
{
    setText(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                           "<HTML><HEAD><TITLE>x</TITLE></HEAD><BODY>\r\n"
                           "<P><FONT SIZE=2>ok</FONT></P>\r\n"
                           "<IMG SRC=\"a.gif\">\r\n"
                           "</BODY></HTML>\r\n"));
    QSignalSpy done(checks(), &PageChecks::validated);
    const QString before = text();
    ASSERT_TRUE(trigger(QStringLiteral("mnuValida")));
    ASSERT_TRUE(done.wait(10000));
    // Validation must leave the text as it was and add nothing to the undo history.
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(canUndo());
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].mid(1),
              (QStringList{QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("Avviso"),
                           QStringLiteral("<img> senza l'attributo \"alt\"")}));
    EXPECT_EQ(marked(EditorMarks::ProblemIndicator),
              QStringList{QStringLiteral("<IMG SRC=\"a.gif\">")});
    EXPECT_EQ(editor->markersAtLine(3), 1 << EditorMarks::WarningMarker);
    // The problems window is shown exactly once through the platform.
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::ShowWindow).size(), 1);
    checks()->problems()->resize(520, 160);
    saveShot(*checks()->problems(), QStringLiteral("assist-problems"));
    saveShot(window, QStringLiteral("assist-validation"));

    QTreeWidget* list = checks()->problems()->list();
    emit list->itemActivated(list->topLevelItem(0), 0);
    int line = -1;
    int index = -1;
    editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 3);
}

TEST_F(AssistRoom, LinksOfThePageAndOfTheSite)
{
    writeFile(QStringLiteral("storia.htm"), QStringLiteral("<A NAME=\"inizio\"></A>"));
    writeFile(QStringLiteral("sotto/altra.htm"), QStringLiteral("<A HREF=\"../Storia.htm\">x</A>"));
    const QString page = QStringLiteral("<A HREF=\"storia.htm#inizio\">ok</A>\r\n"
                                        "<A HREF=\"storia.htm#fine\">no</A>\r\n");
    writeFile(QStringLiteral("index.htm"), page);

    // The first trigger comes before the page has a file name, so it only shows a message,
    // answered with Ok.
    platform.answers.push_back(Platform::Answer::Ok);
    EXPECT_TRUE(trigger(QStringLiteral("mnuLinks")));  // not saved yet: a message
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);

    openDoc.fileName = dir.filePath(QStringLiteral("index.htm"));
    setText(page);
    checkLinks();
    // The anchor "inizio" exists in storia.htm and "fine" does not, so only the second link is
    // marked.
    EXPECT_EQ(marked(EditorMarks::LinkIndicator), QStringList{QStringLiteral("storia.htm#fine")});
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0][4], QStringLiteral("Ancora inesistente: #fine"));

    QSignalSpy done(checks(), &PageChecks::siteChecked);
    // The file name queued here is what the site check receives as its start page.
    platform.fileNames.push_back(dir.filePath(QStringLiteral("index.htm")));
    ASSERT_TRUE(trigger(QStringLiteral("mnuSito")));
    ASSERT_TRUE(done.wait(10000));
    QStringList found;
    for (const QStringList& r : rows())
        found << r[0] + u' ' + r[1] + u' ' + r[4];
    // altra.htm links to "../Storia.htm", and on disk the file is "storia.htm". The site check
    // reports the difference in letter case even though a file with that name exists.
    EXPECT_TRUE(found.contains(QStringLiteral("altra.htm 1 Maiuscole e minuscole diverse: sul "
                                              "disco è \"storia.htm\"")))
        << found.join(u'|').toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("index.htm 2 Ancora inesistente: #fine")))
        << found.join(u'|').toStdString();
}

TEST_F(AssistRoom, SiteCheckCanBeCancelled)
{
    writeFile(QStringLiteral("index.htm"), QStringLiteral("<A HREF=\"manca.htm\">x</A>"));
    QSignalSpy done(checks(), &PageChecks::siteChecked);
    platform.fileNames.push_back(dir.filePath(QStringLiteral("index.htm")));
    ASSERT_TRUE(trigger(QStringLiteral("mnuSito")));
    // The progress dialog is found by its object name, and its only button is the cancel button.
    auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("SiteProgress"));
    ASSERT_NE(progress, nullptr);
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Annulla"));
    cancel->click();
    ASSERT_TRUE(done.wait(10000));
    // Once cancelled, the check still emits siteChecked, and the window title says the check was
    // cancelled.
    EXPECT_TRUE(checks()->problems()->windowTitle().endsWith(u"(controllo annullato)"))
        << checks()->problems()->windowTitle().toStdString();
}

const QString Transitional = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
    "<HTML><HEAD><TITLE>x</TITLE></HEAD><BODY>\r\n");

TEST_F(AssistRoom, ValidationListsAFewProblemsAndMarksThemInSlices)
{
    // As these tests use setLimits, the first number caps the problems listed, the second is the
    // time allowed in milliseconds and the third is the depth of open elements allowed.
    checks()->setLimits(100, 60000, 1000);
    setText(Transitional + QStringLiteral("<IMG SRC=\"a.gif\">\r\n").repeated(150) +
            QStringLiteral("</BODY></HTML>\r\n"));
    QSignalSpy listed(checks(), &PageChecks::validationListed);
    ASSERT_TRUE(trigger(QStringLiteral("mnuValida")));
    ASSERT_TRUE(listed.wait(20000));
    const QList<QStringList> found = rows();
    ASSERT_EQ(found.size(), 101);
    EXPECT_EQ(found[0][1], QStringLiteral("3"));
    EXPECT_EQ(found[100].mid(1),
              (QStringList{QString(), QString(), QStringLiteral("Nota"),
                           QString::fromUtf8(
                               "Altri 50 problemi non sono elencati: correggere quelli elencati e "
                               "controllare di nuovo.")}));
    EXPECT_EQ(checks()->problems()->findChild<QLabel*>(QStringLiteral("ProblemsLbl"))->text(),
              QStringLiteral("Problemi trovati: 150"));

    // The marks come a bounded slice at a time.
    const int first = markedLines();
    // Only the first slice of marks is in place when the list appears. Each markSlice call adds
    // MarksPerSlice lines and returns false once nothing is left. Only the 100 listed problems get
    // marks.
    EXPECT_LE(first, PageChecks::MarksPerSlice);
    EXPECT_TRUE(checks()->markSlice());
    EXPECT_EQ(markedLines(), first + PageChecks::MarksPerSlice);
    QSignalSpy done(checks(), &PageChecks::validated);
    while (checks()->markSlice()) { }
    EXPECT_EQ(markedLines(), 100);
    // validated is emitted once, and only after the last slice of marks. This is later than
    // validationListed.
    EXPECT_EQ(done.size(), 1);

    // The note names no place: activating it goes nowhere.
    editor->SendScintilla(S::SCI_GOTOPOS, 40L);
    // The caret was placed at position 40, so activating the note, which has no line, must leave
    // the caret there.
    QTreeWidget* list = checks()->problems()->list();
    emit list->itemActivated(list->topLevelItem(100), 0);
    EXPECT_EQ(editor->SendScintilla(S::SCI_GETCURRENTPOS), 40L);
}

TEST(ProblemsList, FillsASliceAtATime)
{
    // The problems window is created on its own here, with no editor or room behind it.
    ProblemsWindow frm({});
    QList<ProblemsWindow::Row> many;
    for (int i = 1; i <= 500; ++i)
        many.append({QStringLiteral("/sito/pagina.htm"), i, 1, QStringLiteral("Collegamento"),
                     QStringLiteral("File inesistente: a.htm")});
    frm.setRows(QStringLiteral("Sito"), many);
    EXPECT_EQ(frm.rowCount(), ProblemsWindow::RowsPerSlice);
    EXPECT_TRUE(frm.fillSlice());
    EXPECT_EQ(frm.rowCount(), 2 * ProblemsWindow::RowsPerSlice);
    while (frm.fillSlice()) { }
    EXPECT_EQ(frm.rowCount(), 500);
    EXPECT_EQ(frm.list()->topLevelItem(499)->text(1), QStringLiteral("500"));
}

TEST_F(AssistRoom, PagesTooDeepOrTooSlowToCheckSaySo)
{
    checks()->setLimits(300, 60000, 50);
    // HTML and BODY are open, DIVs from line 3: the 49th DIV (line 51) passes 50 levels.
    setText(Transitional + QStringLiteral("<DIV>\r\n").repeated(100));
    validate();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(
        rows()[0].mid(1),
        (QStringList{
            QStringLiteral("51"), QStringLiteral("1"), QStringLiteral("Nota"),
            QString::fromUtf8("La pagina non è stata controllata: alla riga 51 gli elementi aperti "
                              "e non chiusi superano 50 livelli. Chiudere gli elementi rimasti "
                              "aperti e controllare di nuovo.")}));
    QTreeWidget* list = checks()->problems()->list();
    emit list->itemActivated(list->topLevelItem(0), 0);
    int line = -1;
    int index = -1;
    editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 50);

    // No time at all: the check stops at once and says where.
    checks()->setLimits(300, 0, 1000);
    setText(Transitional + QStringLiteral("<P>x</P>\r\n</BODY></HTML>\r\n"));
    validate();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].mid(1),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Nota"),
                           QString::fromUtf8(
                               "Controllo interrotto alla riga 1 perché durava troppo: il resto "
                               "della pagina non è stato controllato.")}));
}

TEST_F(AssistRoom, AnotherPageDropsTheProblemsOfThePageBefore)
{
    // The broken page has one problem, the IMG without ALT. The valid page has none.
    const QString broken = Transitional +
        QStringLiteral("<IMG SRC=\"a.gif\">\r\n</BODY></HTML>\r\n");
    const QString valid = Transitional + QStringLiteral("<P>ok</P>\r\n</BODY></HTML>\r\n");
    writeFile(QStringLiteral("rotta.htm"), broken);
    writeFile(QStringLiteral("buona.htm"), valid);
    const QString rotta = dir.filePath(QStringLiteral("rotta.htm"));
    const QString buona = dir.filePath(QStringLiteral("buona.htm"));
    // A page left with no problems must have no rows, no problem indicator and no margin marker.
    const auto noProblemsLeft = [&](const char* after) {
        EXPECT_TRUE(rows().isEmpty()) << after;
        EXPECT_TRUE(marked(EditorMarks::ProblemIndicator).isEmpty()) << after;
        EXPECT_EQ(markedLines(), 0) << after;
    };

    // Opening another page.
    OpenDocumentFile(bench, rotta);
    // The rows must be filled first, so that the step that follows has something to clear.
    validate();
    ASSERT_EQ(rows().size(), 1);
    // Opening over a page that is not empty asks first: Ok.
    platform.answers.push_back(Platform::Answer::Ok);
    // Opening over a page that is not empty asks first, and the Ok queued before the call answers
    // that question.
    OpenDocumentFile(bench, buona);
    ASSERT_EQ(openDoc.fileName, buona);
    noProblemsLeft("opening");

    // Reloading the page changed on disk.
    platform.answers.push_back(Platform::Answer::Ok);
    OpenDocumentFile(bench, rotta);
    validate();
    ASSERT_EQ(rows().size(), 1);
    writeFile(QStringLiteral("rotta.htm"), valid + QStringLiteral("<!-- dopo -->\r\n"));
    // The file on disk changed, and this check reloads it into the editor, as the new "dopo" text
    // shows.
    DocumentWatch::of(bench).check();
    ASSERT_TRUE(text().contains(u"dopo"));
    noProblemsLeft("reloading");

    // A new, empty document.
    setText(broken);
    // Emptying the editor by removing all the text must drop the problems as well.
    validate();
    ASSERT_EQ(rows().size(), 1);
    editor->selectAll(true);
    editor->removeSelectedText();
    noProblemsLeft("emptying");

    // A check still running when another page opens lists nothing for it.
    OpenDocumentFile(bench, rotta);
    // The check is started and another page is opened straight after, while the check may still be
    // running.
    setText(broken);
    ASSERT_TRUE(trigger(QStringLiteral("mnuValida")));
    platform.answers.push_back(Platform::Answer::Ok);
    OpenDocumentFile(bench, buona);
    // The test waits until validation has ended. The extra round of events then delivers any late
    // result, which must list nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !checks()->isValidating(); }, 20000));
    QCoreApplication::processEvents();
    noProblemsLeft("opening during a check");
}

TEST_F(AssistRoom, SiteCheckListsTheOpenPageOnce)
{
    const QString page = QStringLiteral("<A HREF=\"manca.htm\">x</A>\r\n");
    writeFile(QStringLiteral("index.htm"), page);
    openDoc.fileName = dir.filePath(QStringLiteral("index.htm"));
    setText(page);
    // The helper returns, for each row about the missing file, the page that the row names.
    const auto missing = [&] {
        QStringList out;
        for (const QStringList& r : rows())
            if (r[4] == u"File inesistente: manca.htm")
                out << r[0];
        return out;
    };
    checkLinks();
    // A check of the open page lists the row under "(documento)".
    EXPECT_EQ(missing(), QStringList{QStringLiteral("(documento)")});

    QSignalSpy done(checks(), &PageChecks::siteChecked);
    platform.fileNames.push_back(dir.filePath(QStringLiteral("index.htm")));
    ASSERT_TRUE(trigger(QStringLiteral("mnuSito")));
    ASSERT_TRUE(done.wait(10000));
    // The site check lists the same link under "index.htm" only, not a second time under
    // "(documento)".
    EXPECT_EQ(missing(), QStringList{QStringLiteral("index.htm")});

    // Checking the page again replaces its rows of the site check.
    checkLinks();
    // Checking the page again brings back the page's own row, and the site row for it is gone.
    EXPECT_EQ(missing(), QStringList{QStringLiteral("(documento)")});
}

// A named pipe in the site: the check never waits on it, its progress shows from the start,
// and the program can close after it.
TEST_F(AssistRoom, SiteCheckNeverWaitsOnAPipe)
{
    writeFile(QStringLiteral("index.htm"), QStringLiteral("<A HREF=\"tubo.html#x\">x</A>"));
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("tubo.html")));
    // A named pipe is created where the link points. Opening it to read could block until a writer
    // comes.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QSignalSpy done(checks(), &PageChecks::siteChecked);
    platform.fileNames.push_back(dir.filePath(QStringLiteral("index.htm")));
    ASSERT_TRUE(trigger(QStringLiteral("mnuSito")));
    auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("SiteProgress"));
    ASSERT_NE(progress, nullptr);
    // The progress dialog must already be visible right after the trigger, before anything has
    // been read.
    EXPECT_TRUE(progress->isVisible());

    EXPECT_TRUE(done.wait(20000));
    // A reader stuck on the pipe is let go, so that a failure cannot hang the run.
    while (done.isEmpty()) {
        // With O_NONBLOCK, opening a pipe to write succeeds only while a reader has it open. So
        // this releases a reader stuck on the pipe and otherwise does nothing.
        if (const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
            ::close(fd);
        done.wait(50);
    }
    QStringList found;
    for (const QStringList& r : rows())
        found << r[0] + u' ' + r[1] + u' ' + r[4];
    // The pipe is reported as not a normal file, and no other problem is listed.
    EXPECT_EQ(found, QStringList{QStringLiteral("index.htm 1 Non è un file normale: tubo.html")});
}

// A 1 MB line of misspelt words: only what is in view is read, a word at a time when the
// slice is that short, with the events let through in between; a key stops the check.
TEST_F(AssistRoom, SpellCheckOfALongLineReadsWhatIsInViewASliceAtATime)
{
    if (!useItalian())
        GTEST_SKIP() << "the Italian dictionary is not installed";
    // 55000 repeats of a 19-character phrase make one line of about 1 MB after "<P>", so only a
    // small part of it is on screen.
    setText(QStringLiteral("<P>") + QStringLiteral("parolla sbagliatta ").repeated(55000));
    const long middle = editor->SendScintilla(S::SCI_GETLENGTH) / 2;
    editor->SendScintilla(S::SCI_GOTOPOS, middle);
    // The repaint brings the middle of the line into view before the check reads what is shown.
    editor->repaint();
    // A slice of 0 ms lets exactly one word through per slice, so the check is still running after
    // checkVisible returns.
    spell()->setSliceMs(0);
    spell()->checkVisible();
    EXPECT_TRUE(spell()->isChecking());
    EXPECT_EQ(spell()->lastSliceWords(), 1);
    // Less than 16 KB is read, all of it near the caret, yet more than ten words are checked.
    EXPECT_LT(spell()->lastCheckBytes(), 16 * 1024);
    EXPECT_GT(spell()->lastCheckWords(), 10);

    QSignalSpy checked(spell(), &SpellCheck::checked);
    ASSERT_TRUE(checked.wait(20000));
    // With one word per slice, the number of slices equals the number of words, and each word
    // checked got a mark.
    EXPECT_EQ(spell()->lastCheckSlices(), spell()->lastCheckWords());
    const QStringList wrong = marked(EditorMarks::SpellIndicator);
    EXPECT_EQ(wrong.size(), spell()->lastCheckWords());
    EXPECT_EQ(QSet<QString>(wrong.begin(), wrong.end()),
              (QSet<QString>{QStringLiteral("parolla"), QStringLiteral("sbagliatta")}));
    // Points 16 KB before and after the middle were never read, so they carry no spelling mark.
    for (long at : {middle - 16 * 1024L, middle + 16 * 1024L})
        EXPECT_EQ(
            editor->SendScintilla(S::SCI_INDICATORVALUEAT, long(EditorMarks::SpellIndicator), at),
            0);

    // A key while a check is under way: its places are out of date, it stops.
    spell()->checkVisible();
    // A second check is started so that a key can arrive while it is running. The key must stop it
    // at once.
    EXPECT_TRUE(spell()->isChecking());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(editor, &key);
    EXPECT_FALSE(spell()->isChecking());
}

// After a save, a page larger than the limit is not validated by itself: a note says how to
// ask for it. A smaller page is, on the worker.
TEST_F(AssistRoom, ALargePageIsValidatedAfterASaveOnlyWhenAsked)
{
    QStringList notes;
    bench.showStatusNote = [&notes](const QString& note) { notes << note; };
    // The limit is 1000 bytes. Each paragraph is 27 bytes, so 100 of them make 2700 bytes, over
    // the limit, and 10 make 270, under it.
    checks()->setValidateAfterSaveBytes(1000);
    openDoc.fileName = dir.filePath(QStringLiteral("pagina.htm"));
    struct Case {
        int paragraphs;
        bool validated;
    };
    for (const Case& c : {Case{100, false}, Case{10, true}}) {
        SCOPED_TRACE(c.paragraphs);
        notes.clear();
        setText(QStringLiteral("<P>Una riga di testo.</P>\r\n").repeated(c.paragraphs));
        // Setting the save point is what the checks react to as a save in this test. Whether
        // validation starts is checked right after it.
        editor->SendScintilla(S::SCI_SETSAVEPOINT);
        EXPECT_EQ(checks()->isValidating(), c.validated);
        EXPECT_EQ(notes,
                  c.validated ? QStringList()
                              : QStringList{QStringLiteral(
                                    "Pagina grande: la validazione non parte da sola "
                                    "dopo il salvataggio; usare Valida pagina (F8).")});
        // The small page's validation runs on the worker, so the test waits for its listing before
        // the next case replaces the text.
        if (c.validated) {
            QSignalSpy listed(checks(), &PageChecks::validationListed);
            ASSERT_TRUE(listed.wait(20000));
        }
    }
    // Asked for, the large page is validated.
    setText(QStringLiteral("<P>Una riga di testo.</P>\r\n").repeated(100));
    // Asked for through the menu, the 2700-byte page is validated in spite of the limit.
    validate();
}

// The link check of a page of many anchors and links: the window's thread hands the page to a
// worker and gets the findings back; the marks follow in slices.
TEST_F(AssistRoom, LinkCheckOfAHugePageRunsOnAWorker)
{
    QString page;
    constexpr int Anchors = 2000;
    // Each line holds an anchor and a link. Odd lines link to their own existing anchor and even
    // lines to a missing "x" name, so 1000 links are broken, from #x0 to #x1998.
    for (int i = 0; i < Anchors; ++i)
        page += QStringLiteral("<A NAME=\"n%1\">%1</A> <A HREF=\"#%2\">via</A>\r\n")
                    .arg(i)
                    .arg(i % 2 ? QStringLiteral("n%1").arg(i) : QStringLiteral("x%1").arg(i));
    writeFile(QStringLiteral("ancore.htm"), page);
    openDoc.fileName = dir.filePath(QStringLiteral("ancore.htm"));
    setText(page);
    QSignalSpy linked(checks(), &PageChecks::linksChecked);
    ASSERT_TRUE(trigger(QStringLiteral("mnuLinks")));
    // Right after the trigger the check is still running and there are no marks yet, because the
    // findings come back from the worker later.
    EXPECT_TRUE(checks()->isCheckingLinks());
    EXPECT_TRUE(marked(EditorMarks::LinkIndicator).isEmpty());
    ASSERT_TRUE(linked.wait(20000));
    EXPECT_FALSE(checks()->isCheckingLinks());
    const QStringList links = marked(EditorMarks::LinkIndicator);
    ASSERT_EQ(links.size(), Anchors / 2);
    EXPECT_EQ(links.first(), QStringLiteral("#x0"));
    EXPECT_EQ(links.last(), QStringLiteral("#x%1").arg(Anchors - 2));
}

}  // namespace
