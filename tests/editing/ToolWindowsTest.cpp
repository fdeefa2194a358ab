/*
 * Exercises the editing room's tool windows inside a shown, active main window: the
 * special-character palette, the search window, the insert-text window and the replace dialog.
 * Tool windows are found by object name among platform.windows. Answers, file names and dialog
 * handlers are queued on the scripted platform before the action that uses them, and callsOf
 * reports the message boxes and file dialogs that were shown. Windows that close themselves are
 * checked through QPointer after posted DeferredDelete events are flushed. Pictures are saved only
 * when ZENFO_SHOT_DIR is set.
 */
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"

#include "editing/EditingCommands.h"
#include "editing/EditorSearch.h"
#include "editing/ReplaceAllDialog.h"
#include "kit/EditorText.h"
#include "support/TextLiterals.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True once `w` is the active window. A window owned by the active one counts as active for
// qWaitForWindowActive before it is, so this waits for the widget's own state.
bool becomesActive(QWidget* w)
{
    // Activation is asynchronous, so the state is polled for up to about a second (100 × 10 ms)
    // before giving up.
    w->activateWindow();
    for (int i = 0; i < 100 && !w->isActiveWindow(); ++i)
        QTest::qWait(10);
    return w->isActiveWindow();
}

// Saves a window's picture as <name>.png when ZENFO_SHOT_DIR is set.
void saveShot(QWidget& window, const char* name)
{
    const QString dir = qEnvironmentVariable("ZENFO_SHOT_DIR");
    // With the variable unset or empty, no picture is written.
    if (!dir.isEmpty())
        window.grab().save(dir + QStringLiteral("/") + QString::fromLatin1(name) +
                           QStringLiteral(".png"));
}

class ToolWindows : public RoomFixture {
protected:
    void SetUp() override
    {
        install(installEditingRoom);
        // A fixed geometry lets the palette's placement be compared against the main window's
        // frame.
        window.setGeometry(100, 80, 800, 600);
        window.show();
        window.activateWindow();
        // Each test starts with the main window active and the editor focused, so the later focus
        // and activation checks have a known baseline.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        editor->setFocus();
    }
    template <typename T> T* shown(const char* name)
    {
        // Entries can be null once their window is deleted, and these are skipped. The first
        // window with the name wins, and qobject_cast yields null if it is not a T.
        for (const QPointer<QWidget>& w : platform.windows) {
            if (w && w->objectName() == QString::fromLatin1(name))
                return qobject_cast<T*>(w.data());
        }
        return nullptr;
    }
    void click(QWidget& parent, const char* name, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseClick(control<QPushButton>(parent, name), Qt::LeftButton, mods);
    }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when f leaves scope, so the bytes are on disk before the test opens
        // it through the window.
        f.write(bytes);
    }
    QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as an empty array, so a missing file compares unequal
        // to any expected content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Scratch directory for the insert-window tests; it is removed along with the fixture.
    QTemporaryDir files;
};

TEST_F(ToolWindows, PaletteInsertsEntitiesWithoutTakingTheKeyboard)
{
    setText(S("una parola"));
    select(4, 6);
    ASSERT_TRUE(trigger(S("SpecialMnu(0)")));
    QWidget* palette = shown<QWidget>("SpecialFrm");
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->isVisible());
    // This flag is what lets palette clicks insert text while the editor keeps focus and the main
    // window stays active, as checked at the end.
    EXPECT_TRUE(palette->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // The palette is placed against the main window's top-right frame corner.
    EXPECT_EQ(palette->frameGeometry().right(), window.frameGeometry().right());
    EXPECT_EQ(palette->frameGeometry().top(), window.frameGeometry().top());
    // A push button shows a literal ampersand written as "&&"; a single one would mark a mnemonic.
    EXPECT_EQ(control<QPushButton>(*palette, "Cmd2Cmd_26")->text(), S("&&"));
    saveShot(*palette, "SpecialFrm");

    // A Shift-click on Cmd2Cmd_1 replaces the selected "parola" with "&Egrave;". The modifier
    // combinations that follow pick other forms, as the expected text shows.
    click(*palette, "Cmd2Cmd_1", Qt::ShiftModifier);
    EXPECT_EQ(text(), S("una &Egrave;"));
    click(*palette, "Cmd2Cmd_1", Qt::ShiftModifier | Qt::ControlModifier);
    click(*palette, "Cmd2Cmd_28", Qt::ShiftModifier);
    click(*palette, "Cmd2Cmd_30");
    EXPECT_EQ(text(), S("una &Egrave;&egrave;&nbsp;&#153;"));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_TRUE(window.isActiveWindow());
}

