#pragma once

struct Workbench;

// The character entity commands and palette, the typing conversion, replace-all, the line-end
// conversions, the search window and the insert-text window.
void installTextTools(Workbench& wb);
