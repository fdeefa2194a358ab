#pragma once

#include <QList>

class QsciScintilla;

// How the document editor shows the page, without touching its text: the fold margin and
// folding, bookmarks in their margin, zoom, and what it draws of blanks, line ends and
// indentation. Bookmarks and folds are the component's own, so they move with the lines.

// The margins after the line numbers (margin 0) and the assistants' marks (margin 1), the
// fold margin next to the text; and the marker of a bookmark.
inline constexpr int BookmarkMargin = 2;
inline constexpr int FoldMargin = 3;
inline constexpr int BookmarkMarker = 1;

// Shows or hides the fold margin; hiding it unfolds every fold first, so that no line stays
// out of sight. The fold levels come from the HTML colouring, so they cost nothing extra.
void ShowFolding(QsciScintilla* editor, bool on);
bool FoldingShown(const QsciScintilla* editor);
// Folds every element, comment and script at every depth; the caret goes to the start of the
// line it is folded into. Colours the whole page first, because the folds come from colouring.
void FoldAll(QsciScintilla* editor);
// Unfolds every fold; needs no colouring.
void UnfoldAll(QsciScintilla* editor);
// Keeps the caret where it can be seen: a command that puts it into a folded line (a search,
// a jump) has the folds around it opened, and a fold closed over it from the margin takes it
// to the fold's first line. Called once per editor.
void UnfoldWhereTheCaretGoes(QsciScintilla* editor);

// The bookmark margin and marker; a click in the margin puts or takes a bookmark on its line.
void ShowBookmarkMargin(QsciScintilla* editor);
void ToggleBookmark(QsciScintilla* editor, long line);
// Puts or takes the bookmark of the caret's line.
void ToggleBookmarkAtCaret(QsciScintilla* editor);
// Moves the caret to the start of the next (or previous) line with a bookmark, from the end
// (or start) of the page again when there is none further; unfolds what hides it. False when
// the page has no bookmark.
bool GoToNextBookmark(QsciScintilla* editor);
bool GoToPreviousBookmark(QsciScintilla* editor);
void ClearBookmarks(QsciScintilla* editor);
QList<long> BookmarkLines(const QsciScintilla* editor);

// The component's zoom: points added to every font of the page (negative: taken away). The
// chosen editor font stays as it is.
inline constexpr int SmallestZoom = -10;
inline constexpr int LargestZoom = 20;
int Zoom(const QsciScintilla* editor);
void SetZoom(QsciScintilla* editor, int points);

void SetWrapLines(QsciScintilla* editor, bool on);
void SetShowWhitespace(QsciScintilla* editor, bool on);
void SetShowLineEnds(QsciScintilla* editor, bool on);
void SetIndentGuides(QsciScintilla* editor, bool on);
