#include "kit/EditorView.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

const QColor MarginPaper(0xF0, 0xF0, 0xF0);

long lineCount(const QsciScintilla* editor)
{
    return editor->SendScintilla(Sci::SCI_GETLINECOUNT);
}

long caretLine(const QsciScintilla* editor)
{
    return editor->SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                 editor->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

bool isHeader(const QsciScintilla* editor, long line)
{
    return (editor->SendScintilla(Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG) != 0;
}

bool isVisible(const QsciScintilla* editor, long line)
{
    return editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, line) != 0;
}

void goToLine(QsciScintilla* editor, long line)
{
    editor->SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, line);
    editor->SendScintilla(Sci::SCI_GOTOLINE, line);
}

constexpr unsigned long BookmarkMask = 1UL << BookmarkMarker;

}  // namespace

void ShowFolding(QsciScintilla* editor, bool on)
{
    if (!on) {
        UnfoldAll(editor);
        editor->setFolding(QsciScintilla::NoFoldStyle, FoldMargin);
        return;
    }
    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, FoldMargin);
    editor->setFoldMarginColors(MarginPaper, MarginPaper);
    // The symbols in the margin's grey, the open ones a shade darker than the lines.
    for (int marker = int(Sci::SC_MARKNUM_FOLDEREND); marker <= int(Sci::SC_MARKNUM_FOLDEROPEN);
         ++marker) {
        editor->setMarkerForegroundColor(Qt::white, marker);
        editor->setMarkerBackgroundColor(QColor(0x80, 0x80, 0x80), marker);
    }
}

bool FoldingShown(const QsciScintilla* editor)
{
    return editor->folding() != QsciScintilla::NoFoldStyle;
}

void FoldAll(QsciScintilla* editor)
{
    // The component folds the outermost folds in one pass (colouring the page for their
    // levels); the folds inside them are marked folded too, so that each opens one level.
    editor->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    editor->SendScintilla(Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_CONTRACT);
    const long lines = lineCount(editor);
    for (long line = 0; line < lines; ++line) {
        if (!isHeader(editor, line) || !editor->SendScintilla(Sci::SCI_GETFOLDEXPANDED, line))
            continue;
        // A fold the component left open because its level is not the outermost: fold it.
        if (isVisible(editor, line) && line + 1 < lines && isVisible(editor, line + 1))
            editor->SendScintilla(Sci::SCI_FOLDLINE, line, Sci::SC_FOLDACTION_CONTRACT);
        else
            editor->SendScintilla(Sci::SCI_SETFOLDEXPANDED, line, 0L);
    }
    // The caret goes where it can be seen: the line its own line is folded into.
    const long line = caretLine(editor);
    if (!isVisible(editor, line)) {
        const long shown = editor->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, line);
        const long into = editor->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                                std::max(0L, shown - 1));
        editor->SendScintilla(Sci::SCI_GOTOLINE, into);
    }
}

void UnfoldAll(QsciScintilla* editor)
{
    const long lines = lineCount(editor);
    editor->SendScintilla(Sci::SCI_SHOWLINES, 0L, lines - 1);
    for (long line = editor->SendScintilla(Sci::SCI_CONTRACTEDFOLDNEXT, 0L); line >= 0;
         line = editor->SendScintilla(Sci::SCI_CONTRACTEDFOLDNEXT, line + 1))
        editor->SendScintilla(Sci::SCI_SETFOLDEXPANDED, line, 1L);
}

void UnfoldWhereTheCaretGoes(QsciScintilla* editor)
{
    // A fold closed from the margin over the caret takes the caret to its first line, so that
    // what is typed next is not typed out of sight. (The component's own way to open folds
    // for typing goes through every line that a change removes: too dear for a whole page.)
    QObject::connect(editor, &QsciScintillaBase::SCN_MARGINCLICK, editor,
                     [editor](int position, int, int margin) {
                         if (margin == FoldMargin && !isVisible(editor, caretLine(editor)))
                             editor->SendScintilla(
                                 Sci::SCI_GOTOLINE,
                                 editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, position));
                     });
    QObject::connect(editor, &QsciScintillaBase::SCN_UPDATEUI, editor, [editor](int updated) {
        if (!(updated & Sci::SC_UPDATE_SELECTION) || isVisible(editor, caretLine(editor)))
            return;
        // Outside the notice, which can come while the editor paints.
        QMetaObject::invokeMethod(
            editor,
            [editor] {
                editor->SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, caretLine(editor));
            },
            Qt::QueuedConnection);
    });
}