TEST_F(ToolWindows, PaletteMenuItemHidesAndShowsTheSameWindowAndTheCloseBoxDestroysIt)
{
    ASSERT_TRUE(trigger(S("SpecialMnu(0)")));
    QPointer<QWidget> palette = shown<QWidget>("SpecialFrm");
    ASSERT_TRUE(palette);
    // Moving the palette before toggling lets the position check prove that the same window is
    // hidden and shown again, not rebuilt.
    palette->move(palette->pos() - QPoint(50, 0));
    const QPoint moved = palette->pos();
    ASSERT_TRUE(trigger(S("SpecialMnu(0)")));
    EXPECT_FALSE(palette->isVisible());
    ASSERT_TRUE(trigger(S("SpecialMnu(0)")));
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->pos(), moved);

    palette->close();
    // close only schedules deletion; flushing DeferredDelete events actually destroys the widget,
    // so the QPointer goes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(palette.isNull());
    ASSERT_TRUE(trigger(S("SpecialMnu(0)")));
    // After destruction the menu item builds a fresh palette.
    EXPECT_TRUE(shown<QWidget>("SpecialFrm"));
}

TEST_F(ToolWindows, SearchSelectsTheNextMatchAndStaysOpen)
{
    setText(S("<B>uno</B> <b>x</b> <B>due</B>"));
    select(0, 0);
    ASSERT_TRUE(trigger(S("Image1(9)")));
    QWidget* search = shown<QWidget>("CercaFrm");
    ASSERT_TRUE(search);
    EXPECT_EQ(search->windowTitle(), S("Cerca nel testo"));
    EXPECT_EQ(control<QLabel>(*search, "CercaLbl")->text(), S("&Testo da ricercare:"));
    EXPECT_EQ(control<ImageButton>(*search, "InitImg_1")->toolTip(), S("Cerca..."));
    EXPECT_EQ(control<ImageButton>(*search, "InitImg_3")->toolTip(), S("Annulla operazione"));
    saveShot(*search, "CercaFrm");

    auto* field = control<QLineEdit>(*search, "CercaTxt");
    field->setText(S("<B>"));
    control<ImageButton>(*search, "InitImg_1")->click();
    EXPECT_EQ(editor->selectedText(), S("<B>"));
    EXPECT_EQ(caret(), 3);
    // Reads the search indicator at a position; a nonzero value means the text there is
    // highlighted as another match.
    const auto marked = [this](long pos) {
        return editor->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, EditorSearch::Indicator,
                                     pos) != 0;
    };
    // In the test text the second "<B>" spans positions 20–22, while 12 lies inside the lowercase
    // "<b>" at 11, which does not match the case-sensitive search.
    EXPECT_TRUE(marked(21));   // the other "<B>" in view
    EXPECT_FALSE(marked(12));  // "<b>" is another text
    QTest::keyClick(field, Qt::Key_Return);
    // Return searches onward from the caret at 3, so it selects the "<B>" at 20 and leaves the
    // caret at its end, 23.
    EXPECT_EQ(caret(), 23);
    EXPECT_TRUE(search->isVisible());
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());

    field->setText(S("assente"));
    EXPECT_FALSE(marked(1));  // a new search text clears the marks
    // The Ok answer is queued before the not-found message box appears, and the caret stays at the
    // last match.
    platform.answers.push_back(Platform::Answer::Ok);
    QTest::keyClick(field, Qt::Key_Return);
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, S("Cerca nel testo"));
    EXPECT_EQ(boxes[0].text, S("Testo non trovato"));
    EXPECT_EQ(caret(), 23);
}

