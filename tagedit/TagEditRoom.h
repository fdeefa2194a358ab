#pragma once

struct Workbench;

// Editing a tag in its dialog, tag matching, jumping to the partner tag, selecting an element
// and closing tags while typing.
void installTagEditRoom(Workbench& wb);

// The auto-close tick lives in a small file of its own beside Editor.ini, whose thirteen lines
// stay as they are.
namespace TagEditOptions {
bool autoClose();
void setAutoClose(bool on);
}  // namespace TagEditOptions
