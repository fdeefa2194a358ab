/*
 * Tests the main window's status bar: the lock-key text, the layout of its three sunken parts
 * along the bottom of the client area, how it follows keys and activation, how the menu item turns
 * it off and on while the HTML strip takes up the freed height, and how menus show status tips on
 * it. Most tests start the window through the editor fixture and set platform.keys, the scripted
 * lock-key states that the window reads on key events and on activation. StatusBarOf returns null
 * while the bar is off, and no StatusBarWidget child is left either, so turning the bar off
 * removes the widget rather than hiding it.
 */
#include "support/TestSupport.h"

#include "app/StatusBar.h"

#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTest>

namespace {

using StatusBar = EditorFixture;

// The table covers all eight flag combinations. Caps and Num each carry a trailing space and
// Scroll does not, so caps with num gives "Caps Num " and num with scroll gives "Num Scroll".
TEST(KeyIndicators, TextForEveryCombination)
{
    struct Case {
        bool caps, num, scroll;
        const char* text;
    };
    const Case cases[] = {
        {false, false, false, ""},         {true, false, false, "Caps "},
        {false, true, false, "Num "},      {false, false, true, "Scroll"},
        {true, true, false, "Caps Num "},  {true, false, true, "Caps Scroll"},
        {false, true, true, "Num Scroll"}, {true, true, true, "Caps Num Scroll"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyIndicatorText({c.caps, c.num, c.scroll}), QString::fromLatin1(c.text));
}

TEST_F(StatusBar, ShownAtStartWithThreeSunkenParts)
{
    MainWindow& w = start();
    w.show();
    StatusBarWidget* bar = StatusBarOf(w);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    const QWidget* client = w.centralWidget();
    // The bar is a 20-pixel band across the whole width of the central widget, with its top at the
    // client height minus 20.
    EXPECT_EQ(bar->geometry(), QRect(0, client->height() - 20, client->width(), 20));
    ASSERT_EQ(bar->partCount(), 3);
    // The parts end at right edges 210, 430 and 1000, the same edges that setParts accepts further
    // down, so their widths are 210, 220 and 570.
    EXPECT_EQ(bar->partRect(0), QRect(0, 0, 210, 20));
    EXPECT_EQ(bar->partRect(1), QRect(210, 0, 220, 20));
    EXPECT_EQ(bar->partRect(2), QRect(430, 0, 570, 20));
    EXPECT_EQ(bar->text(0), QStringLiteral("Zenfo!HTML Editor"));
    EXPECT_EQ(bar->text(1), QStringLiteral("Pronto"));
    EXPECT_EQ(bar->text(2), QString());
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(bar->drawingType(part), StatusBarWidget::Sunken);
    // The bar lies over the end of the HTML strip; the editor ends above it.
    EXPECT_EQ(w.centralWidget()->childAt(QPoint(20, bar->y() + 1)), bar);
    EXPECT_LT(w.editor()->geometry().bottom(), bar->y());
}

TEST_F(StatusBar, KeyIndicatorsFollowEveryKeyAndActivation)
{
    MainWindow& w = start();
    w.show();
    // The lock states are set before the key, so the click makes part 2 and the window's own
    // keyIndicators text both read "Caps ".
    platform.keys = {true, false, false};
    QTest::keyClick(w.editor(), Qt::Key_A);
    EXPECT_EQ(StatusBarOf(w)->text(2), QStringLiteral("Caps "));
    EXPECT_EQ(w.keyIndicators(), QStringLiteral("Caps "));

    // Switched off, a lock key changes its state only at its release.
    platform.keys = {false, false, false};
    QTest::keyRelease(w.editor(), Qt::Key_CapsLock);
    EXPECT_EQ(StatusBarOf(w)->text(2), QString());

    platform.keys = {false, true, true};
    w.activate();
    EXPECT_EQ(StatusBarOf(w)->text(2), QStringLiteral("Num Scroll"));

    // A resize keeps the text.
    w.resize(w.width() + 40, w.height() + 30);
    // The bar is looked up again after the resize instead of reusing an old pointer, and its top
    // must follow the new client height.
    ASSERT_NE(StatusBarOf(w), nullptr);
    EXPECT_EQ(StatusBarOf(w)->text(2), QStringLiteral("Num Scroll"));
    EXPECT_EQ(StatusBarOf(w)->y(), w.centralWidget()->height() - 20);
}

TEST_F(StatusBar, MenuItemTogglesBarFlagAndStripHeight)
{
    MainWindow& w = start();
    w.show();
    const int shortStrip = w.htmlStrip()->height();
    // Num is on before the bar goes off, so the new bar must show "Num " as soon as it is turned
    // back on, with no further key.
    platform.keys = {false, true, false};
    QTest::keyClick(w.editor(), Qt::Key_B);

    ASSERT_TRUE(trigger(QStringLiteral("mnuStatusBar")));
    EXPECT_FALSE(w.commands().isChecked(QStringLiteral("mnuStatusBar")));
    EXPECT_FALSE(w.state().settings.options.statusBar.isOn());
    EXPECT_EQ(StatusBarOf(w), nullptr);
    EXPECT_EQ(w.findChild<StatusBarWidget*>(), nullptr);
    // With the bar gone the strip grows by 250 / 15, which is 16 in integer arithmetic, and its
    // bottom reaches the last row of the client area.
    EXPECT_EQ(w.htmlStrip()->height(), shortStrip + 250 / 15);
    EXPECT_EQ(w.htmlStrip()->geometry().bottom(), w.centralWidget()->height() - 1);

    ASSERT_TRUE(trigger(QStringLiteral("mnuStatusBar")));
    EXPECT_TRUE(w.commands().isChecked(QStringLiteral("mnuStatusBar")));
    EXPECT_TRUE(w.state().settings.options.statusBar.isOn());
    ASSERT_NE(StatusBarOf(w), nullptr);
    EXPECT_EQ(StatusBarOf(w)->text(2), QStringLiteral("Num "));  // at once
    EXPECT_EQ(w.htmlStrip()->height(), shortStrip);
}

TEST_F(StatusBar, ActivationDestroysBarWhenItemIsUnticked)
{
    MainWindow& w = start();
    w.show();
    ASSERT_NE(StatusBarOf(w), nullptr);
    // Only the tick is cleared here, without running the command, so the bar stays until
    // activation brings it back into line with the item.
    w.commands().setChecked(QStringLiteral("mnuStatusBar"), false);
    w.activate();
    EXPECT_EQ(StatusBarOf(w), nullptr);
}

TEST_F(StatusBar, NoBarWhenTheSettingsSayNo)
{
    // These settings are written before the window starts, so the window reads them at start and
    // shows no bar.
    writeSettings("\r\n\r\n\r\n\r\n\r\n\r\n\r\nSI\r\nSI\r\nSI\r\nNO\r\nNO\r\nSI\r\n");
    MainWindow& w = start();
    w.show();
    EXPECT_EQ(StatusBarOf(w), nullptr);
    platform.keys = {true, true, true};
    QTest::keyClick(w.editor(), Qt::Key_A);
    // The indicator text is still kept up to date while there is no bar to show it.
    EXPECT_EQ(w.keyIndicators(), QStringLiteral("Caps Num Scroll"));
    EXPECT_EQ(StatusBarOf(w), nullptr);
}

TEST_F(StatusBar, SetStatusTextWritesOnePart)
{
    StatusBarWidget bar(QStringLiteral("zero"));
    EXPECT_EQ(bar.text(0), QStringLiteral("zero"));
    // Edges that go down, 100 and then 50, are refused and setParts returns false.
    EXPECT_FALSE(bar.setParts({100, 50}));
    ASSERT_TRUE(bar.setParts({210, 430, 1000}));
    SetStatusText(&bar, 1, StatusBarWidget::Raised, QStringLiteral("uno"));
    EXPECT_EQ(bar.text(1), QStringLiteral("uno"));
    EXPECT_EQ(bar.drawingType(1), StatusBarWidget::Raised);
    SetStatusText(&bar, 5, 0, QStringLiteral("nessuna"));  // no such part: nothing happens
    EXPECT_EQ(bar.text(0), QStringLiteral("zero"));
    // A null bar is accepted: the call must return without doing anything.
    SetStatusText(nullptr, 0, 0, QStringLiteral("x"));
}

TEST_F(StatusBar, TheHelpOfAMenuItemShowsAcrossTheBar)
{
    MainWindow& w = start();
    w.show();
    StatusBarWidget* bar = StatusBarOf(w);
    ASSERT_NE(bar, nullptr);
    // What a menu sends for the item under the pointer, and when the pointer leaves it.
    QStatusTipEvent tip(QStringLiteral("/home/autore/sito1/index.htm"));
    // A status tip sent to the menu bar shows as a single text across the whole bar, and the texts
    // of the parts are kept underneath it.
    QApplication::sendEvent(w.menuBar(), &tip);
    EXPECT_EQ(bar->simpleText(), QStringLiteral("/home/autore/sito1/index.htm"));
    EXPECT_EQ(bar->text(1), QStringLiteral("Pronto"));  // the parts come back as they were
    // An empty tip clears that single text.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(w.menuBar(), &none);
    EXPECT_EQ(bar->simpleText(), QString());
}

}  // namespace
