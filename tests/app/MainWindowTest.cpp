/*
 * Drives the whole main window through EditorFixture. It covers first start and zero-byte
 * settings, toolbar toggles moving the text box, the close guard, when the settings file is
 * written, a settings folder that cannot be made, the menu bar, the starting focus and the
 * insert-text window's check on close. Answers are queued in platform.answers and used in turn by
 * message boxes, and platform.calls records every box and dialog shown. frm.reset() ends a window
 * so the next start reads the file the last one wrote.
 */
#include "support/TestSupport.h"

#include "sites/SitesRoom.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using MainWindow = EditorFixture;

// The settings file these tests expect: seven empty CRLF lines and then the flags given, each
// followed by CRLF.
QByteArray settingsBytes(const char* flags)
{
    return QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n") + flags;
}

TEST_F(MainWindow, FirstStartShowsEverythingAndWritesSettings)
{
    auto& w = start();
    w.show();
    EXPECT_TRUE(platform.calls.isEmpty());
    // The first start writes the settings file.
    EXPECT_TRUE(QFile::exists(Settings::filePath()));
    EXPECT_TRUE(w.editorStrip()->isVisible());
    EXPECT_TRUE(w.formStrip()->isVisible());
    EXPECT_TRUE(w.htmlStrip()->isVisible());
    for (const char* tick :
         {"mnuCmdEdit", "mnuCmdHtml", "mnuCmdForm", "mnuStatusBar", "mnuSaveEnd"})
        EXPECT_TRUE(w.commands().isChecked(QString::fromLatin1(tick))) << tick;
    EXPECT_FALSE(w.commands().isChecked(QStringLiteral("CheckAccMnu")));
    EXPECT_EQ(w.state().PresetColor, QStringLiteral("\"#FFFFFF\""));
    EXPECT_TRUE(w.metrics().appPath.endsWith(u'/'));
    EXPECT_EQ(SitesRoom::of(w.workbench()).data.priceIcons[4], QStringLiteral("../images/new.gif"));
    EXPECT_FALSE(w.document().modified);
    EXPECT_EQ(text(), QString());

    // The text box sits 3 pixels below the top strips and 2 to the right of the HTML strip.
    const QRect html = w.htmlStrip()->geometry();
    const QRect ed = w.editor()->geometry();
    EXPECT_EQ(html.top(), 25 + 24);
    EXPECT_EQ(html.width(), 57);
    EXPECT_EQ(ed.top(), html.top() + 3);
    // html.right() + 1 is the first pixel past the HTML strip; the 2 added is the gap.
    EXPECT_EQ(ed.left(), html.right() + 1 + 2);
    EXPECT_LE(ed.right(), w.centralWidget()->width());
    EXPECT_LE(ed.bottom(), w.centralWidget()->height());
}

TEST_F(MainWindow, ZeroByteSettingsStartWithEverythingHidden)
{
    // An empty settings file turns every toolbar and option off.
    writeSettings(QByteArray());
    auto& w = start();
    w.show();
    EXPECT_FALSE(w.editorStrip()->isVisible());
    EXPECT_FALSE(w.formStrip()->isVisible());
    EXPECT_FALSE(w.htmlStrip()->isVisible());
    EXPECT_FALSE(w.commands().isChecked(QStringLiteral("mnuStatusBar")));
    EXPECT_FALSE(w.commands().isChecked(QStringLiteral("mnuSaveEnd")));
    // The toolbar options read "NO" now; the status bar's keeps the text it was read as.
    const QStringList values = Settings::values(w.state().settings);
    // Values 7 to 9 are written back as "NO", while value 10 stays empty as it was read.
    for (int i = 7; i <= 9; ++i)
        EXPECT_EQ(values[i], QStringLiteral("NO"));
    EXPECT_EQ(values[10], QString());
    // The text box starts at the left edge, 3 pixels from the top.
    EXPECT_EQ(w.editor()->geometry().topLeft(), QPoint(0, 3));
}

