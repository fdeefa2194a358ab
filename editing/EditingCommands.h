#pragma once

struct Workbench;
class QsciScintilla;

// The HTML toolbar commands, their popup menus and the Edit menu.
void installEditingRoom(Workbench& wb);

// Cut and copy through the clipboard. With nothing selected they only give the text box the
// focus and the clipboard keeps what it holds.
void CutText(QsciScintilla* editor);
void CopyText(QsciScintilla* editor);
// The clipboard text replaces the selection; an empty clipboard removes the selected text.
void PasteText(QsciScintilla* editor);
