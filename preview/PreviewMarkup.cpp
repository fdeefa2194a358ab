#include "preview/PreviewMarkup.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace PreviewMarkup {

namespace {

struct StartTag {
    qsizetype lt = 0;       // its "<"
    qsizetype nameEnd = 0;  // where the attributes go
    qsizetype end = -1;     // after the end tag that closes the element; -1 for none
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isOneOf(const QByteArray& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

bool isVoid(const QByteArray& name)
{
    return isOneOf(name,
                   {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr",
                    "image", "img", "input", "keygen", "link", "meta", "param", "source", "track",
                    "wbr"});
}

// Elements whose content the browser reads as text up to their end tag.
bool holdsRawText(const QByteArray& name)
{
    return isOneOf(name,
                   {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes",
                    "noscript"});
}

qsizetype find(QByteArrayView t, qsizetype from, const char* what)
{
    return from > t.size() ? -1 : t.indexOf(QByteArrayView(what), from);
}

// After the ">" of a tag whose name ends at `from`; a quote opens a value only right after "="
// and blanks, and a ">" inside a value does not count. -1 when the text ends first: the
// browser drops such a tag.
qsizetype tagEnd(QByteArrayView t, qsizetype from)
{
    char quote = 0;
    bool afterEquals = false;
    for (qsizetype i = from; i < t.size(); ++i) {
        const char c = t[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
                afterEquals = false;
            }
            continue;
        }
        if (c == '>')
            return i + 1;
        if (afterEquals && (c == '"' || c == '\''))
            quote = c;
        else if (c == '=')
            afterEquals = true;
        else if (!isBlank(c))
            afterEquals = false;
    }
    return -1;
}

// The end of a tag name that starts at `from`.
qsizetype nameEnd(QByteArrayView t, qsizetype from)
{
    qsizetype i = from;
    while (i < t.size() && !isBlank(t[i]) && t[i] != '/' && t[i] != '>')
        ++i;
    return i;
}

QByteArray lowerName(QByteArrayView t, qsizetype from, qsizetype to)
{
    QByteArray name(to - from, Qt::Uninitialized);
    for (qsizetype i = from; i < to; ++i)
        name[i - from] = lower(t[i]);
    return name;
}

// The "<" of the first "</name" (any case) at or after `from` that ends the name, or the text's
// end.
qsizetype rawTextEnd(QByteArrayView t, qsizetype from, const QByteArray& name)
{
    for (qsizetype i = t.indexOf('<', from); i >= 0; i = t.indexOf('<', i + 1)) {
        const qsizetype after = i + 2 + name.size();
        if (after > t.size() || t[i + 1] != '/')
            continue;
        if (lowerName(t, i + 2, after) == name &&
            (after == t.size() || isBlank(t[after]) || t[after] == '/' || t[after] == '>'))
            return i;
    }
    return t.size();
}

// Where a comment that opens at `lt` ("<!--") ends; the text's end when it never does.
qsizetype commentEnd(QByteArrayView t, qsizetype lt)
{
    const qsizetype body = lt + 4;
    if (body < t.size() && t[body] == '>')
        return body + 1;
    if (body + 1 < t.size() && t[body] == '-' && t[body + 1] == '>')
        return body + 2;
    const qsizetype close = find(t, body, "-->");
    return close < 0 ? t.size() : close + 3;
}

// The elements still open, innermost last, and how many of each name.
class OpenElements {
public:
    void open(qsizetype tag, QByteArray name)
    {
        ++counts_[name];
        stack_.push_back({tag, std::move(name)});
    }
    // An end tag of `name` ending at `end`: closes the innermost open element of that name and
    // every element opened inside it. An end tag with nothing to close is ignored.
    void close(const QByteArray& name, qsizetype end, std::vector<StartTag>& tags)
    {
        auto it = counts_.find(name);
        if (it == counts_.end() || it.value() == 0)
            return;
        while (!stack_.empty()) {
            Entry entry = std::move(stack_.back());
            stack_.pop_back();
            tags[size_t(entry.tag)].end = end;
            --counts_[entry.name];
            if (entry.name == name)
                return;
        }
    }

private:
    struct Entry {
        qsizetype tag;
        QByteArray name;
    };
    std::vector<Entry> stack_;
    QHash<QByteArray, int> counts_;
};

std::vector<StartTag> startTags(QByteArrayView t)
{
    std::vector<StartTag> tags;
    OpenElements open;
    qsizetype i = t.indexOf('<');
    while (i >= 0 && i + 1 < t.size()) {
        const char next = t[i + 1];
        qsizetype resume = i + 1;
        if (next == '!' && t.sliced(i).startsWith("<!--")) {
            resume = commentEnd(t, i);
        } else if (next == '!' || next == '?') {
            const qsizetype close = t.indexOf('>', i);
            resume = close < 0 ? t.size() : close + 1;
        } else if (next == '/' && i + 2 < t.size() && isLetter(t[i + 2])) {
            const qsizetype nameTo = nameEnd(t, i + 2);
            const qsizetype end = tagEnd(t, nameTo);
            if (end < 0)
                break;
            open.close(lowerName(t, i + 2, nameTo), end, tags);
            resume = end;
        } else if (isLetter(next)) {
            const qsizetype nameTo = nameEnd(t, i + 1);
            const qsizetype end = tagEnd(t, nameTo);
            if (end < 0)
                break;
            QByteArray name = lowerName(t, i + 1, nameTo);
            const qsizetype index = qsizetype(tags.size());
            tags.push_back({i, nameTo, -1});
            resume = end;
            if (isVoid(name) || t[end - 2] == '/') {
                tags.back().end = end;
            } else {
                if (name == "plaintext")
                    break;
                if (holdsRawText(name))
                    resume = rawTextEnd(t, end, name);
                open.open(index, std::move(name));
            }
        }
        i = resume < t.size() ? t.indexOf('<', resume) : -1;
    }
    return tags;
}

}  // namespace

QByteArray Mark(QByteArrayView utf8)
{
    const std::vector<StartTag> tags = startTags(utf8);
    QByteArray out;
    out.reserve(utf8.size() + qsizetype(tags.size()) * 48);
    qsizetype copied = 0;
    for (const StartTag& tag : tags) {
        out.append(utf8.sliced(copied, tag.nameEnd - copied));
        out.append(" ").append(PositionAttribute).append("=\"");
        out.append(QByteArray::number(tag.lt)).append('"');
        if (tag.end >= 0) {
            out.append(" ").append(EndAttribute).append("=\"");
            out.append(QByteArray::number(tag.end)).append('"');
        }
        copied = tag.nameEnd;
    }
    out.append(utf8.sliced(copied));
    return out;
}

}  // namespace PreviewMarkup
