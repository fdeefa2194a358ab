/*
 * Tests the image buttons on the editor, HTML and form strips: where each one sits, its size,
 * tooltip and bitmap number, whether it is enabled, the command it runs, the reload of pictures
 * and tooltips, and where a button's popup menu opens. Buttons are reached through ToolbarImage by
 * array name and index, and only odd indices hold buttons. Each button's command is registered
 * under a name made of its array and index, such as "Image3(11)", so a button, its menu item and a
 * trigger by that name all run one shared action whose enabled state the button follows.
 */
#include "support/TestSupport.h"

#include "kit/ImageButton.h"
#include "app/Toolbars.h"

#include <QTest>

namespace {

using Toolbars = EditorFixture;

// Returns null when nothing is at that index or when the widget there is not an ImageButton.
ImageButton* image(MainWindow& w, const char* array, int index)
{
    return qobject_cast<ImageButton*>(ToolbarImage(w, QString::fromLatin1(array), index));
}

TEST_F(Toolbars, ButtonsSitOnTheirStripsWithTooltips)
{
    MainWindow& w = start();
    w.show();
    struct Case {
        const char* array;
        int count;
        QWidget* strip;
    };
    for (const Case& c : {Case{"Image1", 19, w.editorStrip()}, Case{"Image2", 20, w.htmlStrip()},
                          Case{"Image3", 6, w.formStrip()}}) {
        // Buttons sit at indices 1, 3, … up to 2 * count - 1. For example, Image1 with 19 buttons
        // runs from 1 to 37, and the check after the loop requires index 39 to be empty.
        for (int i = 1; i < 2 * c.count; i += 2) {
            ImageButton* b = image(w, c.array, i);
            ASSERT_NE(b, nullptr) << c.array << i;
            EXPECT_EQ(b->parentWidget(), c.strip);
            EXPECT_EQ(b->size(), QSize(17, 17));
            EXPECT_TRUE(b->isVisible());
            EXPECT_FALSE(b->toolTip().isEmpty());
        }
        EXPECT_EQ(image(w, c.array, 2 * c.count + 1), nullptr);
    }
    struct Place {
        const char* array;
        int index;
        QPoint pos;
        const char* tip;
    };
    // Each row gives a button's position on its strip and the exact text of its tooltip. In these
    // rows Image2 buttons stand in two columns 24 pixels apart, while the other strips hold a
    // single row.
    const Place places[] = {
        {"Image1", 1, {8, 4}, "Uscita"},
        {"Image1", 9, {120, 4}, "Trova"},
        {"Image1", 37, {512, 4}, "Help..."},
        {"Image2", 1, {8, 8}, "Inizializza Documento..."},
        {"Image2", 3, {32, 8}, "Inizializza BODY..."},
        {"Image2", 5, {8, 32}, "Grassetto (Ctrl+G)"},
        {"Image2", 39, {32, 224}, "Tavolozza colori"},
        {"Image3", 1, {8, 3}, "Inserisci Form"},
        {"Image3", 11, {128, 3}, "Casella di testo"},
    };
    for (const Place& p : places) {
        ImageButton* b = image(w, p.array, p.index);
        EXPECT_EQ(b->pos(), p.pos) << p.array << p.index;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(p.tip));
        // The raised bitmap is a base for each array plus the index, where p.array[5] is the digit
        // after "Image": 1200 for Image1, 1100 for Image2 and 1300 for Image3, so Image2 index 39
        // must give 1139.
        EXPECT_EQ(b->raisedBitmap(),
                  (p.array[5] == '1'       ? 1200
                       : p.array[5] == '2' ? 1100
                                           : 1300) +
                      p.index);
    }
}

TEST_F(Toolbars, ButtonIsEnabledExactlyWhenItsCommandHasAHandler)
{
    MainWindow& w = start();
    w.show();
    // These buttons must be enabled right after start, so their commands already have handlers by
    // then.
    EXPECT_TRUE(image(w, "Image1", 1)->isEnabled());   // Uscita: the window's own command
    EXPECT_TRUE(image(w, "Image1", 33)->isEnabled());  // Strumenti Form
    EXPECT_TRUE(image(w, "Image1", 23)->isEnabled());  // font size
    // A button follows its command's enabled state and runs the handler installed last.
    const QString command = QStringLiteral("Image3(11)");
    // Disabling the action disables the button. Installing a handler enables it again, and one
    // click must then run that newest handler exactly once.
    w.commands().action(command)->setEnabled(false);
    EXPECT_FALSE(image(w, "Image3", 11)->isEnabled());
    int runs = 0;
    w.commands().setHandler(command, [&runs] { ++runs; });
    EXPECT_TRUE(image(w, "Image3", 11)->isEnabled());
    QTest::mouseClick(image(w, "Image3", 11), Qt::LeftButton, {}, {8, 8});
    EXPECT_EQ(runs, 1);
}

