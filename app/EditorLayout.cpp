#include "app/EditorLayout.h"

#include <algorithm>

// Computes the text box's place in twips from the strips and the window's outer size.
EditorPlacement ArrangeEditor(const EditorPlacementInput& in)
{
    EditorPlacement out;
    out.top = in.htmlStripTop + 3 * in.twipsPerPixelY;
    out.left = in.htmlStripWidth + in.editorLeftGap * in.twipsPerPixelX;
    out.height = in.currentHeight;

    if (out.top > in.outerHeight) {
        out.top = in.outerHeight;
    } else {
        // The bottom margin is counted in horizontal pixels, as the window always did.
        const int margin = (in.statusBarTicked ? 65 : 47) * in.twipsPerPixelX;
        if (in.currentHeight > in.outerHeight)
            out.height = in.outerHeight;
        else
            out.height = in.outerHeight - (out.top + margin);
    }
    // Example at 15 twips a pixel: outer width 8265, HTML strip 855 and gap 2 give left 885 and
    // width 8265 − (885 + 120) = 7260.
    out.width = in.outerWidth - (out.left + 8 * in.twipsPerPixelX);

    out.width = std::max(out.width, 0);
    out.height = std::max(out.height, 0);
    return out;
}
