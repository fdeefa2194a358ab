#pragma once

struct Workbench;

// "Modifica tag": the element under the caret opens in the dialog that builds it, filled from
// its attributes; OK writes back only what the author changed, as one undo step.
void EditTagAtCaret(Workbench& wb);
// "Vai al tag corrispondente": the caret goes to the partner of the tag it is in, or to the start
// tag of the element around it.
void GoToMatchingTag(Workbench& wb);
// "Seleziona elemento": selects the element around the caret, start and end tag included; again
// with an element selected, the one around it.
void SelectElement(Workbench& wb);
