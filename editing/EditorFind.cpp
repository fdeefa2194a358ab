#include "editing/EditorFind.h"

#include "editing/FoldedText.h"
#include "kit/EditorOps.h"

#include <Qsci/qsciscintilla.h>
#include <QThread>
#include <algorithm>
#include <memory>
#include <optional>

namespace EditorFind {

namespace {

using S = QsciScintilla;

qint64 send(QsciScintilla* e, unsigned int message, qint64 w = 0, qint64 l = 0)
{
    return e->SendScintilla(message, static_cast<unsigned long>(w), static_cast<long>(l));
}

qint64 length(QsciScintilla* e)
{
    return send(e, S::SCI_GETLENGTH);
}

// The component searches from the target's start towards its end: backwards when the start
// lies after the end.
ByteMatch searchTarget(QsciScintilla* e, const Query& q, qint64 start, qint64 end)
{
    send(e, S::SCI_SETSEARCHFLAGS, q.flags);
    send(e, S::SCI_SETTARGETSTART, start);
    send(e, S::SCI_SETTARGETEND, end);
    const qint64 found = e->SendScintilla(
        S::SCI_SEARCHINTARGET, static_cast<unsigned long>(q.bytes.size()), q.bytes.constData());
    if (found < 0)
        return {};
    return {found, send(e, S::SCI_GETTARGETEND)};
}

bool acceptable(QsciScintilla* e, const Query& q, const ByteMatch& m)
{
    return !q.wordCheck || send(e, S::SCI_ISRANGEWORD, m.start, m.end) != 0;
}

// A position on a character boundary at or near `p`.
qint64 boundary(QsciScintilla* e, qint64 p)
{
    const qint64 len = length(e);
    if (p <= 0 || p >= len)
        return std::clamp<qint64>(p, 0, len);
    return send(e, S::SCI_POSITIONBEFORE, send(e, S::SCI_POSITIONAFTER, p));
}

qint64 lineStart(QsciScintilla* e, qint64 line)
{
    return line >= send(e, S::SCI_GETLINECOUNT) ? length(e)
                                                : send(e, S::SCI_POSITIONFROMLINE, line);
}

ByteMatch findForward(QsciScintilla* e, const Query& q, qint64 from, qint64 to, qint64 limit)
{
    // A plain match that starts before `to` may end up to its length - 1 bytes past it.
    const qint64 reach = q.regex ? 0 : q.bytes.size() - 1;
    for (qint64 at = from; at < to;) {
        const ByteMatch m = searchTarget(e, q, at, std::max(at, std::min(to + reach, limit)));
        // At the very end of the range only an empty match can start: "^" on a last, empty line.
        if (!m.found() || m.start > to || (m.start == to && to < limit))
            return {};
        if (acceptable(e, q, m))
            return m;
        at = send(e, S::SCI_POSITIONAFTER, m.start);
    }
    return {};
}

ByteMatch findBackward(QsciScintilla* e, const Query& q, qint64 from, qint64 to, qint64 limit)
{
    const qint64 reach = q.regex ? 0 : q.bytes.size() - 1;
    qint64 end = std::min(from + reach, limit);
    while (end > to) {
        const ByteMatch m = searchTarget(e, q, end, to);
        if (!m.found())
            return {};
        if (m.start < from && acceptable(e, q, m))
            return m;
        // The next try must find a match that starts before this one.
        if (!q.regex)
            end = m.start + reach;
        else
            end = m.start < end ? m.start : send(e, S::SCI_POSITIONBEFORE, end);
    }
    return {};
}

// The text of [start, end) as the editor holds it, without a copy.
QByteArrayView bytesOf(QsciScintilla* e, qint64 start, qint64 end)
{
    const auto* data = reinterpret_cast<const char*>(
        send(e, S::SCI_GETRANGEPOINTER, start, end - start));
    return data ? QByteArrayView(data, end - start) : QByteArrayView();
}

// The piece of text the last folded search decoded: the searches of one slice all read it.
struct FoldedPiece {
    qint64 start = -1;
    qint64 end = -1;
    std::optional<FoldedText> text;

