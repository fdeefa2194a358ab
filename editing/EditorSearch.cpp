/*
 * A plain, case-sensitive search over the editor's own text, used by findNext and markVisible.
 * Both go through searchRange, which sets the search flags and target range on the editor before
 * each search. findNext moves the selection to the next match, going round the text once.
 * markVisible marks every match on the visible lines with an indicator, except the one at the
 * selection's start.
 */
#include "editing/EditorSearch.h"

#include "kit/EditorOps.h"

#include <Qsci/qsciscintilla.h>

namespace EditorSearch {

namespace {

// The search compares bytes, so the needle must be in the document's encoding: UTF-8 when the
// editor holds UTF-8, Latin-1 otherwise.
QByteArray encoded(const QsciScintilla* editor, const QString& text)
{
    return editor->isUtf8() ? text.toUtf8() : text.toLatin1();
}

// The first occurrence in [from, to) as [start, end); start is -1 when there is none.
std::pair<long, long> searchRange(QsciScintilla* editor, const QByteArray& needle, long from,
                                  long to)
{
    // The flags are set before every search because they stay on the editor between searches.
    editor->SendScintilla(QsciScintilla::SCI_SETSEARCHFLAGS, QsciScintilla::SCFIND_MATCHCASE);
    editor->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, from, to);
    const long start = editor->SendScintilla(QsciScintilla::SCI_SEARCHINTARGET,
                                             static_cast<unsigned long>(needle.size()),
                                             needle.constData());
    if (start < 0)
        return {-1, -1};
    return {start, editor->SendScintilla(QsciScintilla::SCI_GETTARGETEND)};
}

}  // namespace

bool findNext(QsciScintilla* editor, const QString& needle)
{
    const QByteArray bytes = encoded(editor, needle);
    if (bytes.isEmpty())
        return false;
    const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const long after = editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    // Searching from the selection's end skips the match that is already selected.
    auto found = searchRange(editor, bytes, after, length);
    if (found.first < 0)  // once round from the start, up to a match that ends past `after`
        found = searchRange(editor, bytes, 0, std::min(length, after + long(bytes.size()) - 1));
    if (found.first < 0)
        return false;
    editor->SendScintilla(QsciScintilla::SCI_SETSEL, found.first, found.second);
    editor->SendScintilla(QsciScintilla::SCI_SCROLLRANGE, found.first, found.second);
    return true;
}

void clearMarks(QsciScintilla* editor)
{
    ClearIndicator(editor, Indicator, 0, editor->SendScintilla(QsciScintilla::SCI_GETLENGTH));
}

void markVisible(QsciScintilla* editor, const QString& needle)
{
    // Old marks are cleared over the whole text first, so an empty needle just removes them.
    clearMarks(editor);
    const QByteArray bytes = encoded(editor, needle);
    if (bytes.isEmpty())
        return;
    editor->SendScintilla(QsciScintilla::SCI_INDICSETSTYLE, Indicator,
                          QsciScintilla::INDIC_ROUNDBOX);
    editor->SendScintilla(QsciScintilla::SCI_INDICSETFORE, Indicator, QColor(0xFF, 0xA0, 0x00));
    editor->SendScintilla(QsciScintilla::SCI_INDICSETALPHA, Indicator, 90L);
    editor->SendScintilla(QsciScintilla::SCI_INDICSETUNDER, Indicator, 1L);

    const long firstVisible = editor->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
    const long firstLine = editor->SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE,
                                                 firstVisible);
    // Adding the number of lines on screen to the first visible line reaches one line past the
    // last fully shown one, so a partly shown last line is searched too.
    const long lastLine = editor->SendScintilla(
        QsciScintilla::SCI_DOCLINEFROMVISIBLE,
        firstVisible + editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
    const long end = editor->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, lastLine);
    const long selStart = editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    long from = editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine);
    while (from < end) {
        const auto found = searchRange(editor, bytes, from, end);
        if (found.first < 0)
            break;
        // A match that starts at the selection's start gets no mark, so the selected match shows
        // only the selection.
        if (found.first != selStart)
            FillIndicator(editor, Indicator, found.first, found.second - found.first);
        // Going on from the match's end keeps marks from overlapping; the needle is never empty
        // here, so each search moves `from` forward and the loop ends.
        from = found.second;
    }
}

}  // namespace EditorSearch
