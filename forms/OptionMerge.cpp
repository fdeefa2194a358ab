/*
 * Puts the selection list dialog's edits back into a SELECT's original content, one option at a
 * time. optionSpans finds each OPTION by its tags. MergeOptionLines pairs the spans of the
 * content, of the dialog's lines before editing and of its lines on OK by index, and keeps
 * unchanged options byte for byte. It merges changed start tags, replaces changed texts, and
 * appends added options.
 */
#include "forms/OptionMerge.h"

#include "core/TagMatching.h"
#include "core/TagMerge.h"

#include <QList>
#include <algorithm>

namespace {

// One OPTION: its start tag, its text, and its end tag when it has one.
struct OptionSpan {
    qsizetype start = 0;    // the "<" of the start tag
    qsizetype tagEnd = 0;   // after the start tag's ">"
    qsizetype textEnd = 0;  // where the text stops: the end tag, or the blanks before the next
    qsizetype end = 0;      // after the end tag, or textEnd
    bool closed = false;
};

qsizetype trimmedEnd(QStringView text, qsizetype from, qsizetype to)
{
    while (to > from && text[to - 1].isSpace())
        --to;
    return to;
}

QList<OptionSpan> optionSpans(QStringView content)
{
    const QByteArray kinds = ClassifyMarkup(content);
    QList<OptionSpan> spans;
    bool open = false;
    // Ends the open option's text at the last non-blank before `at`, so the line breaks between
    // options stay in the gap rather than in the text.
    const auto closeAt = [&](qsizetype at) {
        if (open)
            spans.last().textEnd = spans.last().end = trimmedEnd(content, spans.last().tagEnd, at);
        open = false;
    };
    for (TagSpan t = NextTag(content, kinds, 0); t.isValid(); t = NextTag(content, kinds, t.end)) {
        if (t.name.compare(u"OPTION", Qt::CaseInsensitive) != 0)
            continue;
        if (!t.endTag) {
            // A start tag closes any option still open: "<OPTION>a <OPTION>b" gives two unclosed
            // spans with the texts "a" and "b".
            closeAt(t.start);
            spans.append({t.start, t.end, t.end, t.end, false});
            open = true;
        } else if (open) {
            OptionSpan& o = spans.last();
            o.textEnd = t.start;
            o.end = t.end;
            o.closed = true;
            open = false;
        }
    }
    closeAt(content.size());
    return spans;
}

QStringView piece(QStringView text, const OptionSpan& o)
{
    return text.mid(o.start, o.end - o.start);
}

QStringView startTag(QStringView text, const OptionSpan& o)
{
    return text.mid(o.start, o.tagEnd - o.start);
}

QStringView optionText(QStringView text, const OptionSpan& o)
{
    return text.mid(o.tagEnd, o.textEnd - o.tagEnd).trimmed();
}

// The blanks and line breaks in front of the last option: what an added one gets.
QStringView separatorBeforeLast(QStringView content, const QList<OptionSpan>& options)
{
    // Searches back no further than the previous option's end, or the start of the content when
    // there is one option. For example, "<OPTION>a\r\n   <OPTION>b" gives "\r\n   ".
    const qsizetype from = options.size() > 1 ? options[options.size() - 2].end : 0;
    const qsizetype to = options.last().start;
    qsizetype blanks = to;
    while (blanks > from && content[blanks - 1].isSpace())
        --blanks;
    return content.mid(blanks, to - blanks);
}

}  // namespace

QString MergeOptionLines(QStringView content, QStringView before, QStringView after)
{
    if (before == after)
        return content.toString();
    const QList<OptionSpan> have = optionSpans(content);
    const QList<OptionSpan> was = optionSpans(before);
    const QList<OptionSpan> now = optionSpans(after);
    // Spans are paired by index, so the content must hold as many options as the dialog read from
    // it; otherwise the dialog's text is taken whole.
    if (have.isEmpty() || have.size() != was.size())
        return after.toString();
    QString out = content.left(have.first().start).toString();
    // Options removed in the dialog fall past `kept` and are left out together with the gaps in
    // front of them; the tail after the content's last option is still appended.
    const qsizetype kept = std::min(have.size(), now.size());
    for (qsizetype i = 0; i < kept; ++i) {
        if (i > 0)
            out += content.mid(have[i - 1].end, have[i].start - have[i - 1].end);
        const OptionSpan& o = have[i];
        if (piece(before, was[i]) == piece(after, now[i])) {
            out += piece(content, o);
            continue;
        }
        out += MergeTag(startTag(content, o), startTag(before, was[i]), startTag(after, now[i]));
        if (optionText(before, was[i]) == optionText(after, now[i])) {
            // With the same text, everything after the start tag is kept: text, blanks and end
            // tag. Otherwise only the part from textEnd on is kept.
            out += content.mid(o.tagEnd, o.end - o.tagEnd);
        } else {
            out += optionText(after, now[i]);
            out += content.mid(o.textEnd, o.end - o.textEnd);
        }
    }
    const QStringView separator = separatorBeforeLast(content, have);
    for (qsizetype i = have.size(); i < now.size(); ++i) {
        out += separator;
        out += piece(after, now[i]);
        // The dialog's lines carry no end tag, so an added option gets one when the content's last
        // option had one.
        if (have.last().closed)
            out += QStringLiteral("</OPTION>");
    }
    out += content.mid(have.last().end);
    return out;
}
