#pragma once

// Placement of the document text box between the toolbar strips and the status bar.
// Every length is in twips; pixel counts are turned into twips with the screen factors.

struct EditorPlacementInput {
    int outerWidth = 0;      // W: window width, frame included
    int outerHeight = 0;     // H: window height, frame, title and menu bar included
    int htmlStripTop = 0;    // top of ToolBar1Pct: the height of the visible top strips
    int htmlStripWidth = 0;  // width of ToolBar1Pct (0 while hidden)
    int editorLeftGap = 2;   // pixels
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    bool statusBarTicked = false;
    int currentHeight = 0;  // the text box's height before this placement
};

struct EditorPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Never returns a negative width or height: a window too small for the margins gives 0.
EditorPlacement ArrangeEditor(const EditorPlacementInput& in);

namespace EditorGeometry {
// Sizes of the strips and the window, in twips.
constexpr int EditorStripHeight = 375;   // ToolBar2Pct
constexpr int FormStripHeight = 360;     // ToolBar3Pct
constexpr int HtmlStripWidth = 855;      // ToolBar1Pct
constexpr int HtmlStripStatusCut = 250;  // ToolBar1Pct is this much shorter above the status bar
constexpr int WindowWidth = 8265;
constexpr int WindowHeight = 5415;
// The classic window chrome that the outer size includes: 4-pixel frames left and right,
// and title bar, menu bar and frames together 47 pixels tall.
constexpr int ChromeWidthPx = 8;
constexpr int ChromeHeightPx = 47;
constexpr int StatusBarHeightPx = 65 - 47;
}  // namespace EditorGeometry
