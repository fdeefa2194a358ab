/*
 * Tests ImageButton pointer handling. A pointer click counts only if the shared static
 * PointerInside flag is set when the release comes. The pressed picture shows only while the
 * pointer is inside. HitTest has asymmetric edges. Keyboard and programmatic clicks ignore the
 * flag. The fixture puts one 17 x 17 button at (20, 20) in a 100 x 100 window and resets the flag,
 * since a static value carries over from one test to the next.
 */
#include "kit/ImageButton.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One 17 x 17 toolbar button in a window of its own.
class ImageButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(100, 100);
        button = new ImageButton(1104, 1105, QSize(17, 17), &window);
        button->move(20, 20);
        window.show();
        // Cleared because the flag is static and a previous test may have left it set.
        ImageButton::PointerInside = false;
    }

    // Positions are in the button's own coordinates.
    void press(QPoint at) { QTest::mousePress(button, Qt::LeftButton, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(button, at); }
    void release(QPoint at) { QTest::mouseRelease(button, Qt::LeftButton, {}, at); }

    QWidget window;
    ImageButton* button = nullptr;
};

// For a 17 x 17 button, x counts as inside from 1 to 17 and y from 0 to 17, both inclusive: (0, 5)
// and (18, 5) are outside, while (5, 0) and (5, 17) are inside.
TEST(ImageButtonHitTest, EdgesOfTheButton)
{
    struct Case {
        QPoint pos;
        bool inside;
    };
    const Case cases[] = {
        {{0, 5}, false},  // the leftmost column is outside
        {{1, 5}, true},   {{17, 5}, true},
        {{18, 5}, false}, {{5, 0}, true},  // the top row is inside
        {{5, 17}, true},  {{5, 18}, false},
        {{5, -1}, false}, {{-3, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageButton::HitTest(c.pos, QSize(17, 17)), c.inside)
            << c.pos.x() << "," << c.pos.y();
}

TEST_F(ImageButtonTest, PressAndReleaseInsideActs)
{
    QSignalSpy clicked(button, &ImageButton::clicked);
    press({8, 8});
    EXPECT_TRUE(button->isPressedLook());
    release({8, 8});
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(button->isPressedLook());
}

TEST_F(ImageButtonTest, DragOffAndReleaseDoesNothing)
{
    QSignalSpy clicked(button, &ImageButton::clicked);
    press({8, 8});
    moveTo({40, 8});
    EXPECT_FALSE(button->isPressedLook());  // the raised picture is back at once
    EXPECT_FALSE(ImageButton::PointerInside);
    release({40, 8});
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(button->isPressedLook());
}

TEST_F(ImageButtonTest, DragOffAndBackOnActsWithRaisedPicture)
{
    QSignalSpy clicked(button, &ImageButton::clicked);
    press({8, 8});
    // y = -10 is above the button, so the flag is cleared and the pressed look dropped. Coming
    // back sets the flag again but keeps the raised picture, and the release still clicks.
    moveTo({8, -10});
    moveTo({8, 8});
    EXPECT_TRUE(ImageButton::PointerInside);
    EXPECT_FALSE(button->isPressedLook());  // back on the button, it still looks raised
    release({8, 8});
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ImageButtonTest, LeftColumnIsOutsideTopRowInside)
{
    QSignalSpy clicked(button, &ImageButton::clicked);
    press({8, 8});
    // x = 0 is outside, so this drag cancels the click.
    moveTo({0, 8});
    EXPECT_FALSE(ImageButton::PointerInside);
    EXPECT_FALSE(button->isPressedLook());
    release({0, 8});
    EXPECT_EQ(clicked.count(), 0);

    press({8, 8});
    // y = 0 is inside, so the pressed look stays and the release clicks.
    moveTo({8, 0});
    EXPECT_TRUE(ImageButton::PointerInside);
    EXPECT_TRUE(button->isPressedLook());
    release({8, 0});
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ImageButtonTest, SecondPressOnStuckPressedPictureWorks)
{
    QSignalSpy clicked(button, &ImageButton::clicked);
    press({8, 8});
    // The shared flag was cleared elsewhere and no move followed: the release does not count
    // and the pressed picture stays in front.
    ImageButton::PointerInside = false;
    release({8, 8});
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(button->isPressedLook());

    // A fresh press recovers from the stuck state: this press and release click once and restore
    // the raised picture.
    press({8, 8});
    EXPECT_TRUE(button->isPressedLook());
    release({8, 8});
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(button->isPressedLook());
}

TEST_F(ImageButtonTest, OneFlagForEveryButton)
{
    // A second button of another size; the window owns it.
    auto* other = new ImageButton(10, 11, QSize(25, 25), &window);
    other->move(60, 60);
    other->show();
    press({8, 8});
    moveTo({40, 8});
    release({40, 8});
    EXPECT_FALSE(ImageButton::PointerInside);
    // Moving over the other button sets the same flag that the first one cleared.
    QTest::mouseMove(other, {12, 12});
    EXPECT_TRUE(ImageButton::PointerInside);
}

TEST_F(ImageButtonTest, KeyboardAndCodeAlwaysAct)
{
    QSignalSpy clicked(button, &ImageButton::clicked);
    // The flag is off, yet Space, Return and click() must each emit clicked, three in all.
    ImageButton::PointerInside = false;
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    button->click();
    EXPECT_EQ(clicked.count(), 3);
}

TEST_F(ImageButtonTest, DisabledButtonIgnoresThePointer)
{
    QSignalSpy clicked(button, &ImageButton::clicked);
    // A disabled button neither shows the pressed picture nor clicks.
    button->setEnabled(false);
    press({8, 8});
    release({8, 8});
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(button->isPressedLook());
}

}  // namespace
