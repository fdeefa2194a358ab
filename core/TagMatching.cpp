#include "core/TagMatching.h"

#include "core/TagTokens.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <vector>

namespace {

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u':';
}

bool markupAt(QByteArrayView kinds, qsizetype i)
{
    return i >= kinds.size() || kinds[i] != SkippedChar;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool oneOf(QStringView name, std::initializer_list<const char*> list)
{
    for (const char* n : list) {
        if (name.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Marks from `from` to the index after `end` (or the text's end) as skipped.
qsizetype skipUntil(QStringView text, QByteArray& kinds, qsizetype from, QStringView end)
{
    const qsizetype at = text.indexOf(end, from, Qt::CaseInsensitive);
    const qsizetype stop = at < 0 ? text.size() : at + end.size();
    for (qsizetype i = from; i < stop; ++i)
        kinds[i] = SkippedChar;
    return stop;
}

// Marks the quoted values of the tag [lt, end) as skipped, quotes included, read as TagEnd
// reads them: after this the tag's ">" is the first of the markup after its "<".
void markQuotes(QStringView text, QByteArray& kinds, qsizetype lt, qsizetype end)
{
    TagReader reader;
    for (qsizetype i = lt + 1; i < end - 1; ++i) {
        const bool wasInValue = reader.inValue();
        reader.read(text[i]);
        if (wasInValue || reader.inValue())
            kinds[i] = SkippedChar;
    }
}

QString tagName(QStringView text, qsizetype from)
{
    qsizetype p = from;
    while (p < text.size() && isNameChar(text[p]))
        ++p;
    return text.mid(from, p - from).toString();
}

// Where the name of the tag whose "<" is at `lt` starts; -1 when that "<" starts no tag
// whatever follows (not markup, its tag never ends, no name after it).
qsizetype tagNameStart(QStringView text, QByteArrayView kinds, qsizetype lt)
{
    if (lt < 0 || lt + 1 >= text.size() || text[lt] != u'<' || !markupAt(kinds, lt) ||
        (lt < kinds.size() && kinds[lt] == UnclosedChar))
        return -1;
    const qsizetype nameFrom = text[lt + 1] == u'/' ? lt + 2 : lt + 1;
    return nameFrom < text.size() && isNameStart(text[nameFrom]) ? nameFrom : -1;
}

// The tag from the "<" at `lt` to `end` (after its ">").
TagSpan spanOf(QStringView text, qsizetype lt, qsizetype nameFrom, qsizetype end)
{
    TagSpan tag;
    tag.start = lt;
    tag.end = end;
    tag.endTag = nameFrom == lt + 2;
    tag.name = tagName(text, nameFrom);
    tag.selfClosing = !tag.endTag && end - lt >= 3 && text[end - 2] == u'/';
    return tag;
}

// The first ">" of the markup after `from`, -1 when there is none.
qsizetype nextMarkupGt(QStringView text, QByteArrayView kinds, qsizetype from)
{
    for (qsizetype gt = text.indexOf(u'>', from + 1); gt >= 0; gt = text.indexOf(u'>', gt + 1)) {
        if (markupAt(kinds, gt))
            return gt;
    }
    return -1;
}

}  // namespace

QByteArray ClassifyMarkup(QStringView text)
{
    QByteArray kinds(text.size(), MarkupChar);
    const TagEnds ends(text);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0 || lt + 1 >= text.size())
            break;
        if (text.mid(lt, 4) == u"<!--") {
            i = skipUntil(text, kinds, lt, u"-->");
            continue;
        }
        if (text[lt + 1] == u'!' || text[lt + 1] == u'?') {
            i = skipUntil(text, kinds, lt, u">");
            continue;
        }
        const qsizetype nameFrom = tagNameStart(text, kinds, lt);
        const qsizetype end = nameFrom < 0 ? -1 : ends.at(lt);
        if (end < 0) {
            if (nameFrom >= 0)
                kinds[lt] = UnclosedChar;
            i = lt + 1;
            continue;
        }
        const TagSpan tag = spanOf(text, lt, nameFrom, end);
        markQuotes(text, kinds, tag.start, tag.end);
        i = tag.end;
        if (!tag.endTag && !tag.selfClosing && oneOf(tag.name, {"SCRIPT", "STYLE"})) {
            const QString close = QStringLiteral("</") + tag.name;
            const qsizetype at = text.indexOf(close, i, Qt::CaseInsensitive);
            const qsizetype stop = at < 0 ? text.size() : at;
            for (qsizetype k = i; k < stop; ++k)
                kinds[k] = SkippedChar;
            i = stop;
        }
    }
    return kinds;
}

bool IsVoidElement(QStringView name)
{
    return oneOf(
        name,
        {"IMG", "BR", "HR", "INPUT", "META", "LINK", "AREA", "BASE", "COL", "FRAME", "PARAM"});
}

bool HasOptionalEnd(QStringView name)
{
    return oneOf(name,
                 {"P", "LI", "DT", "DD", "TR", "TD", "TH", "OPTION", "THEAD", "TBODY", "TFOOT",
                  "COLGROUP", "HTML", "HEAD", "BODY"});
}

TagSpan TagStartingAt(QStringView text, QByteArrayView kinds, qsizetype lt)
{
    const qsizetype nameFrom = tagNameStart(text, kinds, lt);
    const qsizetype gt = nameFrom < 0 ? -1 : nextMarkupGt(text, kinds, lt);
    return gt < 0 ? TagSpan() : spanOf(text, lt, nameFrom, gt + 1);
}

TagSpan NextTag(QStringView text, QByteArrayView kinds, qsizetype from)
{
    // The first "<" that can start a tag does, unless no ">" of the markup follows: then no
    // later one can either.
    for (qsizetype lt = text.indexOf(u'<', from); lt >= 0; lt = text.indexOf(u'<', lt + 1)) {
        if (tagNameStart(text, kinds, lt) >= 0)
            return TagStartingAt(text, kinds, lt);
    }
    return {};
}

TagSpan PreviousTag(QStringView text, QByteArrayView kinds, qsizetype to)
{
    // One pass back: a ">" of the markup ends a tag when a "<" that starts one lies between it
    // and the ">" of the markup before it. Reading forward, the first such "<" is the tag's
    // start and any later one falls inside it, so the backward walk meets the same tags as the
    // forward one: the earliest "<" of that stretch is taken.
    qsizetype gt = -1;
    qsizetype lt = -1;
    qsizetype nameFrom = -1;
    for (qsizetype i = std::min(to, text.size()) - 1; i >= 0; --i) {
        if (!markupAt(kinds, i))
            continue;
        if (text[i] == u'>') {
            if (lt >= 0)
                break;
            gt = i;
        } else if (text[i] == u'<' && gt >= 0) {
            const qsizetype from = tagNameStart(text, kinds, i);
            if (from >= 0) {
                lt = i;
                nameFrom = from;
            }
        }
    }
    return lt < 0 ? TagSpan() : spanOf(text, lt, nameFrom, gt + 1);
}

TagSpan TagAtCaret(QStringView text, QByteArrayView kinds, qsizetype caret)
{
    // Inside: the last markup "<" before the caret with no markup ">" in between.
    for (qsizetype i = caret - 1; i >= 0; --i) {
        if (!markupAt(kinds, i))
            continue;
        if (text[i] == u'>')
            break;
        if (text[i] == u'<') {
            const TagSpan tag = TagStartingAt(text, kinds, i);
            if (tag.isValid() && tag.contains(caret))
                return tag;
            break;
        }
    }
    if (caret > 0 && text.size() >= caret && text[caret - 1] == u'>') {
        const TagSpan before = PreviousTag(text, kinds, caret);
        if (before.isValid() && before.end == caret)
            return before;
    }
    return TagStartingAt(text, kinds, caret);
}

TagSpan MatchingTag(QStringView text, QByteArrayView kinds, const TagSpan& tag)
{
    // An end tag of a void element closes nothing, whatever start tags of its name precede it.
    if (!tag.isValid() || tag.selfClosing || IsVoidElement(tag.name))
        return {};
    int depth = 1;
    TagSpan t = tag;
    while (true) {
        t = tag.endTag ? PreviousTag(text, kinds, t.start) : NextTag(text, kinds, t.end);
        if (!t.isValid())
            return {};
        if (t.selfClosing || !sameName(t.name, tag.name))
            continue;
        depth += t.endTag == tag.endTag ? 1 : -1;
        if (depth == 0)
            return t;
    }
}

TagSpan EnclosingStartTag(QStringView text, QByteArrayView kinds, qsizetype caret,
                          const QStringList& names)
{
    // End tags met on the way back, innermost last, and where each name was met: a start tag
    // closes the innermost end tag of its name and every one met after it.
    std::vector<QString> closed;
    QHash<QString, std::vector<size_t>> metAt;  // by upper-case name; stale places are dropped
    const auto innermost = [&](const QString& name) -> qsizetype {
        auto found = metAt.find(name);
        if (found == metAt.end())
            return -1;
        std::vector<size_t>& places = *found;
        while (!places.empty() && (places.back() >= closed.size() || closed[places.back()] != name))
            places.pop_back();
        return places.empty() ? -1 : qsizetype(places.back());
    };
    for (TagSpan t = PreviousTag(text, kinds, caret); t.isValid();
         t = PreviousTag(text, kinds, t.start)) {
        const QString name = t.name.toUpper();
        if (t.endTag) {
            metAt[name].push_back(closed.size());
            closed.push_back(name);
            continue;
        }
        if (t.selfClosing || IsVoidElement(t.name))
            continue;
        const qsizetype at = innermost(name);
        if (at >= 0) {
            closed.resize(size_t(at));
            continue;
        }
        if (!names.isEmpty() && !names.contains(name))
            continue;
        return t;
    }
    return {};
}

ElementSpan EnclosingElement(QStringView text, QByteArrayView kinds, qsizetype caret,
                             const QStringList& names)
{
    const TagSpan start = EnclosingStartTag(text, kinds, caret, names);
    return {start, MatchingTag(text, kinds, start)};
}

TagPartners::TagPartners(QStringView text, QByteArrayView kinds)
{
    // Per name, the start tags still open, innermost last: an end tag closes the innermost
    // one, which is what counting the nesting from each start tag finds. A start tag can also
    // begin inside another tag (`<x<b>`): it ends with that tag, is not one of the tags that
    // NextTag walks, and counting from its end finds the end tag of the start tag innermost
    // there, or, with none open, the next end tag of its name that closes nothing.
    std::vector<std::vector<qsizetype>> groups;  // start tags that share an end tag
    QHash<QString, std::vector<size_t>> open;    // by upper-case name: groups, innermost last
    QHash<QString, size_t> waiting;              // by name: the group for an end tag that
                                                 // closes nothing
    const auto close = [&](size_t group, const TagSpan& endTag) {
        for (qsizetype start : groups[group])
            endTags_.insert(start, endTag);
        groups[group].clear();
    };
    const auto join = [&](const QString& name, qsizetype start) {
        auto stack = open.find(name);
        if (stack != open.end() && !stack->empty()) {
            groups[stack->back()].push_back(start);
            return;
        }
        if (!waiting.contains(name)) {
            waiting.insert(name, groups.size());
            groups.emplace_back();
        }
        groups[waiting.value(name)].push_back(start);
    };
    for (TagSpan t = NextTag(text, kinds, 0); t.isValid(); t = NextTag(text, kinds, t.end)) {
        if (t.selfClosing)
            continue;
        const QString name = t.name.toUpper();
        if (t.endTag) {
            auto stack = open.find(name);
            if (stack != open.end() && !stack->empty()) {
                close(stack->back(), t);
                stack->pop_back();
            } else if (waiting.contains(name)) {
                close(waiting.take(name), t);
            }
        } else if (!IsVoidElement(t.name)) {
            open[name].push_back(groups.size());
            groups.push_back({t.start});
        }
        // Start tags that begin inside this one end with it.
        for (qsizetype lt = text.indexOf(u'<', t.start + 1); lt >= 0 && lt < t.end;
             lt = text.indexOf(u'<', lt + 1)) {
            const qsizetype nameFrom = tagNameStart(text, kinds, lt);
            if (nameFrom < 0 || nameFrom == lt + 2)
                continue;
            const QString innerName = tagName(text, nameFrom);
            if (!IsVoidElement(innerName))
                join(innerName.toUpper(), lt);
        }
    }
}

TagSpan TagPartners::endTagOf(const TagSpan& startTag) const
{
    return endTags_.value(startTag.start);
}

ElementSpan ElementAtCaret(QStringView text, QByteArrayView kinds, qsizetype caret,
                           const QStringList& names)
{
    const TagSpan tag = TagAtCaret(text, kinds, caret);
    if (tag.isValid() && (names.isEmpty() || names.contains(tag.name.toUpper()))) {
        const TagSpan partner = MatchingTag(text, kinds, tag);
        if (!tag.endTag)
            return {tag, partner};
        if (partner.isValid())
            return {partner, tag};
    }
    const qsizetype from = tag.isValid() && tag.start < caret ? tag.start : caret;
    return EnclosingElement(text, kinds, from, names);
}

QString AutoCloseName(QStringView text, QByteArrayView kinds, qsizetype caret)
{
    qsizetype lt = caret - 1;
    while (lt >= 0 && !(markupAt(kinds, lt) && (text[lt] == u'<' || text[lt] == u'>')))
        --lt;
    if (lt < 0 || text[lt] != u'<' || lt + 1 >= caret || !isNameStart(text[lt + 1]))
        return {};
    // The ">" goes at the caret: a name that goes on after it is cut there.
    const QString name = tagName(text.left(caret), lt + 1);
    if (IsVoidElement(name) || text[caret - 1] == u'/')
        return {};
    // The ">" must end the tag, not fall inside a quoted value.
    const TagTokens typed = TokenizeTag(text.mid(lt, caret - lt));
    for (const TagAttribute& a : typed.attributes) {
        if (!a.closed)
            return {};
    }
    const QString end = QStringLiteral("</") + name + u'>';
    if (text.mid(caret).startsWith(end, Qt::CaseInsensitive))
        return {};
    return name;
}

QString EndTagCompletion(QStringView text, QByteArrayView kinds, qsizetype caret)
{
    if (caret < 1 || text[caret - 1] != u'<' || !markupAt(kinds, caret - 1))
        return {};
    return EnclosingElement(text, kinds, caret - 1).startTag.name;
}