TEST_F(Toolbars, ButtonsRunTheirCommands)
{
    MainWindow& w = start();
    w.show();
    const qreal before = w.editor()->editorFont().pointSizeF();
    // The font-size button must raise the editor font by exactly one point.
    QTest::mouseClick(image(w, "Image1", 23), Qt::LeftButton, {}, {8, 8});
    EXPECT_DOUBLE_EQ(w.editor()->editorFont().pointSizeF(), before + 1);

    // "Strumenti Form" is the Visualizza item, tick and option flag included.
    QTest::mouseClick(image(w, "Image1", 33), Qt::LeftButton, {}, {8, 8});
    EXPECT_FALSE(w.formStrip()->isVisible());
    EXPECT_FALSE(w.commands().isChecked(QStringLiteral("mnuCmdForm")));
    EXPECT_FALSE(w.state().settings.options.formToolbar.isOn());
    // The button's own name runs the same command.
    EXPECT_TRUE(trigger(QStringLiteral("Image1(33)")));
    EXPECT_TRUE(w.formStrip()->isVisible());

    // Uscita must close the main window.
    QTest::mouseClick(image(w, "Image1", 1), Qt::LeftButton, {}, {8, 8});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Toolbars, ClickOnEmptyFormStripReloadsPicturesAndTooltips)
{
    MainWindow& w = start();
    w.show();
    ImageButton* b = image(w, "Image2", 7);
    // The tooltip and bitmaps are spoilt on purpose, so that only the reload can bring back
    // "Corsivo (Ctrl+I)" and bitmap 1100 + 7.
    b->setToolTip(QStringLiteral("x"));
    b->setBitmaps(10, 11);
    // The click at x 400 falls to the right of the form strip's six buttons, so it lands on the
    // strip itself and on no button.
    QTest::mouseClick(w.formStrip(), Qt::LeftButton, {}, {400, 10});
    EXPECT_EQ(b->toolTip(), QStringLiteral("Corsivo (Ctrl+I)"));
    EXPECT_EQ(b->raisedBitmap(), 1107);
    EXPECT_TRUE(w.formStrip()->isVisible());
    // The reload must not show any message, menu or window through the platform.
    EXPECT_TRUE(platform.calls.isEmpty());
}

TEST_F(Toolbars, ButtonMenuOpensAtTheButtonsLowerRightCorner)
{
    struct Case {
        bool editorStrip;
        bool formStrip;
        int offset;  // pixels below the image's top, in the window's client area
    };
    // The offset is measured from the button's y, which is relative to its own strip, down to
    // where the menu must open in client coordinates. It is 17, the button's height, with neither
    // strip shown, 42 with one strip and 64 with both.
    const Case cases[] = {
        {true, true, 64}, {true, false, 42}, {false, true, 42}, {false, false, 17}};
    MainWindow& w = start();
    w.show();
    ImageButton* b = image(w, "Image2", 11);
    for (const Case& c : cases) {
        // Each visibility toggle runs only when the strip differs from the case, so the four cases
        // are reached in turn starting from the state the previous case left.
        if (w.editorStrip()->isVisible() != c.editorStrip)
            trigger(QStringLiteral("mnuCmdEdit"));
        if (w.formStrip()->isVisible() != c.formStrip)
            trigger(QStringLiteral("mnuCmdForm"));
        // Calls are cleared so that exactly one popup, the one opened by this call, is counted.
        platform.calls.clear();
        ShowButtonMenu(w, QStringLiteral("mnuCase"), b);
        const auto menus = platform.callsOf(ScriptedPlatform::Kind::PopupMenu);
        ASSERT_EQ(menus.size(), 1);
        EXPECT_EQ(menus[0].objectName, QStringLiteral("mnuCase"));
        const QPoint expected = w.centralWidget()->mapToGlobal(
            QPoint(b->x() + b->width(), b->y() + c.offset));
        EXPECT_EQ(menus[0].position, expected) << c.offset;
        // That is at the button's right edge, about level with its lower edge on screen.
        const QPoint corner = b->mapToGlobal(QPoint(b->width(), b->height()));
        EXPECT_EQ(menus[0].position.x(), corner.x());
        // The menu's y may differ by up to 2 pixels from the button's lower right corner on
        // screen, while its x must match exactly.
        EXPECT_LE(std::abs(menus[0].position.y() - corner.y()), 2) << c.offset;
    }
}

}  // namespace
