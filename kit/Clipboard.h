#pragma once

class QsciScintilla;

// Cut and copy through the clipboard. With nothing selected they only give the text box the
// focus and the clipboard keeps what it holds.
void CutToClipboard(QsciScintilla* editor);
void CopyToClipboard(QsciScintilla* editor);
// The clipboard text replaces the selection; an empty clipboard removes the selected text.
void PasteFromClipboard(QsciScintilla* editor);
