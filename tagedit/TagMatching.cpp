/*
 * Finds HTML tags in text and pairs start tags with end tags. ClassifyMarkup marks each character
 * as markup or skipped. Comments, declarations, quoted attribute values and SCRIPT and STYLE
 * bodies are skipped. Every other function takes that array and ignores a "<" or ">" not marked as
 * markup, so the array must come from the same text. TagStartingAt reads one tag. NextTag and
 * PreviousTag step through tags, MatchingTag pairs them by depth, and EnclosingElement and
 * ElementAtCaret find the element at a caret. AutoCloseName and EndTagCompletion decide what to
 * insert while typing.
 */
#include "tagedit/TagMatching.h"

#include "tagedit/TagTokens.h"

#include <QList>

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
    // An index past the array's end counts as markup, so text beyond a shorter array is read as
    // markup.
    return i >= kinds.size() || kinds[i] == MarkupChar;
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
    // Matched ignoring case; with no terminator everything to the text's end is skipped. "<!-- x
    // -->" is skipped whole and the index after its ">" is returned.
    const qsizetype at = text.indexOf(end, from, Qt::CaseInsensitive);
    const qsizetype stop = at < 0 ? text.size() : at + end.size();
    for (qsizetype i = from; i < stop; ++i)
        kinds[i] = SkippedChar;
    return stop;
}

// Marks the quoted values of the tag [lt, end) as skipped.
void markQuotes(QStringView text, QByteArray& kinds, qsizetype lt, qsizetype end)
{
    const TagTokens tokens = TokenizeTag(text.mid(lt, end - lt));
    // Offsets are rebuilt by adding each token's length from the tag's start. A quoted value is
    // skipped from after its equals sign to the attribute's end; unquoted values stay markup.
    qsizetype p = lt + tokens.open.size();
    for (const TagAttribute& a : tokens.attributes) {
        const qsizetype valueFrom = p + a.leading.size() + a.name.size() + a.equals.size();
        p += a.text().size();
        if (!a.quote.isNull())
            for (qsizetype i = valueFrom; i < p; ++i)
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

}  // namespace

QByteArray ClassifyMarkup(QStringView text)
{
    // Everything starts as markup; only the ranges found below are turned to skipped.
    QByteArray kinds(text.size(), MarkupChar);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0 || lt + 1 >= text.size())
            break;
        // Comments are checked before other "<!" forms because they end at "-->", not at the first
        // ">".
        if (text.mid(lt, 4) == u"<!--") {
            i = skipUntil(text, kinds, lt, u"-->");
            continue;
        }
        if (text[lt + 1] == u'!' || text[lt + 1] == u'?') {
            i = skipUntil(text, kinds, lt, u">");
            continue;
        }
        // The tag is read against the marks made so far, so a "<" inside an earlier skipped range
        // never starts one.
        const TagSpan tag = TagStartingAt(text, kinds, lt);
        if (!tag.isValid()) {
            // A "<" that starts no tag, as in "a < b", is stepped over one character at a time.
            i = lt + 1;
            continue;
        }
        markQuotes(text, kinds, tag.start, tag.end);
        i = tag.end;
        // A SCRIPT or STYLE body is skipped up to "</" and its name, ignoring case, or to the
        // text's end. The end tag itself stays markup and is read by the next pass.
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
    if (lt < 0 || lt + 1 >= text.size() || text[lt] != u'<' || !markupAt(kinds, lt))
        return {};
    TagSpan tag;
    qsizetype nameFrom = lt + 1;
    tag.endTag = text[nameFrom] == u'/';
    if (tag.endTag)
        ++nameFrom;
    if (nameFrom >= text.size() || !isNameStart(text[nameFrom]))
        return {};
    const qsizetype end = TagEnd(text, lt);
    if (end < 0)
        return {};
    tag.start = lt;
    tag.end = end;
    tag.name = tagName(text, nameFrom);
    // end is one past the ">", so "<br/>" is self-closing; an end tag never is.
    tag.selfClosing = !tag.endTag && end - lt >= 3 && text[end - 2] == u'/';
    return tag;
}

TagSpan NextTag(QStringView text, QByteArrayView kinds, qsizetype from)
{
    for (qsizetype lt = text.indexOf(u'<', from); lt >= 0; lt = text.indexOf(u'<', lt + 1)) {
        const TagSpan tag = TagStartingAt(text, kinds, lt);
        if (tag.isValid())
            return tag;
    }
    return {};
}

