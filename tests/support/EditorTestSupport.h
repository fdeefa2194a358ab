/*
 * Turns the character counts that tests use into the editor's byte positions and back, so
 * selections and caret checks stay right for multi-byte text.
 */
#pragma once

#include "kit/EditorText.h"

// Selects [from, from + length) in characters.
inline void SelectChars(EditorText& e, int from, int length)
{
    const long start = e.positionFromLineIndex(0, 0);
    const long a = e.SendScintilla(QsciScintilla::SCI_POSITIONRELATIVE, start, long(from));
    // Relative to a, so length counts characters from the selection start.
    const long b = e.SendScintilla(QsciScintilla::SCI_POSITIONRELATIVE, a, long(length));
    e.SendScintilla(QsciScintilla::SCI_SETSEL, a, b);
}

// Caret position in characters.
inline int CaretChars(EditorText& e)
{
    const long pos = e.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    return int(e.SendScintilla(QsciScintilla::SCI_COUNTCHARACTERS, 0L, pos));
}