TEST_F(MainWindow, ToolbarTogglesMoveTheEditor)
{
    auto& w = start();
    w.show();
    // Hiding the HTML strip sets the gap to 0 and moves the text box to x 0. Showing it again puts
    // the text box at 57 + 2 = 59.
    ASSERT_TRUE(trigger(QStringLiteral("mnuCmdHtml")));
    EXPECT_FALSE(w.htmlStrip()->isVisible());
    EXPECT_FALSE(w.state().settings.options.htmlToolbar.isOn());
    EXPECT_EQ(w.metrics().editorLeftGap, 0);
    EXPECT_EQ(w.editor()->x(), 0);

    ASSERT_TRUE(trigger(QStringLiteral("mnuCmdHtml")));
    EXPECT_EQ(w.htmlStrip()->width(), 57);
    EXPECT_EQ(w.editor()->x(), 59);

    ASSERT_TRUE(trigger(QStringLiteral("mnuCmdEdit")));
    ASSERT_TRUE(trigger(QStringLiteral("mnuCmdForm")));
    EXPECT_FALSE(w.state().settings.options.editorToolbar.isOn());
    EXPECT_FALSE(w.state().settings.options.formToolbar.isOn());
    // With both top strips hidden, the HTML strip rises to y 0 and the text box sits 3 below.
    EXPECT_EQ(w.htmlStrip()->y(), 0);
    EXPECT_EQ(w.editor()->y(), 3);
}

TEST_F(MainWindow, TinyWindowNeverGivesNegativeSizes)
{
    auto& w = start();
    w.show();
    // Resizing to 40 by 30 must not leave the text box with a negative width or height.
    w.resize(40, 30);
    EXPECT_GE(w.editor()->width(), 0);
    EXPECT_GE(w.editor()->height(), 0);
}

TEST_F(MainWindow, CloseGuard)
{
    auto& w = start();
    w.show();
    // Not modified: closes without a question.
    w.activate();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
}