TEST_F(ToolWindows, SearchButtonTogglesAndCancelClosesTheWindow)
{
    ASSERT_TRUE(trigger(S("Image1(9)")));
    QPointer<QWidget> search = shown<QWidget>("CercaFrm");
    ASSERT_TRUE(search);
    control<QLineEdit>(*search, "CercaTxt")->setText(S("resta"));
    // The same command toggles the window. Hiding keeps the window alive, so the typed text is
    // still there when it is shown again.
    ASSERT_TRUE(trigger(S("Image1(9)")));
    EXPECT_FALSE(search->isVisible());
    ASSERT_TRUE(trigger(S("Image1(9)")));
    EXPECT_EQ(control<QLineEdit>(*search, "CercaTxt")->text(), S("resta"));
    // InitImg_3 closes and destroys the window, so the next trigger builds one with an empty
    // field.
    control<ImageButton>(*search, "InitImg_3")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());
    ASSERT_TRUE(trigger(S("Image1(9)")));
    EXPECT_TRUE(control<QLineEdit>(*shown<QWidget>("CercaFrm"), "CercaTxt")->text().isEmpty());
}

TEST_F(ToolWindows, EscapeClosesTheSearchWindow)
{
    ASSERT_TRUE(trigger(S("Image1(9)")));
    QPointer<QWidget> search = shown<QWidget>("CercaFrm");
    ASSERT_TRUE(search);
    auto* field = control<QLineEdit>(*search, "CercaTxt");
    field->setText(S("resta"));
    QTest::keyClick(field, Qt::Key_Escape);
    // The window may already be deleted, so the QPointer is checked before isVisible.
    EXPECT_FALSE(search && search->isVisible());
}

TEST_F(ToolWindows, ClosingAToolWindowGivesTheKeyboardBackToTheDocument)
{
    const std::pair<const char*, const char*> tools[] = {
        {"Image1(9)", "CercaFrm"}, {"Image1(15)", "InsTxtFrm"}, {"SpecialMnu(0)", "SpecialFrm"}};
    for (const auto& [command, name] : tools) {
        ASSERT_TRUE(trigger(S(command)));
        QWidget* tool = shown<QWidget>(name);
        ASSERT_TRUE(tool) << name;
        // The tool must be active and holding focus before it closes; otherwise the later focus
        // check would prove nothing.
        ASSERT_TRUE(becomesActive(tool)) << name;
        EXPECT_NE(QApplication::focusWidget(), editor) << name;
        tool->close();
        // Focus returns asynchronously after a close, so it is polled for up to about a second.
        for (int i = 0; i < 100 && QApplication::focusWidget() != editor; ++i)
            QTest::qWait(10);
        EXPECT_EQ(QApplication::focusWidget(), editor) << name;
        EXPECT_TRUE(window.isActiveWindow()) << name;
    }
}

TEST_F(ToolWindows, ReplaceDialogLooksAsDrawn)
{
    // The dialog is built directly from a document text. After Ok, resultText gives that text with
    // the replacement applied.
    ReplaceAllDialog d(S("a b a"));
    EXPECT_EQ(control<QLabel>(d, "StringsLbl_0")->text(), S("Testo da trovare nel documento..."));
    EXPECT_EQ(control<QLabel>(d, "StringsLbl_1")->text(),
              S("...che sarà sostituito con il seguente:"));
    EXPECT_EQ(control<QGroupBox>(d, "NotaFra")->title(), S("Attenzione: "));
    EXPECT_EQ(control<QLabel>(d, "NoteLbl")->text(),
              S("Una volta effettuata la sostituzione non sarà più possibile il ripristino in "
                "automatico del testo precedente."));
    checkDialogLook(d, S("SostFrm"));
    // In "a b a" only the first "a " matches, because the final "a" has no trailing space.
    // Deleting it leaves "b a".
    control<QLineEdit>(d, "TxtToFind")->setText(S("a "));
    control<QLineEdit>(d, "TxtToSost")->setText(S(""));
    EXPECT_EQ(pressOk(d), QDialog::Accepted);
    EXPECT_EQ(d.resultText(), S("b a"));
}

