#pragma once

struct Workbench;

// Commenting out the selected lines or the selection and bringing them back, indenting and
// unindenting the selected lines (Modifica), and Tab and Shift+Tab on a selection of lines.
void installLineCommands(Workbench& wb);