    const FoldedText& over(QsciScintilla* e, qint64 from, qint64 to)
    {
        if (!text || from < start || to > end) {
            text.emplace(bytesOf(e, from, to));
            start = from;
            end = to;
        }
        return *text;
    }
};

ByteMatch findFolded(QsciScintilla* e, const Query& q, qint64 from, qint64 to, qint64 limit,
                     FoldedPiece& piece)
{
    // A match's case may take more bytes than the pattern's.
    const qint64 reach = 2 * q.bytes.size();
    if (from < to) {
        const FoldedText& text = piece.over(e, from, boundary(e, std::min(to + reach, limit)));
        for (qint64 at = from;;) {
            const ByteMatch m = text.next(q.text, at - piece.start);
            const ByteMatch found{piece.start + m.start, piece.start + m.end};
            if (!m.found() || found.start >= to)
                return {};
            if (acceptable(e, q, found))
                return found;
            at = found.start + 1;
        }
    }
    const FoldedText& text = piece.over(e, to, boundary(e, std::min(from + reach, limit)));
    for (qint64 before = from;;) {
        const ByteMatch m = text.previous(q.text, before - piece.start);
        const ByteMatch found{piece.start + m.start, piece.start + m.end};
        if (!m.found() || found.end > limit)
            return {};
        if (acceptable(e, q, found))
            return found;
        before = found.start;
    }
}

// Where a slice of a regular expression's search ends: at a line start, so that no match is
// cut, unless the line is longer than a piece; then at the next multiple of a piece from the
// line's start, so that a long line is always cut at the same places.
qint64 regexSliceEnd(QsciScintilla* e, qint64 pos, qint64 bytes, bool backward)
{
    const qint64 len = length(e);
    const qint64 step = std::min(bytes, RegexPieceBytes);
    if (!backward) {
        if (pos + step >= len)
            return len;
        const qint64 start = lineStart(e, send(e, S::SCI_LINEFROMPOSITION, pos + step));
        if (start > pos)
            return start;
        const qint64 line = send(e, S::SCI_LINEFROMPOSITION, pos);
        const qint64 own = lineStart(e, line);
        const qint64 cut = own + ((pos - own) / RegexPieceBytes + 1) * RegexPieceBytes;
        return std::min(boundary(e, cut), lineStart(e, line + 1));
    }
    if (pos - step <= 0)
        return 0;
    const qint64 start = lineStart(e, send(e, S::SCI_LINEFROMPOSITION, pos - step) + 1);
    if (start < pos)
        return start;
    const qint64 own = lineStart(e, send(e, S::SCI_LINEFROMPOSITION, pos - 1));
    return boundary(e, own + (pos - 1 - own) / RegexPieceBytes * RegexPieceBytes);
}

// Runs `work` on a thread with a large stack while this one waits: the editor component's
// regular expressions recurse for every character a repetition takes in, a few kilobytes each,
// and a long line would overflow the stack of the window's thread. The thread only reads.
void onLargeStack(const std::function<void()>& work)
{
    constexpr uint LargeStack = 512u * 1024 * 1024;
    bool ran = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        work();
        ran = true;
    }));
    thread->setStackSize(LargeStack);
    thread->start();
    thread->wait();
    if (!ran)  // no thread could be made: better slow than not at all
        work();
}

}  // namespace

Query makeQuery(const QString& pattern, const FindOptions& options)
{
    Query q;
    q.bytes = pattern.toUtf8();
    q.regex = options.regex;
    // The component folds the case of ASCII letters only. A plain pattern with other letters
    // is searched here; in a regular expression they are given as both cases.
    const bool foldWide = !options.matchCase && HasWideCasedLetter(pattern);
    if (foldWide && !options.regex) {
        q.folded = true;
        q.text = pattern;
        q.wordCheck = options.wholeWord;
        return q;
    }
    if (foldWide)
        q.bytes = CaseFoldedPattern(pattern, true).toUtf8();
    if (options.matchCase)
        q.flags |= S::SCFIND_MATCHCASE;
    if (q.regex)
        q.flags |= S::SCFIND_REGEXP | S::SCFIND_CXX11REGEX;
    else if (options.wholeWord)
        q.flags |= S::SCFIND_WHOLEWORD;
    q.wordCheck = q.regex && options.wholeWord;
    return q;
}

ByteMatch find(QsciScintilla* editor, const Query& query, qint64 from, qint64 to, qint64 limit)
{
    if (query.isEmpty() || from == to)
        return {};
    if (query.folded) {
        FoldedPiece piece;
        return findFolded(editor, query, from, to, limit, piece);
    }
    return from < to ? findForward(editor, query, from, to, limit)
                     : findBackward(editor, query, from, to, limit);
}

bool isMatch(QsciScintilla* editor, const Query& query, qint64 start, qint64 end)
{
    if (query.isEmpty() || (query.regex && end - start > RegexPieceBytes))
        return false;
    ByteMatch m;
    if (query.folded) {
        const ByteMatch in = FoldedText(bytesOf(editor, start, end)).next(query.text, 0);
        m = {start + in.start, start + in.end};
    } else if (query.regex) {
        onLargeStack([&] { m = searchTarget(editor, query, start, end); });
    } else {
        m = searchTarget(editor, query, start, end);
    }
    return m.start == start && m.end == end && acceptable(editor, query, m);
}

