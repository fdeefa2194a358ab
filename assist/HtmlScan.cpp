/*
 * Scans HTML text for tags without building a tree. ScanHtml jumps from one '<' to the next and
 * skips comments. It calls ReadHtmlTag for each tag, which reads the name and each attribute
 * through readAttribute. Only the offset and length of each value in the text are kept. After a
 * SCRIPT start tag the scan jumps to the next "</script"; after a STYLE start tag it hands the
 * span up to "</style" to onStyle first.
 */
#include "assist/HtmlScan.h"

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

void skipSpaces(QStringView text, qsizetype& i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
}

// Reads one attribute at `i` (a name character) into `out`; `i` ends after it.
void readAttribute(QStringView text, qsizetype& i, HtmlAttribute& out)
{
    const qsizetype n = text.size();
    const qsizetype nameStart = i;
    while (i < n && isNameChar(text[i]))
        ++i;
    out.name = text.mid(nameStart, i - nameStart).toString().toLower();
    out.valueStart = i;
    out.valueLength = 0;
    // Spaces before '=' are skipped on the copy j, so when no '=' follows, i stays at the name's
    // end and a bare attribute such as "checked" keeps valueLength 0.
    qsizetype j = i;
    skipSpaces(text, j);
    if (j >= n || text[j] != u'=')
        return;
    ++j;
    skipSpaces(text, j);
    if (j < n && (text[j] == u'"' || text[j] == u'\'')) {
        // A quote with no partner runs the value to the end: in `a="x` the quote is at 2, end
        // becomes 4, valueStart 3, valueLength 1, and i is clamped to 4.
        qsizetype end = text.indexOf(text[j], j + 1);
        if (end < 0)
            end = n;
        out.valueStart = j + 1;
        out.valueLength = end - j - 1;
        i = qMin(n, end + 1);
        return;
    }
    out.valueStart = j;
    while (j < n && !text[j].isSpace() && text[j] != u'>')
        ++j;
    out.valueLength = j - out.valueStart;
    i = j;
}

}  // namespace

qsizetype ReadHtmlTag(QStringView text, qsizetype lt, HtmlTag& tag)
{
    const qsizetype n = text.size();
    qsizetype i = lt + 1;
    const qsizetype nameStart = i;
    // The '/' of an end tag stays in the name, giving "/p" for "</p>".
    if (i < n && text[i] == u'/')
        ++i;
    while (i < n && isNameChar(text[i]))
        ++i;
    tag.name = text.mid(nameStart, i - nameStart).toString().toLower();
    tag.attributes.clear();
    // Characters that start no name, such as '/', quotes or a stray '=', are stepped over one at a
    // time.
    while (i < n && text[i] != u'>') {
        if (!isNameChar(text[i])) {
            ++i;
            continue;
        }
        HtmlAttribute a;
        readAttribute(text, i, a);
        tag.attributes.append(a);
    }
    // Clamped so that a tag with no '>' ends the scan at text.size().
    return qMin(n, i + 1);
}

namespace {

qsizetype find(QStringView text, qsizetype from, QStringView marker)
{
    // Markers match without regard to case; a missing one yields text.size(), so the caller's loop
    // ends.
    const qsizetype at = text.indexOf(marker, from, Qt::CaseInsensitive);
    return at < 0 ? text.size() : at;
}

}  // namespace

const HtmlAttribute* HtmlTag::find(QStringView attribute) const
{
    for (const HtmlAttribute& a : attributes) {
        // Exact comparison: names are stored lower case, so the argument must be too; with a
        // repeated attribute the first wins.
        if (a.name == attribute)
            return &a;
    }
    return nullptr;
}

void ScanHtml(QStringView text, const std::function<void(const HtmlTag&)>& onTag,
              const std::function<void(qsizetype, qsizetype)>& onStyle)
{
    // One HtmlTag is reused for every call, so onTag must copy what it keeps.
    HtmlTag tag;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0)
            return;
        if (text.mid(lt, 4) == u"<!--") {
            i = qMin(text.size(), find(text, lt + 4, u"-->") + 3);
            continue;
        }
        i = ReadHtmlTag(text, lt, tag);
        onTag(tag);
        if (tag.name == u"script") {
            // i stops at the '<' of "</script", so that end tag is itself read and reported on the
            // next turn.
            i = find(text, i, u"</script");
        } else if (tag.name == u"style") {
            const qsizetype end = find(text, i, u"</style");
            if (onStyle)
                onStyle(i, end - i);
            i = end;
        }
    }
}
