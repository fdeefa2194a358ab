#pragma once

class EditorFrm;

// The HTML toolbar commands, their popup menus and the Edit menu.
void installEditingCommands(EditorFrm& frm);
