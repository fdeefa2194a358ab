/*
 * Drives the frameset dialog through the block element workbench, with each test scripting the
 * dialog by its control names. InsCmd_0 to InsCmd_4 act as insert, indent, edit, close set and
 * delete on the line list. Warnings and questions go through platform.answers and are checked
 * afterwards from the recorded message box calls. The dialog's lines replace the selected word on
 * OK, while Cancel, Escape or an empty list leave the document untouched. A last test checks that
 * each block element dialog fits an 800 x 600 screen and opens centred on the main window.
 */
#include "BlockElementsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

using FramesetDialogWindow = BlockElements;

// The group line the dialog writes from its untouched fields.
const QString Group = QStringLiteral(
    "<FRAMESET ROWS=\"*,*\" FRAMEBORDER=0 BORDER=0 FRAMESPACING=0>");

// The frame line for the given name and document with the dialog's default margins and scrolling.
QString frameLine(const char* name, const char* document)
{
    return QStringLiteral("<FRAME NAME=\"%1\" SRC=\"%2\" MARGINWIDTH=\"0\" MARGINHEIGHT=\"0\" "
                          "SCROLLING=\"AUTO\">")
        .arg(QString::fromLatin1(name), QString::fromLatin1(document));
}

// Picks the frame option, fills its name and document fields and presses "Inserisci".
void addFrame(QDialog& d, const char* name, const char* document)
{
    control<QRadioButton>(d, "FrameOpt_1")->click();
    control<QLineEdit>(d, "FrameTxt_0")->setText(QString::fromLatin1(name));
    control<QLineEdit>(d, "FrameTxt_1")->setText(QString::fromLatin1(document));
    control<QPushButton>(d, "InsCmd_0")->click();
}