// Opens the insert-text window before each test. frm is a QPointer so tests can see the window
// being deleted.
class InsertTextWindow : public ToolWindows {
protected:
    void SetUp() override
    {
        ToolWindows::SetUp();
        ASSERT_TRUE(trigger(S("Image1(15)")));
        frm = shown<QWidget>("InsTxtFrm");
        ASSERT_TRUE(frm);
        box = control<EditorText>(*frm, "InsTxt");
    }
    void press(int index)
    {
        // The strip's buttons are named InsImg_<n>. In these tests 1 exits, 3 opens, 5 saves and 9
        // copies.
        control<ImageButton>(*frm, QStringLiteral("InsImg_%1").arg(index))->click();
    }
    QString path(const char* name) const { return files.filePath(QString::fromLatin1(name)); }
    QPointer<QWidget> frm;
    EditorText* box = nullptr;
};

TEST_F(InsertTextWindow, StripAndCaption)
{
    const char* tips[] = {"Uscita",
                          "Apri",
                          "Salva",
                          "Taglia",
                          "Copia",
                          "Incolla",
                          "Aumenta dimensioni font",
                          "Diminuisci dimensioni font",
                          "Tipo font: Prop/Fisso"};
    // The nine buttons sit at the odd indices 1 to 17, which is why the name uses 2*i+1.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(control<ImageButton>(*frm, QStringLiteral("InsImg_%1").arg(2 * i + 1))->toolTip(),
                  S(tips[i]));
    ASSERT_TRUE(becomesActive(frm));
    EXPECT_EQ(frm->windowTitle(), S("Inserimento testo:"));
    EXPECT_EQ(QApplication::focusWidget(), box);
    frm->resize(520, 320);
    saveShot(*frm, "InsTxtFrm");
}

TEST_F(InsertTextWindow, OpenSaveAndCopyIntoTheDocumentWithoutTouchingIt)
{
    writeFile(path("pezzo.htm"), "<P>pezzo</P>\r\nriga due\r\n");
    setText(S("doc"));
    // As the main window does: a change of the document marks it modified.
    QObject::connect(editor, &QsciScintilla::textChanged, [this] { openDoc.modified = true; });
    platform.fileNames.push_back(path("pezzo.htm"));
    press(3);
    EXPECT_EQ(box->text(), S("<P>pezzo</P>\r\nriga due\r\n"));
    // The title is checked twice: right after opening, and again once the main window has been
    // activated and the tool reactivated, when it reads differently.
    EXPECT_EQ(frm->windowTitle(), S("Editor Html: pezzo.htm"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(becomesActive(frm));
    EXPECT_EQ(frm->windowTitle(), S("Inserimento testo:pezzo.htm"));

    box->append(S("aggiunta"));
    // With a name known from Open, Save writes straight to that file, and the written text ends
    // with an added CRLF.
    press(5);  // saved at once, no dialog
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::SaveFileName).isEmpty());
    EXPECT_EQ(readFile(path("pezzo.htm")), QByteArray("<P>pezzo</P>\r\nriga due\r\naggiunta\r\n"));

    EXPECT_FALSE(openDoc.modified);
    EXPECT_EQ(text(), S("doc"));

    // Selects the first 12 characters, "<P>pezzo</P>", and copies them. Pasting over the main
    // document's selected "doc" then puts them into the main text.
    box->SendScintilla(QsciScintilla::SCI_SETSEL, 0L, 12L);
    press(9);
    select(0, 3);
    ASSERT_TRUE(trigger(S("EditMnu(2)")));
    EXPECT_EQ(text(), S("<P>pezzo</P>"));
    // Opening a file in the insert window gives the main document no file name.
    EXPECT_TRUE(openDoc.fileName.isEmpty());
}

