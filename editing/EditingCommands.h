#pragma once

struct Workbench;
class QsciScintilla;

// The HTML toolbar commands, their popup menus and the Edit menu.
void installEditingRoom(Workbench& wb);

// Cut and copy through the clipboard. With nothing selected they only give the text box the
// focus and the clipboard keeps what it holds.
void TagliaTxt(QsciScintilla* editor);
void CopiaTxt(QsciScintilla* editor);
// The clipboard text replaces the selection; an empty clipboard removes the selected text.
void IncollaTxt(QsciScintilla* editor);
