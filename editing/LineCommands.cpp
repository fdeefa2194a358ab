#include "editing/LineCommands.h"

#include "core/CommandNames.h"
#include "editing/CommentToggle.h"
#include "editing/LineEdits.h"
#include "kit/Commands.h"
#include "kit/EditorBehaviour.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"

#include <QKeyEvent>
#include <algorithm>
#include <memory>

namespace {

using Sci = QsciScintillaBase;

// How far back the kind of text at the caret is read from (a SCRIPT or STYLE element that
// opens further back reads as HTML), and how far ahead the end of a comment is looked for.
constexpr long LookBehind = 128 * 1024;
constexpr long LookAhead = 128 * 1024;

long lineOf(const QsciScintilla* e, long position)
{
    return e->SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
}

long lineStart(const QsciScintilla* e, long line)
{
    if (line >= e->SendScintilla(Sci::SCI_GETLINECOUNT))
        return e->SendScintilla(Sci::SCI_GETLENGTH);
    return e->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
}

// The bytes of [from, to), copied: the edits change the text they were read from.
QByteArray bytes(const QsciScintilla* e, long from, long to)
{
    if (to <= from)
        return {};
    const auto* data = reinterpret_cast<const char*>(
        e->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
    return data ? QByteArray(data, to - from) : QByteArray();
}

// The lines the selection touches: from the start of the first to past the line end of the
// last. A selection that ends at the start of a line leaves that line out.
struct LineSpan {
    long start = 0;
    long end = 0;
};

LineSpan selectedLines(const QsciScintilla* e)
{
    const long from = e->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long to = e->SendScintilla(Sci::SCI_GETSELECTIONEND);
    const long first = lineOf(e, from);
    long last = lineOf(e, to);
    if (last > first && to == lineStart(e, last))
        --last;
    return {lineStart(e, first), lineStart(e, last + 1)};
}

bool spansLines(const QsciScintilla* e)
{
    return lineOf(e, e->SendScintilla(Sci::SCI_GETSELECTIONSTART)) !=
        lineOf(e, e->SendScintilla(Sci::SCI_GETSELECTIONEND));
}

// Makes `edits` (placed from `base`) from the last back, as one undo step; the selection keeps
// its text and grows over what was put at its ends, a caret alone keeps its character.
void applyEdits(QsciScintilla* e, long base, const QList<TextEdit>& edits)
{
    if (edits.isEmpty())
        return;
    const long anchor = e->SendScintilla(Sci::SCI_GETANCHOR) - base;
    const long caret = e->SendScintilla(Sci::SCI_GETCURRENTPOS) - base;
    {
        UndoGroup undo(e);
        for (auto it = edits.crbegin(); it != edits.crend(); ++it)
            ReplaceRange(e, base + long(it->at), base + long(it->at + it->removed), it->inserted);
    }
    const auto map = [&edits](long position, bool isUpperEnd) {
        return long(MapThroughEdits(edits, position, isUpperEnd));
    };
    const bool empty = anchor == caret;
    const long newAnchor = map(anchor, empty || anchor > caret);
    const long newCaret = map(caret, empty || caret > anchor);
    e->SendScintilla(Sci::SCI_SETSEL, base + newAnchor, base + newCaret);
}

void shiftLines(QsciScintilla* e, bool deeper)
{
    const LineSpan span = selectedLines(e);
    const int width = e->indentationWidth() > 0 ? e->indentationWidth() : e->tabWidth();
    const QByteArray unit = e->indentationsUseTabs() ? QByteArray("\t") : QByteArray(width, ' ');
    applyEdits(e, span.start, IndentEdits(bytes(e, span.start, span.end), deeper, unit, width));
}

void toggleComment(QsciScintilla* e)
{
    const long from = e->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long to = e->SendScintilla(Sci::SCI_GETSELECTIONEND);
    const long caret = e->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long length = e->SendScintilla(Sci::SCI_GETLENGTH);
    const LineSpan span = selectedLines(e);
    const long windowStart = std::max(0L, span.start - LookBehind);
    const long windowEnd = std::max(span.end, std::min(length, caret + LookAhead));
    const QByteArray text = bytes(e, windowStart, windowEnd);

    // A caret inside a comment takes the comment away, wherever its markers are.
    if (from == to) {
        const CommentScan scan = ScanCommentContext(text, caret - windowStart);
        if (scan.openComment >= 0) {
            const qsizetype end = CommentEnd(text, scan.openComment, scan.context);
            if (end >= 0) {
                applyEdits(e, windowStart,
                           RemoveComment(text, scan.openComment, end, scan.context));
                return;
            }
        }
    }
    const bool wholeLines = from == to || spansLines(e);
    long probe = from;
    if (wholeLines) {
        // The kind of text where the lines' first character stands.
        probe = span.start;
        const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (probe < span.end && isSpace(text.at(qsizetype(probe - windowStart))))
            ++probe;
    }
    const CommentContext context = ScanCommentContext(text, probe - windowStart).context;
    if (wholeLines || context == CommentContext::Script) {
        const QByteArrayView lines = QByteArrayView(text).sliced(span.start - windowStart,
                                                                 span.end - span.start);
        applyEdits(e, span.start, ToggleLineComments(lines, context));
        return;
    }
    const QByteArrayView range = QByteArrayView(text).sliced(from - windowStart, to - from);
    applyEdits(e, from, ToggleRangeComment(range, context));
}

// Tab on a selection of lines indents them, Shift+Tab always unindents: one undo step each,
// the indentation the author typed otherwise kept. A plain Tab still types a tab.
class LineIndentKeys final : public EditorBehaviour {
public:
    explicit LineIndentKeys(QsciScintilla& editor)
        : editor_(editor)
    {
    }
    bool keyPress(QKeyEvent& event) override
    {
        const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
        const bool tab = event.key() == Qt::Key_Tab && mods == Qt::NoModifier;
        const bool backTab = (event.key() == Qt::Key_Backtab && mods == Qt::ShiftModifier) ||
            (event.key() == Qt::Key_Tab && mods == Qt::ShiftModifier);
        if (!tab && !backTab)
            return false;
        // A block or several selections stay the component's.
        if (editor_.SendScintilla(Sci::SCI_GETSELECTIONS) != 1 ||
            editor_.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE) != 0)
            return false;
        if (tab && !spansLines(&editor_))
            return false;
        shiftLines(&editor_, tab);
        return true;
    }

private:
    QsciScintilla& editor_;
};

}  // namespace

void installLineCommands(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(Cmd::ToggleComment, [&wb] { toggleComment(&wb.editor); });
    c.setHandler(Cmd::IndentLines, [&wb] { shiftLines(&wb.editor, true); });
    c.setHandler(Cmd::UnindentLines, [&wb] { shiftLines(&wb.editor, false); });
    wb.editor.addBehaviour(std::make_unique<LineIndentKeys>(wb.editor));
}
