/*
 * Table tests of the two window-placement functions. FirstPlace chooses a first rectangle centred
 * on a screen's available area, and OnScreens brings a saved rectangle back onto the screens that
 * exist now. Each case shows its numbers, and the failure message names the case.
 */
#include "app/WindowPlace.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlace, FirstPlaceUsesTheScreenCentred)
{
    // This is the fallback size, used when four fifths of the screen would be smaller than it.
    const QSize classic(543, 341);
    const struct {
        const char* what;
        QRect available;
        QRect expected;
    } cases[] = {
        {"large screen: four fifths", {0, 0, 2560, 1400}, {256, 140, 2048, 1120}},
        {"full HD below a panel", {0, 32, 1920, 1048}, {192, 137, 1536, 838}},
        {"second screen to the right", {1920, 0, 1280, 1024}, {2048, 102, 1024, 819}},
        {"small screen: the classic size", {0, 0, 640, 400}, {48, 29, 543, 341}},
        {"tiny screen: all of it", {0, 0, 500, 300}, {0, 0, 500, 300}},
    };
    // On a large screen four fifths is used, so 2560 × 1400 gives 2048 × 1120 at (256, 140). On
    // 640 × 400, four fifths would be only 512 × 320, so the classic size is centred at (48, 29).
    // A 500 × 300 screen is smaller than the classic size, so the whole screen is used.
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlace::FirstPlace(c.available, classic), c.expected) << c.what;
}

TEST(WindowPlace, SavedPlacesComeBackOntoTheScreens)
{
    const QRect left(0, 0, 1920, 1050);
    const QRect right(1920, 0, 1280, 1024);
    const QList<QRect> one{left};
    const QList<QRect> two{left, right};
    const struct {
        const char* what;
        QRect saved;
        QList<QRect> screens;
        QRect expected;
    } cases[] = {
        {"inside: as it was", {100, 80, 800, 600}, one, {100, 80, 800, 600}},
        {"hanging off the right, top edge reachable",
         {1500, 100, 800, 600},
         one,
         {1500, 100, 800, 600}},
        {"on the second screen while it is there", {2100, 50, 900, 700}, two, {2100, 50, 900, 700}},
        {"the second screen is gone", {2100, 50, 900, 700}, one, {1020, 50, 900, 700}},
        {"off to the left", {-3000, 200, 800, 600}, one, {0, 200, 800, 600}},
        {"below every screen", {300, 5000, 800, 600}, one, {300, 450, 800, 600}},
        {"title bar above the screen", {300, -40, 800, 600}, one, {300, 0, 800, 600}},
        {"only a sliver at the right edge", {1900, 100, 800, 600}, one, {1120, 100, 800, 600}},
        {"larger than the screen it moves to", {-5000, -5000, 4000, 3000}, one, {0, 0, 1920, 1050}},
        {"on the screen it overlaps most", {1700, 100, 1000, 500}, two, {1700, 100, 1000, 500}},
        {"off both: onto the nearer", {4000, 300, 600, 400}, two, {2600, 300, 600, 400}},
        {"no screens: unchanged", {4000, 300, 600, 400}, {}, {4000, 300, 600, 400}},
    };
    // A window that is off screen is moved, but its size is kept wherever it fits. For example,
    // after the second screen is gone, a 900-wide window ends flush with the right edge at 1920 -
    // 900 = 1020. A window below the screen moves to 1050 - 600 = 450. A window larger than the
    // screen is cut down to the screen's size. With no screens the rectangle is returned
    // unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlace::OnScreens(c.saved, c.screens), c.expected) << c.what;
}

}  // namespace
