#include "editing/CommentToggle.h"

#include <QByteArray>

namespace {

struct Markers {
    QByteArrayView open;
    QByteArrayView close;
};

Markers markersOf(CommentContext context)
{
    if (context == CommentContext::Style)
        return {"/*", "*/"};
    return {"<!--", "-->"};
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSpace(char c)
{
    return isBlank(c) || c == '\r' || c == '\n' || c == '\f';
}

char lower(char c)
{
    // ASCII-only lowering: bytes outside A to Z, UTF-8 sequences included, are left unchanged.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether `text` at `at` holds `word` in any case (`word` in lower case).
bool matchesAt(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // Only the text side is lowered, so `word` must already be in lower case.
        if (lower(text[at + i]) != word[i])
            return false;
    }
    return true;
}

// After a tag name: a blank, "/", ">" or the end.
bool endsTagName(QByteArrayView text, qsizetype at)
{
    // The end of the text also ends a name, so a "<script" cut off by the scan position still
    // counts.
    return at >= text.size() || isSpace(text[at]) || text[at] == '/' || text[at] == '>';
}

// The next "<name" or "</name" (`tag` is "<name" or "</name") from `from` before `to`, as a tag
// name, or -1.
qsizetype findTag(QByteArrayView text, qsizetype from, qsizetype to, QByteArrayView tag)
{
    for (qsizetype at = from; at < to; ++at) {
        at = text.indexOf('<', at);
        if (at < 0 || at >= to)
            return -1;
        // endsTagName rules out longer names such as "<scripts" or "<styled".
        if (matchesAt(text, at, tag) && endsTagName(text, at + tag.size()))
            return at;
    }
    return -1;
}

// The range of `text` from its first character that is not a blank (line ends included) to
// just past its last.
std::pair<qsizetype, qsizetype> trimmed(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isSpace(text[from]))
        ++from;
    while (to > from && isSpace(text[to - 1]))
        --to;
    return {from, to};
}

bool isComment(QByteArrayView text, const Markers& m)
{
    return text.size() >= m.open.size() + m.close.size() && text.startsWith(m.open) &&
        text.endsWith(m.close);
}

// The edits that take the markers away from the comment `text[from, to)`.
QList<TextEdit> unwrap(QByteArrayView text, qsizetype from, qsizetype to, const Markers& m)
{
    qsizetype inner = from + m.open.size();
    qsizetype innerEnd = to - m.close.size();
    // One blank on each side is taken away, matching the one wrap adds. For "<!-- x -->", the
    // edits remove [0,5) and [6,10), leaving "x".
    if (inner < innerEnd && text[inner] == ' ')
        ++inner;
    if (innerEnd > inner && text[innerEnd - 1] == ' ')
        --innerEnd;
    return {{from, inner - from, {}}, {innerEnd, to - innerEnd, {}}};
}

QList<TextEdit> wrap(qsizetype from, qsizetype to, const Markers& m)
{
    // Both insertions are placed by positions in the original text; the text between them is
    // untouched.
    return {{from, 0, m.open.toByteArray() + ' '}, {to, 0, ' ' + m.close.toByteArray()}};
}

// Each line of `lines` without its line end.
QList<std::pair<qsizetype, qsizetype>> lineRanges(QByteArrayView lines)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    for (const qsizetype start : LineStarts(lines)) {
        qsizetype end = start;
        // A line stops at "\r" or "\n", so with "\r\n" line ends the "\r" is not part of the line.
        while (end < lines.size() && lines[end] != '\r' && lines[end] != '\n')
            ++end;
        ranges.append({start, end});
    }
    return ranges;
}

QList<TextEdit> toggleScriptLines(QByteArrayView lines)
{
    const QByteArrayView slashes("//");
    QList<qsizetype> starts;  // the first character of each line that is not blank
    bool allCommented = true;
    for (const auto& [start, end] : lineRanges(lines)) {
        qsizetype at = start;
        while (at < end && isBlank(lines[at]))
            ++at;
        // Blank lines are neither checked nor edited.
        if (at == end)
            continue;
        starts.append(at);
        allCommented = allCommented && lines.sliced(at, end - at).startsWith(slashes);
    }
    QList<TextEdit> edits;
    for (const qsizetype at : std::as_const(starts)) {
        if (!allCommented) {
            // The prefix goes before the first non-blank character, so indentation stays as it
            // was.
            edits.append({at, 0, QByteArray("// ")});
            continue;
        }
        const qsizetype after = at + slashes.size();
        // One blank after the slashes is removed with them, matching the "// " added above.
        const bool blank = after < lines.size() && lines[after] == ' ';
        edits.append({at, slashes.size() + (blank ? 1 : 0), {}});
    }
    return edits;
}

}  // namespace