SearchScan::Source scanSource(QsciScintilla* editor, const Query& query, qint64 limit)
{
    SearchScan::Source source;
    auto piece = std::make_shared<FoldedPiece>();  // the scan stops when the text changes
    source.find = [editor, query, limit, piece](qint64 from, qint64 to) {
        if (query.folded && !query.isEmpty() && from != to)
            return findFolded(editor, query, from, to, limit, *piece);
        return find(editor, query, from, to, limit);
    };
    source.sliceEnd = [editor, query](qint64 pos, qint64 bytes, bool backward) {
        if (query.regex)
            return regexSliceEnd(editor, pos, bytes, backward);
        // A folded search decodes its slice: slices stay small.
        const qint64 step = query.folded ? std::min(bytes, RegexPieceBytes) : bytes;
        return boundary(editor, backward ? pos - step : pos + step);
    };
    source.nextChar = [editor](qint64 pos) {
        return std::max(pos + 1, qint64(send(editor, S::SCI_POSITIONAFTER, pos)));
    };
    return source;
}

bool runScan(SearchScan& scan, const Query& query, qint64 budgetMs)
{
    if (!query.regex)
        return scan.run(budgetMs);
    bool ended = false;
    onLargeStack([&] { ended = scan.run(budgetMs); });
    return ended;
}

std::pair<qint64, qint64> visibleRange(QsciScintilla* editor)
{
    // A screenful of very long lines is marked only around what is drawn.
    constexpr qint64 Most = 256 * 1024;
    constexpr qint64 Slack = 2048;
    const qint64 firstVisible = send(editor, S::SCI_GETFIRSTVISIBLELINE);
    const qint64 onScreen = send(editor, S::SCI_LINESONSCREEN);
    const qint64 firstLine = send(editor, S::SCI_DOCLINEFROMVISIBLE, firstVisible);
    const qint64 lastLine = send(editor, S::SCI_DOCLINEFROMVISIBLE, firstVisible + onScreen + 1);
    qint64 from = send(editor, S::SCI_POSITIONFROMLINE, firstLine);
    qint64 to = send(editor, S::SCI_GETLINEENDPOSITION, lastLine);
    if (to - from > Most) {
        const QWidget* view = editor->viewport();
        from = std::max(from, send(editor, S::SCI_POSITIONFROMPOINT, 0, 0) - Slack);
        to = std::min(
            to, send(editor, S::SCI_POSITIONFROMPOINT, view->width(), view->height()) + Slack);
        to = std::max(from, std::min(to, from + Most));
    }
    return {boundary(editor, from), boundary(editor, to)};
}

std::pair<qint64, qint64> scope(QsciScintilla* editor)
{
    const qint64 len = length(editor);
    const bool atStart = send(editor, S::SCI_INDICATORVALUEAT, ScopeIndicator, 0) != 0;
    const qint64 start = atStart ? 0 : send(editor, S::SCI_INDICATOREND, ScopeIndicator, 0);
    if ((!atStart && start <= 0) || start >= len)
        return {0, 0};
    return {start, send(editor, S::SCI_INDICATOREND, ScopeIndicator, start)};
}

void setScope(QsciScintilla* editor, qint64 from, qint64 to)
{
    clearScope(editor);
    FillIndicator(editor, ScopeIndicator, from, to - from);
}

void clearScope(QsciScintilla* editor)
{
    ClearIndicator(editor, ScopeIndicator, 0, length(editor));
}

QStringList matchGroups(QsciScintilla* editor, const ByteMatch& match, const QList<int>& groups)
{
    QStringList texts(10);
    for (const int g : groups) {
        QByteArray bytes;
        if (g == 0) {
            const auto* data = reinterpret_cast<const char*>(
                send(editor, S::SCI_GETRANGEPOINTER, match.start, match.end - match.start));
            bytes = QByteArray(data, match.end - match.start);
        } else {
            const qint64 size = editor->SendScintilla(S::SCI_GETTAG, static_cast<unsigned long>(g),
                                                      static_cast<void*>(nullptr));
            bytes.resize(size + 1);
            editor->SendScintilla(S::SCI_GETTAG, static_cast<unsigned long>(g),
                                  static_cast<void*>(bytes.data()));
            bytes.truncate(size);
        }
        texts[g] = QString::fromUtf8(bytes);
    }
    return texts;
}

void prepareIndicators(QsciScintilla* editor)
{
    send(editor, S::SCI_INDICSETSTYLE, MarkIndicator, S::INDIC_ROUNDBOX);
    editor->SendScintilla(S::SCI_INDICSETFORE, MarkIndicator, QColor(0xFF, 0xB0, 0x00));
    send(editor, S::SCI_INDICSETALPHA, MarkIndicator, 110);
    send(editor, S::SCI_INDICSETOUTLINEALPHA, MarkIndicator, 200);
    send(editor, S::SCI_INDICSETUNDER, MarkIndicator, 1);
    send(editor, S::SCI_INDICSETSTYLE, ScopeIndicator, S::INDIC_STRAIGHTBOX);
    editor->SendScintilla(S::SCI_INDICSETFORE, ScopeIndicator, QColor(0x40, 0x80, 0xC0));
    send(editor, S::SCI_INDICSETALPHA, ScopeIndicator, 70);
    send(editor, S::SCI_INDICSETOUTLINEALPHA, ScopeIndicator, 0);
    send(editor, S::SCI_INDICSETUNDER, ScopeIndicator, 1);
}

}  // namespace EditorFind
