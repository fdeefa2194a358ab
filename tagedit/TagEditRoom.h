#pragma once

struct Workbench;

// Editing a tag in its dialog, tag matching, jumping to the partner tag, selecting an element,
// closing tags and completing names while typing.
void installTagEditRoom(Workbench& wb);

// The auto-close and completion ticks live in a small file of its own beside Editor.ini, whose
// thirteen lines stay as they are. Both are on until turned off.
namespace TagEditOptions {
bool autoClose();
void setAutoClose(bool on);
bool autoComplete();
void setAutoComplete(bool on);
}  // namespace TagEditOptions