// Scans only the text before `position`. Closed HTML comments and closed script or style elements
// are skipped whole. An open comment gives its context and the position of its opening marker.
// Script content, or style content outside a comment, gives its context with -1. Anything else
// gives the default result.
CommentScan ScanCommentContext(QByteArrayView text, qsizetype position)
{
    const QByteArrayView t = text.first(qMin(position, text.size()));
    const qsizetype n = t.size();
    qsizetype at = 0;
    while (at < n) {
        at = t.indexOf('<', at);
        if (at < 0)
            return {};
        // "<!--" is checked before the element names.
        if (t.sliced(at).startsWith("<!--")) {
            const qsizetype end = CommentEnd(t, at, CommentContext::Html);
            if (end < 0)
                return {CommentContext::Html, at};
            at = end;
            continue;
        }
        for (const CommentContext kind : {CommentContext::Script, CommentContext::Style}) {
            const QByteArrayView name = kind == CommentContext::Script ? "script" : "style";
            if (!matchesAt(t, at + 1, name) || !endsTagName(t, at + 1 + name.size()))
                continue;
            const qsizetype tagEnd = t.indexOf('>', at);
            // A position inside the start tag is not a comment context.
            if (tagEnd < 0)
                return {};  // inside the start tag
            const QByteArray endTag = "</" + name.toByteArray();
            const qsizetype content = tagEnd + 1;
            const qsizetype close = findTag(t, content, n, endTag);
            if (close >= 0) {
                // The scan resumes at the end tag, and the step below moves it past that tag's
                // "<".
                at = close;
                break;
            }
            // Unclosed script content returns at once; block comments are not looked for inside
            // it.
            if (kind == CommentContext::Script)
                return {kind, -1};
            // In STYLE content: is a comment open?
            qsizetype from = content;
            while (true) {
                // Closed style comments are passed over one after another until one is found open
                // or none remain.
                const qsizetype open = t.indexOf("/*", from);
                if (open < 0)
                    return {kind, -1};
                const qsizetype end = CommentEnd(t, open, kind);
                if (end < 0)
                    return {kind, open};
                from = end;
            }
        }
        // With no match, or after a skipped element, the scan moves past the "<".
        if (at < n && t[at] == '<')
            ++at;
    }
    return {};
}

qsizetype CommentEnd(QByteArrayView text, qsizetype open, CommentContext context)
{
    if (context == CommentContext::Script)
        return -1;
    const Markers m = markersOf(context);
    // "<!-->" and "<!--->" are whole comments to a browser.
    const qsizetype from = context == CommentContext::Html ? open + 2 : open + m.open.size();
    const qsizetype close = text.indexOf(m.close, from);
    if (close < 0)
        return -1;
    if (context == CommentContext::Style) {
        const qsizetype endTag = findTag(text, from, close, "</style");
        if (endTag >= 0)
            return -1;
    }
    return close + m.close.size();
}

QList<TextEdit> ToggleLineComments(QByteArrayView lines, CommentContext context)
{
    if (context == CommentContext::Script)
        return toggleScriptLines(lines);
    const Markers m = markersOf(context);
    QList<std::pair<qsizetype, qsizetype>> comments;
    bool eachIsComment = true;
    // The loop stops at the first non-blank line that is not a comment, since the range toggle
    // then takes over.
    for (const auto& [start, end] : lineRanges(lines)) {
        const auto [from, to] = trimmed(lines.sliced(start, end - start));
        if (from == to)
            continue;
        comments.append({start + from, start + to});
        if (!isComment(lines.sliced(start + from, to - from), m)) {
            eachIsComment = false;
            break;
        }
    }
    // Only blank lines: nothing to do.
    if (comments.isEmpty())
        return {};
    if (eachIsComment) {
        QList<TextEdit> edits;
        // Each line comment is unwrapped on its own.
        for (const auto& [from, to] : std::as_const(comments))
            edits += unwrap(lines, from, to, m);
        return edits;
    }
    // A mixed selection is toggled as one range: if the trimmed range is a single comment spanning
    // lines it is unwrapped, otherwise all of it is wrapped.
    return ToggleRangeComment(lines, context);
}

QList<TextEdit> ToggleRangeComment(QByteArrayView range, CommentContext context)
{
    const Markers m = markersOf(context);
    const auto [from, to] = trimmed(range);
    if (from == to)
        return {};
    // For "  <!-- a -->  ", trimming gives [2,12), which is a comment, so its markers are removed.
    if (isComment(range.sliced(from, to - from), m))
        return unwrap(range, from, to, m);
    return wrap(from, to, m);
}

QList<TextEdit> RemoveComment(QByteArrayView text, qsizetype open, qsizetype end,
                              CommentContext context)
{
    // `open` and `end` bound the comment, markers included; `end` is such as CommentEnd returns.
    return unwrap(text, open, end, markersOf(context));
}
