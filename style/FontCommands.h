#pragma once

struct Workbench;

// The "&Fonts && Caratteri" items 0 to 2 and the HTML toolbar's "Tipo carattere": FONT tags,
// the page style sheet and link underlining.
void installFontCommands(Workbench& wb);