// The list rows in order, as the dialog shows them.
QStringList listed(QDialog& d)
{
    QStringList lines;
    auto* list = control<QListWidget>(d, "FrameLst");
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

TEST_F(FramesetDialogWindow, GroupAndTwoFramesFromTheToolbarButton)
{
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Crea Frameset..."));
        // The frame fields share one parent, so its enabled state stands for the whole frame
        // group. The size field is enabled within the dialog while the group option is chosen.
        auto* frameFields = control<QLineEdit>(d, "FrameTxt_0")->parentWidget();
        EXPECT_FALSE(frameFields->isEnabled());
        EXPECT_TRUE(control<QLineEdit>(d, "SizeTxt_0")->isEnabledTo(&d));
        // Inserts the default group line before any frame.
        control<QPushButton>(d, "InsCmd_0")->click();
        addFrame(d, "menu", "menu.htm");
        // Every "Inserisci" starts again from a group line.
        EXPECT_TRUE(control<QRadioButton>(d, "FrameOpt_0")->isChecked());
        EXPECT_EQ(control<QLineEdit>(d, "FrameTxt_0")->text(), QString());
        EXPECT_FALSE(frameFields->isEnabled());
        addFrame(d, "main", "corpo.htm");
        checkDialogLook(d, QStringLiteral("FrameFrm"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(31)")));
    EXPECT_EQ(text(),
              replaced(Group + QStringLiteral("\r\n") + frameLine("menu", "menu.htm") +
                       QStringLiteral("\r\n") + frameLine("main", "corpo.htm") +
                       QStringLiteral("\r\n</FRAMESET>\r\n")));
    // The closing line is added to the output even though no line in the list asked for it.
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
}

TEST_F(FramesetDialogWindow, WarningsAndTheInPlaceEditor)
{
    // One Ok answer for each of the three warnings this test provokes.
    platform.answers.push_back(Platform::Answer::Ok);
    platform.answers.push_back(Platform::Answer::Ok);
    platform.answers.push_back(Platform::Answer::Ok);
    platform.dialogs.push_back([](QDialog& d) {
        addFrame(d, "menu", "menu.htm");  // a frame cannot come first
        EXPECT_TRUE(listed(d).isEmpty());
        control<QPushButton>(d, "InsCmd_2")->click();  // "Edita" without a line
        control<QPushButton>(d, "InsCmd_0")->click();
        addFrame(d, "menu", "menu.htm");
        addFrame(d, "main", "corpo.htm");

        auto* list = control<QListWidget>(d, "FrameLst");
        auto* edit = control<QPlainTextEdit>(d, "EditaTxt");
        // Row 1 is the first frame, since row 0 is the group line.
        list->setCurrentRow(1);
        control<QPushButton>(d, "InsCmd_2")->click();
        EXPECT_TRUE(edit->isVisible());
        EXPECT_FALSE(list->isVisible());
        // While editing, the editor covers the list, its "tag" property reads "OnTop", and the
        // indent and close-set buttons are disabled.
        EXPECT_EQ(edit->property("tag").toString(), QStringLiteral("OnTop"));
        EXPECT_EQ(edit->toPlainText(), frameLine("menu", "menu.htm"));
        EXPECT_FALSE(control<QPushButton>(d, "InsCmd_1")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(d, "InsCmd_3")->isEnabled());
        checkDialogLook(d, QStringLiteral("FrameFrm-editing"));
        // Enter confirms the edit instead of typing a line break.
        edit->setPlainText(QStringLiteral("    <!-- menu -->"));
        focus(edit);
        // The confirmed text replaces row 1 verbatim, blanks included, and the property returns to
        // "OnBack".
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(listed(d),
                  QStringList({Group, QStringLiteral("    <!-- menu -->"),
                               frameLine("main", "corpo.htm")}));
        EXPECT_EQ(edit->property("tag").toString(), QStringLiteral("OnBack"));
        EXPECT_TRUE(control<QPushButton>(d, "InsCmd_1")->isEnabled());

        // "Elimina" during an edit gives the edit up: no later "Inserisci" lands on the next line.
        list->setCurrentRow(1);
        control<QPushButton>(d, "InsCmd_2")->click();
        // "Elimina" pressed while editing deletes the row and ends the edit. The next "Inserisci"
        // therefore appends a new group at the end instead of overwriting the row that moved up.
        control<QPushButton>(d, "InsCmd_4")->click();
        EXPECT_TRUE(list->isVisible());
        control<QPushButton>(d, "InsCmd_0")->click();
        EXPECT_EQ(listed(d), QStringList({Group, frameLine("main", "corpo.htm"), Group}));

        list->setCurrentRow(1);
        control<QPushButton>(d, "InsCmd_1")->click();
        // The first indent clears the selection, so this click raises the third warning.
        control<QPushButton>(d, "InsCmd_1")->click();  // the first left no line selected
        list->setCurrentRow(0);
        // The close line lands right after row 0, pushing the indented frame down.
        control<QPushButton>(d, "InsCmd_3")->click();
        EXPECT_EQ(listed(d),
                  QStringList({Group, QStringLiteral("</FRAMESET>"),
                               QStringLiteral("    ") + frameLine("main", "corpo.htm"), Group}));
        // Cancel discards all the lines.
        return pressCancel(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(31)")));
    expectUntouched();
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Occorre inserire prima un gruppo cornici"));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Nessun rigo selezionato o lista vuota!"));
    EXPECT_EQ(boxes[2].text, QStringLiteral("Nessun rigo selezionato o lista vuota!"));
    for (const auto& box : boxes) {
        EXPECT_EQ(box.title, QStringLiteral("Attenzione"));
        EXPECT_EQ(box.icon, Platform::Icon::Exclamation);
    }
}

// Escape in the line editor ends only the edit. Then, with lines entered, it asks before they
// are thrown away; with none it cancels at once.
TEST_F(FramesetDialogWindow, EscapeEndsAnEditAndAsksBeforeLinesAreLost)
{
    // The first question is answered "No" and the second "Sì".
    platform.answers = {Platform::Answer::No, Platform::Answer::Yes};
    platform.dialogs.push_back([this](QDialog& d) {
        control<QPushButton>(d, "InsCmd_0")->click();
        addFrame(d, "menu", "menu.htm");
        auto* list = control<QListWidget>(d, "FrameLst");
        auto* edit = control<QPlainTextEdit>(d, "EditaTxt");
        list->setCurrentRow(1);
        control<QPushButton>(d, "InsCmd_2")->click();
        edit->setPlainText(QStringLiteral("<!-- non confermata -->"));
        // Escape in the editor ends only the edit: the row keeps its old text and no question is
        // asked.
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(edit->property("tag").toString(), QStringLiteral("OnBack"));
        EXPECT_TRUE(control<QPushButton>(d, "InsCmd_1")->isEnabled());
        EXPECT_EQ(listed(d), QStringList({Group, frameLine("menu", "menu.htm")}));
        EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());

        QTest::keyClick(list, Qt::Key_Escape);  // "No"
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(listed(d).size(), 2);
        QTest::keyClick(list, Qt::Key_Escape);  // "Sì"
        EXPECT_FALSE(d.isVisible());
        // The dialog has already closed itself, so its own result is handed back.
        return d.result();
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(31)")));
    expectUntouched();
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Abbandonare le voci inserite?"));
    EXPECT_EQ(boxes[0].buttons, Platform::Buttons::YesNo);

    // Clearing the recorded calls lets the next check see only the second run.
    platform.calls.clear();
    platform.dialogs.push_back([](QDialog& d) {
        // With an empty list, Escape closes the dialog without asking.
        QTest::keyClick(control<QLineEdit>(d, "SizeTxt_0"), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(31)")));
    expectUntouched();
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
}

TEST_F(FramesetDialogWindow, FieldCorrectionBrowsingAndAnEmptyList)
{
    platform.fileNames.push_back(QStringLiteral("/siti/Pagine/Menu.HTM"));
    platform.dialogs.push_back([](QDialog& d) {
        auto* size = control<QLineEdit>(d, "SizeTxt_0");
        auto* border = control<QLineEdit>(d, "BordiTxt_0");
        // The size field is corrected on focus out: text that is not a size becomes "*", "40" is
        // kept, and an emptied border field becomes "0".
        typeInto(size, QStringLiteral("abc"), border);
        EXPECT_EQ(size->text(), QStringLiteral("*"));
        typeInto(size, QStringLiteral("40"), border);
        EXPECT_EQ(size->text(), QStringLiteral("40"));
        typeInto(border, QString(), size);
        EXPECT_EQ(border->text(), QStringLiteral("0"));

        control<QRadioButton>(d, "FrameOpt_1")->click();
        control<QPushButton>(d, "DocCmd")->click();
        // Browsing fills the document field with the chosen file's name alone, lower-cased,
        // without its folders.
        EXPECT_EQ(control<QLineEdit>(d, "FrameTxt_1")->text(), QStringLiteral("menu.htm"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(31)")));
    // OK with an empty list inserts nothing and keeps the selection.
    expectUntouched();
}

}  // namespace

namespace {

// On an 800 x 600 screen every block element dialog fits, and it opens centred on the main
// window (moved only as far as the screen requires).
TEST_F(FramesetDialogWindow, DialogsFitASmallScreenCentredOnTheMainWindow)
{
    // Each row gives the command that opens a dialog, its screenshot name and the name of its
    // cancel button; the table dialog's button name starts with a lower-case letter.
    const struct {
        const char* command;
        const char* shot;
        const char* cancel;
    } dialogs[] = {{"Image1(31)", "FrameFrm-800x600", "InitImg_3"},
                   {"Image1(29)", "TabeFrm-800x600", "initImg_3"},
                   {"mnuHR(1)", "HRFrm-800x600", "InitImg_3"},
                   {"Image2(25)", "ElenchiFrm-800x600", "InitImg_3"}};
    // The 700 x 500 main window leaves room for the dialog to be centred within the test screen.
    window.setGeometry(40, 60, 700, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& dialog : dialogs) {
        // The handler keeps a reference to a row of the array, which lives until the end of the
        // test.
        platform.dialogs.push_back([this, &dialog](QDialog& d) {
            const QRect screen = d.screen()->availableGeometry();
            EXPECT_LE(screen.width(), 800);  // the test screen
            const QRect frame = d.frameGeometry();
            EXPECT_TRUE(screen.contains(frame))
                << dialog.command << " " << frame.width() << "x" << frame.height();
            const QPoint centre = window.frameGeometry().center();
            // An axis counts as clamped when the frame touches either screen edge on it, and only
            // unclamped axes must be centred within 2 pixels.
            const bool clampedX = frame.left() == screen.left() || frame.right() == screen.right();
            const bool clampedY = frame.top() == screen.top() || frame.bottom() == screen.bottom();
            if (!clampedX) {
                EXPECT_NEAR(frame.center().x(), centre.x(), 2) << dialog.command;
            }
            if (!clampedY) {
                EXPECT_NEAR(frame.center().y(), centre.y(), 2) << dialog.command;
            }
            checkDialogLook(d, QString::fromLatin1(dialog.shot));
            return pressCancel(d, dialog.cancel);
        });
        ASSERT_TRUE(trigger(QString::fromLatin1(dialog.command)));
    }
}

}  // namespace