TEST_F(InsertTextWindow, ARefusedOrFailedOpenKeepsTheNameACancelledOneForgetsIt)
{
    writeFile(path("a.htm"), "primo");
    writeFile(path("b.htm"), "secondo");
    platform.fileNames.push_back(path("a.htm"));
    press(3);
    platform.fileNames.push_back(path("b.htm"));
    // The Cancel answers the question asked before loaded text is replaced, so b.htm is not loaded
    // and the name a.htm is kept.
    platform.answers.push_back(Platform::Answer::Cancel);  // "replace the text?" refused
    press(3);
    // A folder path makes the read fail; the error box is answered Ok, and the name still stays
    // a.htm.
    platform.fileNames.push_back(files.path());  // a folder cannot be read
    platform.answers.push_back(Platform::Answer::Ok);
    press(3);
    EXPECT_EQ(box->text(), S("primo"));
    box->setText(S("nuovo"));
    press(5);
    EXPECT_EQ(readFile(path("a.htm")), QByteArray("nuovo\r\n"));
    EXPECT_EQ(readFile(path("b.htm")), QByteArray("secondo"));

    // An empty name stands for a cancelled open dialog; the remembered name is then dropped, so
    // Save must ask for one.
    platform.fileNames.push_back(QString());
    press(3);  // cancelled: the next "Salva" asks for a name
    platform.fileNames.push_back(path("c.htm"));
    press(5);
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::SaveFileName).size(), 1);
    EXPECT_EQ(readFile(path("c.htm")), QByteArray("nuovo\r\n"));
}

TEST_F(InsertTextWindow, AFailedSaveKeepsTheTextAndForgetsTheNewName)
{
    box->setText(S("testo"));
    // The folder does not exist, so the save fails. Its error box takes the Ok answer, the text
    // stays, and the failed name is forgotten, so the next Save asks again.
    platform.fileNames.push_back(path("manca/x.htm"));
    platform.answers.push_back(Platform::Answer::Ok);
    press(5);
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);
    EXPECT_EQ(box->text(), S("testo"));
    platform.fileNames.push_back(path("x.htm"));
    press(5);
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::SaveFileName).size(), 2);
    EXPECT_EQ(readFile(path("x.htm")), QByteArray("testo\r\n"));
}

TEST_F(InsertTextWindow, ExitAsksFirstWhenTypedTextWouldBeLost)
{
    using Kind = ScriptedPlatform::Kind;
    // With nothing typed, Exit closes without asking.
    press(1);  // nothing typed: it closes at once
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frm.isNull());
    EXPECT_TRUE(platform.callsOf(Kind::MessageBox).isEmpty());

    ASSERT_TRUE(trigger(S("Image1(15)")));
    frm = shown<QWidget>("InsTxtFrm");
    box = control<EditorText>(*frm, "InsTxt");
    QTest::keyClicks(box, "appunti");
    // Answering No to "Uscire comunque?" keeps the window open with its text.
    platform.answers.push_back(Platform::Answer::No);
    press(1);
    auto boxes = platform.callsOf(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, S("Il testo dell'editor è stato modificato!\r\nUscire comunque?"));
    EXPECT_EQ(boxes[0].title, frm->windowTitle());
    EXPECT_EQ(boxes[0].icon, Platform::Icon::Question);
    EXPECT_EQ(boxes[0].buttons, Platform::Buttons::YesNo);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(box->text(), S("appunti"));

    // Once saved, nothing is lost: no question.
    platform.fileNames.push_back(path("appunti.txt"));
    // Save asks for a name here, using the queued appunti.txt. After it, Exit closes without a
    // question, so the message box count stays at one.
    press(5);
    press(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frm.isNull());
    EXPECT_EQ(platform.callsOf(Kind::MessageBox).size(), 1);
}

TEST_F(InsertTextWindow, TypingThereKeepsAccentsAndExitClosesIt)
{
    // The accent option is on, yet the insert box keeps "è" as typed.
    state.settings.options.accentConversion.set(true);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Egrave, S("è"), Qt::NoModifier);
    EXPECT_EQ(box->text(), S("è"));
    platform.answers.push_back(Platform::Answer::Yes);  // "Uscire comunque?"
    press(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frm.isNull());
    ASSERT_TRUE(trigger(S("Image1(15)")));
    EXPECT_TRUE(control<EditorText>(*shown<QWidget>("InsTxtFrm"), "InsTxt")->text().isEmpty());
}

}  // namespace