TEST_F(MainWindow, CloseGuardAsksAboutChangesEvenAfterActivation)
{
    auto& w = start();
    w.show();
    setText(QStringLiteral("ciao"));
    EXPECT_TRUE(w.document().modified);
    w.activate();  // e.g. after a dialog or the about box
    EXPECT_TRUE(w.document().modified);
    // The title here is also the title of the close question below.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor Html: "));

    // Answering No keeps the window open with its text, and the question is asked exactly once.
    platform.answers.push_back(Platform::Answer::No);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(text(), QStringLiteral("ciao"));
    auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Editor Html: "));
    EXPECT_EQ(boxes[0].text,
              QString::fromUtf8("Il testo dell'editor è stato modificato!\r\nUscire comunque?"));
    EXPECT_EQ(boxes[0].icon, Platform::Icon::Question);
    EXPECT_EQ(boxes[0].buttons, Platform::Buttons::YesNo);

    platform.answers.push_back(Platform::Answer::Yes);
    // With Yes queued, mnuFileEnd closes the window.
    EXPECT_TRUE(trigger(QStringLiteral("mnuFileEnd")));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindow, SettingsWrittenOnExitOnlyWhenTicked)
{
    auto& w = start();
    // Toggling the form strip turns the third flag to NO, which must be written at close while
    // "Salva in uscita" is ticked.
    ASSERT_TRUE(trigger(QStringLiteral("mnuCmdForm")));  // a change to keep
    EXPECT_TRUE(w.close());
    QFile f(Settings::filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), settingsBytes("SI\r\nSI\r\nNO\r\nSI\r\nNO\r\nSI\r\n"));
    f.close();
    // Destroying the window lets the next start read the file just written.
    frm.reset();

    // Untick "Salva in uscita": the next change is not written at exit...
    auto& w2 = start();
    ASSERT_TRUE(trigger(QStringLiteral("mnuSaveEnd")));
    EXPECT_FALSE(w2.state().settings.options.saveOnExit.isOn());
    ASSERT_TRUE(trigger(QStringLiteral("mnuCmdEdit")));
    EXPECT_TRUE(w2.close());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is unchanged: the edit toolbar change was not saved at exit.
    EXPECT_EQ(f.readAll(), settingsBytes("SI\r\nSI\r\nNO\r\nSI\r\nNO\r\nSI\r\n"));
    f.close();
    frm.reset();

    // ...but "Salva Parametri" writes at once.
    auto& w3 = start();
    ASSERT_TRUE(trigger(QStringLiteral("CheckAccMnu")));
    EXPECT_TRUE(w3.commands().isChecked(QStringLiteral("CheckAccMnu")));
    ASSERT_TRUE(trigger(QStringLiteral("mnuSalvaPar")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // "Salva Parametri" writes at once, and the fifth flag is now SI.
    EXPECT_EQ(f.readAll(), settingsBytes("SI\r\nSI\r\nNO\r\nSI\r\nSI\r\nSI\r\n"));
    f.close();
    // Toggling again turns the option off, and the menu tick follows it.
    ASSERT_TRUE(trigger(QStringLiteral("CheckAccMnu")));
    EXPECT_FALSE(w3.state().settings.options.accentConversion.isOn());
    EXPECT_FALSE(w3.commands().isChecked(QStringLiteral("CheckAccMnu")));
}

TEST_F(MainWindow, SettingsErrorIsReportedAndStartGoesOn)
{
    // A file in place of the settings folder: it cannot be created.
    Settings::setFolderOverride(dir.filePath(QStringLiteral("blocked/zenfo")));
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The Ok answer is used by the error box. Start goes on with the HTML strip ticked.
    platform.answers.push_back(Platform::Answer::Ok);
    auto& w = start();
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Zenfo!HTML Editor"));
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Errore Parametri: 76 Impossibile trovare il percorso"));
    EXPECT_EQ(boxes[0].icon, Platform::Icon::Exclamation);
    EXPECT_TRUE(w.commands().isChecked(QStringLiteral("mnuCmdHtml")));
}

TEST_F(MainWindow, MenuBarFollowsTheTable)
{
    auto& w = start();
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles.append(a->text());
    // "&&" in a title shows a literal '&'.
    EXPECT_EQ(titles,
              (QStringList{"&File", "&Modifica", "&Visualizza", "&Fonts && Caratteri", "&Browsers",
                           "Dravena", "Duvessa", "&?"}));
    QAction* bold = w.commands().action(QStringLiteral("EditMnu(8)"));
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    EXPECT_TRUE(w.commands().action(QStringLiteral("mnuFileEnd"))->isEnabled());
    EXPECT_NE(w.commands().menu(QStringLiteral("mnuColore")), nullptr);
}

TEST_F(MainWindow, TheDocumentHasTheKeyboardFromTheStartWithOrWithoutAFile)
{
    const QString page = dir.filePath(QStringLiteral("pagina.htm"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<P>testo</P>\r\n");
    file.close();
    // Runs once with no file and once with a file argument, starting a fresh window each time.
    for (const QStringList& arguments : {QStringList{}, QStringList{page}}) {
        auto& w = start(arguments);
        w.show();
        w.activateWindow();
        // The focus widget is read only after the window is really active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(QApplication::focusWidget(), w.editor()) << arguments.join(u' ').toStdString();
        frm.reset();
    }
}

TEST_F(MainWindow, ClosingAsksFirstForTheInsertTextWindowsTypedText)
{
    auto& w = start();
    w.show();
    // Image1(15) opens the insert-text window. Text typed in it makes closing the main window ask
    // first: No keeps both windows open, and Yes then closes.
    ASSERT_TRUE(trigger(QStringLiteral("Image1(15)")));
    auto* insert = w.findChild<QWidget*>(QStringLiteral("InsTxtFrm"));
    ASSERT_NE(insert, nullptr);
    QTest::keyClicks(insert->findChild<EditorText*>(QStringLiteral("InsTxt")), "appunti");
    platform.answers.push_back(Platform::Answer::No);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(insert->isVisible());
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);
    platform.answers.push_back(Platform::Answer::Yes);
    EXPECT_TRUE(w.close());
}

}  // namespace