void ShowBookmarkMargin(QsciScintilla* editor)
{
    editor->markerDefine(QsciScintilla::Bookmark, BookmarkMarker);
    editor->setMarkerBackgroundColor(QColor(0x1E, 0x5A, 0xC8), BookmarkMarker);
    editor->setMarkerForegroundColor(QColor(0x10, 0x30, 0x70), BookmarkMarker);
    editor->setMarginType(BookmarkMargin, QsciScintilla::SymbolMargin);
    editor->setMarginMarkerMask(BookmarkMargin, int(BookmarkMask));
    editor->setMarginWidth(BookmarkMargin, 14);
    editor->setMarginSensitivity(BookmarkMargin, true);
    QObject::connect(editor, &QsciScintilla::marginClicked, editor,
                     [editor](int margin, int line, Qt::KeyboardModifiers) {
                         if (margin == BookmarkMargin)
                             ToggleBookmark(editor, line);
                     });
}

void ToggleBookmark(QsciScintilla* editor, long line)
{
    if (editor->SendScintilla(Sci::SCI_MARKERGET, line) & BookmarkMask)
        editor->SendScintilla(Sci::SCI_MARKERDELETE, line, BookmarkMarker);
    else
        editor->SendScintilla(Sci::SCI_MARKERADD, line, BookmarkMarker);
}

void ToggleBookmarkAtCaret(QsciScintilla* editor)
{
    ToggleBookmark(editor, caretLine(editor));
}

bool GoToNextBookmark(QsciScintilla* editor)
{
    long line = editor->SendScintilla(Sci::SCI_MARKERNEXT, caretLine(editor) + 1, BookmarkMask);
    if (line < 0)
        line = editor->SendScintilla(Sci::SCI_MARKERNEXT, 0L, BookmarkMask);
    if (line < 0)
        return false;
    goToLine(editor, line);
    return true;
}

bool GoToPreviousBookmark(QsciScintilla* editor)
{
    long line = -1;
    if (const long from = caretLine(editor) - 1; from >= 0)
        line = editor->SendScintilla(Sci::SCI_MARKERPREVIOUS, from, BookmarkMask);
    if (line < 0)
        line = editor->SendScintilla(Sci::SCI_MARKERPREVIOUS, lineCount(editor) - 1, BookmarkMask);
    if (line < 0)
        return false;
    goToLine(editor, line);
    return true;
}

void ClearBookmarks(QsciScintilla* editor)
{
    editor->SendScintilla(Sci::SCI_MARKERDELETEALL, BookmarkMarker);
}

QList<long> BookmarkLines(const QsciScintilla* editor)
{
    QList<long> lines;
    for (long line = editor->SendScintilla(Sci::SCI_MARKERNEXT, 0L, BookmarkMask); line >= 0;
         line = editor->SendScintilla(Sci::SCI_MARKERNEXT, line + 1, BookmarkMask))
        lines.append(line);
    return lines;
}

int Zoom(const QsciScintilla* editor)
{
    return int(editor->SendScintilla(Sci::SCI_GETZOOM));
}

void SetZoom(QsciScintilla* editor, int points)
{
    editor->SendScintilla(Sci::SCI_SETZOOM, long(std::clamp(points, SmallestZoom, LargestZoom)));
}

void SetWrapLines(QsciScintilla* editor, bool on)
{
    editor->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // Wrapping, the component would keep a layout of every line of the page and go through all
    // of them at each change (most of a key on a 10 MB page); not wrapping, it would keep the
    // caret's line only and lay out every other line on screen again at each drawing. The
    // lines on screen are what is worth keeping.
    editor->SendScintilla(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
}

void SetShowWhitespace(QsciScintilla* editor, bool on)
{
    editor->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
}

void SetShowLineEnds(QsciScintilla* editor, bool on)
{
    editor->setEolVisibility(on);
}

void SetIndentGuides(QsciScintilla* editor, bool on)
{
    // Guides through blank lines too, as far as the indentation around them goes.
    editor->SendScintilla(Sci::SCI_SETINDENTATIONGUIDES,
                          on ? long(Sci::SC_IV_LOOKBOTH) : long(Sci::SC_IV_NONE));
}
