#pragma once

struct Workbench;

// The forms room's editors of the tag under the caret: the form tag, command and choice
// buttons, text fields and areas, selection lists.
void installFormTagEditors(Workbench& wb);
