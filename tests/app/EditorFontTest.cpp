/*
 * Checks the commands that grow, shrink and switch the editor's font face, and the routines
 * GrowFont, ShrinkFont and ToggleFontFace that also work on a plain widget. It also checks that
 * the font menu item takes the face and size picked in the platform's font chooser, and that the
 * TrueType names are gathered at start. Each command is triggered through EditorFixture and read
 * back from the editor.
 */
#include "support/TestSupport.h"

#include "app/EditorFont.h"
#include "kit/FontSteps.h"

#include <QLabel>

namespace {

using EditorFont = EditorFixture;

// Image1(23) grows the font. Starting at 20 points, ten presses must end at 24, not beyond.
TEST_F(EditorFont, SizeStopsGrowingAt24Points)
{
    MainWindow& w = start();
    QFont f = w.editor()->editorFont();
    f.setPointSizeF(20);
    w.editor()->setEditorFont(f);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(trigger(QStringLiteral("Image1(23)")));
    EXPECT_DOUBLE_EQ(w.editor()->editorFont().pointSizeF(), 24);
}

// Image1(25) shrinks the font by one point per press.
TEST_F(EditorFont, SizeStopsShrinkingAtOrBelow375Points)
{
    MainWindow& w = start();
    QFont f = w.editor()->editorFont();
    f.setPointSizeF(7.5);
    w.editor()->setEditorFont(f);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(trigger(QStringLiteral("Image1(25)")));
    // 7.5, 6.5, 5.5, 4.5, 3.5: the first size at or below 3.75 stays.
    EXPECT_DOUBLE_EQ(w.editor()->editorFont().pointSizeF(), 3.5);
}

// Image1(27) gives Arial only for exactly "Courier New"; any other family, even "courier new" in
// lower case, becomes Courier New. The 11-point size is kept each time.
TEST_F(EditorFont, FaceSwitchComparesExactly)
{
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"Courier New", "Arial"},
                          {"courier new", "Courier New"},
                          {"Arial", "Courier New"},
                          {"DejaVu Sans", "Courier New"}};
    MainWindow& w = start();
    for (const Case& c : cases) {
        QFont f(QString::fromLatin1(c.from));
        f.setPointSizeF(11);
        w.editor()->setEditorFont(f);
        ASSERT_TRUE(trigger(QStringLiteral("Image1(27)")));
        EXPECT_EQ(w.editor()->editorFont().family(), QString::fromLatin1(c.to)) << c.from;
        EXPECT_DOUBLE_EQ(w.editor()->editorFont().pointSizeF(), 11);
    }
}

TEST_F(EditorFont, RoutinesServeAnyWidget)
{
    QLabel sample;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);  // a size in pixels still steps by points
    sample.setFont(f);
    GrowFont(&sample);
    EXPECT_GT(sample.font().pointSizeF(), 0);
    const qreal size = sample.font().pointSizeF();
    ShrinkFont(&sample);
    // ShrinkFont takes one point off the grown size.
    EXPECT_DOUBLE_EQ(sample.font().pointSizeF(), size - 1);
    ToggleFontFace(&sample);
    EXPECT_EQ(sample.font().family(), QStringLiteral("Courier New"));
}

TEST_F(EditorFont, MenuItemChoosesTheEditorFont)
{
    MainWindow& w = start();
    QAction* item = w.commands().action(QStringLiteral("mnuFontNames(3)"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());

    const QFont before = w.editor()->editorFont();
    // No font answer is scripted yet, so the chooser returns nothing and the font stays as before.
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(3)")));  // cancelled: nothing changes
    EXPECT_EQ(w.editor()->editorFont(), before);

    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSizeF(14);
    platform.fontAnswer = chosen;
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(3)")));
    // Both triggers reached the chooser, the cancelled one and the chosen one.
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::ChooseFont).size(), 2);
    EXPECT_EQ(w.editor()->editorFont().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_DOUBLE_EQ(w.editor()->editorFont().pointSizeF(), 14);
}

TEST_F(EditorFont, TrueTypeNamesCollectedAtStart)
{
    MainWindow& w = start();
    // The names gathered at start must be exactly the platform's font list.
    EXPECT_EQ(w.state().TrueTypeFontNames, platform.fonts);
}

}  // namespace
