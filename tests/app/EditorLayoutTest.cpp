/*
 * Checks ArrangeEditor, which places the text box from the window size, the height of the top
 * strips, the HTML strip's width, the gap beside it and whether the status bar is ticked. Each
 * case compares the left, top, width and height it returns.
 */
#include "app/EditorLayout.h"

#include <gtest/gtest.h>

namespace {

// A window 8265 by 5415 with top strips of the given height, an 855-wide HTML strip and a gap of 2
// when html is set, and a text box currently 3000 high.
EditorPlacementInput window(int strips, bool html, bool status)
{
    EditorPlacementInput in;
    in.outerWidth = 8265;
    in.outerHeight = 5415;
    in.htmlStripTop = strips;
    in.htmlStripWidth = html ? 855 : 0;
    in.editorLeftGap = html ? 2 : 0;
    in.statusBarTicked = status;
    in.currentHeight = 3000;
    return in;
}

TEST(EditorLayout, ArrangeEditor)
{
    struct Case {
        const char* what;
        EditorPlacementInput in;
        EditorPlacement expected;
    };
    EditorPlacementInput tall = window(735, true, false);
    tall.currentHeight = 9000;  // taller than the window: first the window's height
    EditorPlacementInput tiny = window(735, true, true);
    tiny.outerWidth = 900;
    tiny.outerHeight = 1200;
    tiny.currentHeight = 500;
    EditorPlacementInput flat = window(735, true, false);
    flat.outerHeight = 600;  // the top lies below the window
    // Traced from the rows: top is the strip height plus 45 (735 gives 780, 0 gives 45). Width is
    // the outer width less left less 120 (8265 - 885 - 120 = 7260). Height loses 705, or 975 with
    // the status bar. A window too small gives 0 rather than negative sizes, and a top past the
    // window is held at 600 while the height stays 3000.
    const Case cases[] = {
        {"all strips, status bar", window(735, true, true), {885, 780, 7260, 5415 - 780 - 975}},
        {"all strips, no status bar", window(735, true, false), {885, 780, 7260, 5415 - 780 - 705}},
        {"no HTML strip", window(735, false, true), {0, 780, 8145, 5415 - 780 - 975}},
        {"no top strips", window(0, true, false), {885, 45, 7260, 5415 - 45 - 705}},
        {"taller text box", tall, {885, 780, 7260, 5415}},
        {"tiny window", tiny, {885, 780, 0, 0}},
        {"top below window", flat, {885, 600, 7260, 3000}},
    };
    for (const Case& c : cases) {
        const EditorPlacement p = ArrangeEditor(c.in);
        EXPECT_EQ(p.left, c.expected.left) << c.what;
        EXPECT_EQ(p.top, c.expected.top) << c.what;
        EXPECT_EQ(p.width, c.expected.width) << c.what;
        EXPECT_EQ(p.height, c.expected.height) << c.what;
    }
}

}  // namespace
