#pragma once

struct Workbench;

// The style room's editors of the tag under the caret: the font tag and the page body.
void installStyleTagEditors(Workbench& wb);
