/*
 * Drives the colour picker through the main window's mnuColors commands. Index 0 opens the picker
 * on the preset colour, 1 opens it on the analysed selection, and 2 inserts the preset into the
 * text. Each test queues a handler on the scripted platform that inspects and operates the dialog,
 * reading bar values and the hex label by object name, and then presses OK or Cancel. Queued
 * answers acknowledge the message boxes that the analysis raises.
 */
#include "support/DialogTestSupport.h"
#include "support/TestSupport.h"

#include "style/ColorSwatch.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {

using Colors = EditorFixture;

const QString White = QStringLiteral("\"#FFFFFF\"");

struct Bars {
    int r, g, b;
    friend bool operator==(const Bars&, const Bars&) = default;
};

// Reads the three bars in red, green, blue order, so a whole colour can be compared in one check.
Bars bars(QDialog& d)
{
    return {control<QScrollBar>(d, "RedScroll")->value(),
            control<QScrollBar>(d, "GreenScroll")->value(),
            control<QScrollBar>(d, "BluScroll")->value()};
}

QString label(QDialog& d)
{
    return control<QLabel>(d, "HexColLbl")->text();
}

TEST_F(Colors, InsertPresetColorAtStartUp)
{
    start();
    setText(QStringLiteral("<FONT COLOR=X>"));
    // Selects the X at index 12, which mnuColors(2) then replaces with the preset.
    select(12, 1);
    ASSERT_TRUE(trigger(QStringLiteral("mnuColors(2)")));
    EXPECT_EQ(text(), QStringLiteral("<FONT COLOR=\"#FFFFFF\">"));
}

TEST_F(Colors, SwatchThenOkSetsPresetColor)
{
    MainWindow& w = start();
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleziona colori..."));
        checkDialogLook(d, QStringLiteral("ColorsFrm"));
        EXPECT_EQ(label(d), White);
        EXPECT_EQ(bars(d), (Bars{255, 255, 255}));
        // ColorPct_N shows entry N of SwatchColors. Entry 4 is 800000, so the bars go to 128, 0, 0
        // and the ColorePct sample follows; entry 13 is FF00FF.
        QTest::mouseClick(control<ColorSwatch>(d, "ColorPct_4"), Qt::LeftButton);
        EXPECT_EQ(label(d), QStringLiteral("\"#800000\""));
        EXPECT_EQ(bars(d), (Bars{128, 0, 0}));
        EXPECT_EQ(control<ColorSwatch>(d, "ColorePct")->color(), QColor(128, 0, 0));
        EXPECT_EQ(control<ColorSwatch>(d, "ColorPct_13")->color(), QColor(255, 0, 255));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuColors(0)")));
    EXPECT_EQ(w.state().PresetColor, QStringLiteral("\"#800000\""));
    // The text is empty with nothing selected, so the insert yields just the new preset.
    ASSERT_TRUE(trigger(QStringLiteral("mnuColors(2)")));
    EXPECT_EQ(text(), QStringLiteral("\"#800000\""));
}

TEST_F(Colors, OneBarMovedAndCancel)
{
    MainWindow& w = start();
    platform.dialogs.push_back([&](QDialog& d) {
        // Starting from white, only green changes: 10 is 0A, giving FF0AFF, and this time the
        // label has quotes.
        control<QScrollBar>(d, "GreenScroll")->setValue(10);
        EXPECT_EQ(label(d), QStringLiteral("\"#FF0AFF\""));
        return pressCancel(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuColors(0)")));
    EXPECT_EQ(w.state().PresetColor, White);
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
}

TEST_F(Colors, AnalysisOfLowerCaseSelection)
{
    MainWindow& w = start();
    setText(QStringLiteral("x \"#ff8000\" y"));
    // Selects the nine characters of "\"#ff8000\"", index 2 to 10. The two lower-case f's each
    // raise a message, hence the two queued answers, and both read as 0, so the bars open at 0,
    // 128, 0.
    select(2, 9);
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(bars(d), (Bars{0, 128, 0}));
        EXPECT_EQ(label(d), QStringLiteral("\"#008000\""));
        return pressCancel(d);
    });
    platform.answers.push_back(Platform::Answer::Ok);
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuColors(1)")));
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].text,
              QString::fromUtf8("Il campo selezionato non\r\npuò essere analizzato!"));
    EXPECT_EQ(boxes[0].buttons, Platform::Buttons::Ok);
    // After Cancel the preset holds the selected text as it was, not the analysed colour, and the
    // document is left untouched.
    EXPECT_EQ(w.state().PresetColor, QStringLiteral("\"#ff8000\""));
    EXPECT_EQ(text(), QStringLiteral("x \"#ff8000\" y"));
}

TEST_F(Colors, AnalysisWithNothingSelected)
{
    MainWindow& w = start();
    platform.dialogs.push_back([&](QDialog& d) {
        // An empty selection has the wrong form, so it raises one message. The bars sit at zero
        // and, because no bar has moved, the label stays empty.
        EXPECT_EQ(bars(d), (Bars{0, 0, 0}));
        EXPECT_EQ(label(d), QString());
        return pressOk(d);
    });
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuColors(1)")));
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);
    EXPECT_EQ(w.state().PresetColor, QString());
}

// A large selection: the dialog keeps its size and stays on screen, the label shows only what
// fits, and OK still hands back the whole text.
TEST_F(Colors, LargeSelectionKeepsTheDialogOnScreen)
{
    MainWindow& w = start();
    // Nothing in it reads as a colour: the bars stay, the label has the selection.
    const QString line = QStringLiteral("inizio ") + QString(1 << 20, u'x');
    for (const QString& selection : {line, (line + QStringLiteral("\r\n")).repeated(5)}) {
        setText(selection);
        select(0, int(selection.size()));
        QSize size;
        platform.dialogs.push_back([&](QDialog& d) {
            checkDialogLook(d, QStringLiteral("ColorsFrm-large"));
            size = d.size();
            const QRect screen = d.screen()->availableGeometry();
            EXPECT_LE(d.width(), screen.width());
            EXPECT_LE(d.height(), screen.height());
            EXPECT_LE(label(d).size(), 300);
            EXPECT_TRUE(label(d).startsWith(u"inizio x"));
            // 0x2026 is the horizontal ellipsis that marks where the label text was cut.
            EXPECT_TRUE(label(d).endsWith(QChar(0x2026)));
            return pressOk(d);
        });
        platform.answers.push_back(Platform::Answer::Ok);
        ASSERT_TRUE(trigger(QStringLiteral("mnuColors(1)")));
        EXPECT_TRUE(w.state().PresetColor == selection);
        // The same size as for a short colour.
        w.state().PresetColor = White;
        platform.dialogs.push_back([&](QDialog& d) {
            d.adjustSize();
            EXPECT_EQ(d.size(), size);
            return pressCancel(d);
        });
        ASSERT_TRUE(trigger(QStringLiteral("mnuColors(0)")));
    }
}

}  // namespace
