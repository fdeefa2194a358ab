#pragma once

class ShellWindow;

// The editor toolbar's three font buttons ("Image1(23)", "Image1(25)", "Image1(27)") and
// "Seleziona Font per ZenfoEditor" (the font dialog on the editor font).
void installEditorFontCommands(ShellWindow& frm);