TagSpan PreviousTag(QStringView text, QByteArrayView kinds, qsizetype to)
{
    qsizetype gt = to - 1;
    while (gt >= 0) {
        // Only a markup ">" can end a tag. The nearest markup "<" before it must start a tag that
        // ends exactly there; otherwise the search goes on before that ">".
        gt = text.lastIndexOf(u'>', gt);
        if (gt < 0)
            return {};
        if (markupAt(kinds, gt)) {
            qsizetype lt = gt - 1;
            while (lt >= 0 && !(text[lt] == u'<' && markupAt(kinds, lt)))
                --lt;
            const TagSpan tag = TagStartingAt(text, kinds, lt);
            if (tag.isValid() && tag.end == gt + 1)
                return tag;
        }
        --gt;
    }
    return {};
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
    if (!tag.isValid() || tag.selfClosing || (!tag.endTag && IsVoidElement(tag.name)))
        return {};
    int depth = 1;
    TagSpan t = tag;
    while (true) {
        // An end tag searches backwards and a start tag forwards. Same-name tags of the same kind
        // deepen, and the opposite kind lessens. From the first <b> in "<b><b></b></b>", depth
        // goes 2, 1, 0 and the last </b> is returned.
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

ElementSpan EnclosingElement(QStringView text, QByteArrayView kinds, qsizetype caret,
                             const QStringList& names)
{
    QList<QString> closed;  // end tags met on the way back, innermost last
    for (TagSpan t = PreviousTag(text, kinds, caret); t.isValid();
         t = PreviousTag(text, kinds, t.start)) {
        if (t.endTag) {
            closed.append(t.name);
            continue;
        }
        if (t.selfClosing || IsVoidElement(t.name))
            continue;
        // Searching from the end takes the most recent same-name end tag. resize then drops it and
        // any end tags met after it, which belong to elements that already opened and closed.
        const qsizetype at = [&] {
            for (qsizetype i = closed.size() - 1; i >= 0; --i) {
                if (sameName(closed[i], t.name))
                    return i;
            }
            return qsizetype(-1);
        }();
        if (at >= 0) {
            closed.resize(at);
            continue;
        }
        // Names must be given in upper case; an open element outside them is passed and the walk
        // goes on outward.
        if (!names.isEmpty() && !names.contains(t.name.toUpper()))
            continue;
        return {t, MatchingTag(text, kinds, t)};
    }
    return {};
}

ElementSpan ElementAtCaret(QStringView text, QByteArrayView kinds, qsizetype caret,
                           const QStringList& names)
{
    const TagSpan tag = TagAtCaret(text, kinds, caret);
    if (tag.isValid() && (names.isEmpty() || names.contains(tag.name.toUpper()))) {
        const TagSpan partner = MatchingTag(text, kinds, tag);
        // A start tag is returned even without a partner, but an end tag only with its start tag.
        if (!tag.endTag)
            return {tag, partner};
        if (partner.isValid())
            return {partner, tag};
    }
    // Starting at the tag's own start keeps the tag under the caret out of the enclosing search.
    const qsizetype from = tag.isValid() && tag.start < caret ? tag.start : caret;
    return EnclosingElement(text, kinds, from, names);
}

QString AutoCloseName(QStringView text, QByteArrayView kinds, qsizetype caret)
{
    qsizetype lt = caret - 1;
    // From the caret back to the nearest markup "<" or ">": it must be a "<" followed by a letter,
    // so the text before the caret is an unfinished start tag. "<em" gives "em".
    while (lt >= 0 && !(markupAt(kinds, lt) && (text[lt] == u'<' || text[lt] == u'>')))
        --lt;
    if (lt < 0 || text[lt] != u'<' || lt + 1 >= caret || !isNameStart(text[lt + 1]))
        return {};
    const QString name = tagName(text, lt + 1);
    // Void elements and a tag already ending in "/" need no end tag.
    if (IsVoidElement(name) || text[caret - 1] == u'/')
        return {};
    // The ">" must end the tag, not fall inside a quoted value.
    const TagTokens typed = TokenizeTag(text.mid(lt, caret - lt));
    for (const TagAttribute& a : typed.attributes) {
        if (!a.closed)
            return {};
    }
    const QString end = QStringLiteral("</") + name + u'>';
    // No name is given when the same end tag already follows the caret.
    if (text.mid(caret).startsWith(end, Qt::CaseInsensitive))
        return {};
    return name;
}

QString EndTagCompletion(QStringView text, QByteArrayView kinds, qsizetype caret)
{
    if (caret < 1 || text[caret - 1] != u'<' || !markupAt(kinds, caret - 1))
        return {};
    // The search starts before the "<" just typed so that it is not taken as a tag; with no open
    // element the name is empty.
    return EnclosingElement(text, kinds, caret - 1).startTag.name;
}
