/*
 * Splits one tag's text into pieces that join back into the same text, and finds where tags end
 * when ">" can sit inside quoted values. TokenizeTag walks the tag with Reader, keeping each
 * attribute's leading blanks, name, "=" with its blanks, quote and value, so TagTokens::text gives
 * the input back. TagReader is a per-character state machine: a quote opens a value only after
 * "=", and ">" ends the tag only outside a value. TagEnd runs it from one "<"; TagEnds runs it
 * backwards over a whole text once, giving the end for every "<" at a fixed cost per character.
 */
#include "core/TagTokens.h"

#include <algorithm>
#include <iterator>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The index of the tag's own end: its final ">" (or "/>"), or the text's size when it has none.
qsizetype closeStart(QStringView tag, qsizetype from, bool selfClosingAllowed)
{
    // With no final ">", close stays empty and everything after the name is read as attributes.
    // The "/" of "/>" only counts when it lies past `from`.
    if (!tag.endsWith(u'>'))
        return tag.size();
    qsizetype end = tag.size() - 1;
    if (selfClosingAllowed && end > from && tag[end - 1] == u'/')
        --end;
    return end;
}

class Reader {
public:
    Reader(QStringView tag, qsizetype end)
        : tag_(tag)
        , end_(end)
    {
    }
    qsizetype pos = 0;
    bool atEnd() const { return pos >= end_; }
    QChar peek() const { return tag_[pos]; }
    QString blanks()
    {
        const qsizetype from = pos;
        while (!atEnd() && isBlank(peek()))
            ++pos;
        return tag_.mid(from, pos - from).toString();
    }
    QString nameRun()
    {
        const qsizetype from = pos;
        while (!atEnd() && !isBlank(peek()) && peek() != u'=')
            ++pos;
        return tag_.mid(from, pos - from).toString();
    }
    void readValue(TagAttribute& a);
    // At "name=": a letter, then letters, digits, "-", "_", ":" or ".", then "=".
    bool startsAttribute() const
    {
        // Looks ahead without moving pos.
        if (atEnd() || !peek().isLetter())
            return false;
        qsizetype i = pos;
        while (i < end_ &&
               (tag_[i].isLetterOrNumber() || tag_[i] == u'-' || tag_[i] == u'_' ||
                tag_[i] == u':' || tag_[i] == u'.'))
            ++i;
        return i < end_ && tag_[i] == u'=';
    }

private:
    QStringView tag_;
    qsizetype end_;
};

void Reader::readValue(TagAttribute& a)
{
    // The quote goes into a.quote, not the value; closed stays false when the text runs out before
    // the matching quote.
    if (!atEnd() && (peek() == u'"' || peek() == u'\'')) {
        a.quote = peek();
        const qsizetype from = ++pos;
        while (!atEnd() && peek() != a.quote)
            ++pos;
        a.value = tag_.mid(from, pos - from).toString();
        a.closed = !atEnd();
        if (a.closed)
            ++pos;
        return;
    }
    // An unquoted value runs to the next blank, so it can hold "=" or quotes.
    const qsizetype from = pos;
    while (!atEnd() && !isBlank(peek()))
        ++pos;
    a.value = tag_.mid(from, pos - from).toString();
}

}  // namespace

QString TagAttribute::text() const
{
    QString t = leading + name + equals;
    if (!quote.isNull())
        t += quote;
    t += value;
    // An unclosed value gets no closing quote, so its text comes back as it was read.
    if (!quote.isNull() && closed)
        t += quote;
    return t;
}

int TagTokens::find(QStringView attribute) const
{
    for (int i = 0; i < attributes.size(); ++i) {
        if (attributes[i].name.compare(attribute, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TagTokens::value(QStringView attribute) const
{
    const int i = find(attribute);
    if (i < 0)
        return {};
    // Null when the attribute is absent, "" when it is present without a value, as in "NOWRAP".
    return attributes[i].value.isNull() ? QStringLiteral("") : attributes[i].value;
}

QString TagTokens::text() const
{
    QString t = open;
    for (const TagAttribute& a : attributes)
        t += a.text();
    return t + trailing + close;
}

TagTokens TokenizeTag(QStringView tag)
{
    TagTokens t;
    qsizetype p = tag.startsWith(u'<') ? 1 : 0;
    t.endTag = p < tag.size() && tag[p] == u'/';
    if (t.endTag)
        ++p;
    // For "<IMG SRC=x/>", end is the index of "/", so close is "/>" and the value is "x"; end tags
    // never split off a "/".
    const qsizetype end = closeStart(tag, p, !t.endTag);
    const qsizetype nameFrom = p;
    // The name runs to the first blank or to the close, so "<BR/>" gives "BR".
    while (p < end && !isBlank(tag[p]))
        ++p;
    t.name = tag.mid(nameFrom, p - nameFrom).toString();
    t.open = tag.left(p).toString();
    t.close = tag.mid(end).toString();
    Reader r(tag, end);
    r.pos = p;
    while (!r.atEnd()) {
        TagAttribute a;
        const qsizetype before = r.pos;
        a.leading = r.blanks();
        if (r.atEnd()) {
            t.trailing = a.leading;
            break;
        }
        a.name = r.nameRun();
        const qsizetype afterName = r.pos;
        QString eq = r.blanks();
        // A name followed by blanks and then "=" still takes that "="; the blanks before it go
        // into equals.
        if (!r.atEnd() && r.peek() == u'=') {
            const qsizetype afterEquals = ++r.pos;
            const QString blanksAfter = r.blanks();
            if (!blanksAfter.isEmpty() && r.startsAttribute()) {
                // "BORDER= CELLSPACING=5": an empty value, never the next attribute.
                r.pos = afterEquals;
                a.equals = eq + u'=';
                a.value = QStringLiteral("");
            } else {
                a.equals = eq + u'=' + blanksAfter;
                r.readValue(a);
            }
        } else {
            r.pos = afterName;  // the blanks belong to the next attribute
        }
        t.attributes.append(a);
        // Each pass takes at least one character: after the blanks, either the end is reached or
        // nameRun or the "=" step moves on.
        Q_ASSERT(r.pos > before);
    }
    return t;
}

bool TagReader::read(QChar c)
{
    // Inside a value only the matching quote counts; ">" and "=" are part of the value.
    if (inValue()) {
        if (c == quote) {
            quote = QChar();
            afterEquals = false;
        }
        return false;
    }
    if (c == u'>')
        return true;
    // Blanks keep afterEquals set, so a quote after "= " still opens a value; any other character
    // clears it.
    if (afterEquals && (c == u'"' || c == u'\''))
        quote = c;
    if (c == u'=')
        afterEquals = true;
    else if (!isBlank(c))
        afterEquals = false;
    return false;
}

qsizetype TagEnd(QStringView text, qsizetype from, qsizetype limit)
{
    // A negative or too large limit means the whole text.
    if (limit < 0 || limit > text.size())
        limit = text.size();
    TagReader reader;
    for (qsizetype i = from + 1; i < limit; ++i) {
        if (reader.read(text[i]))
            return i + 1;
    }
    // The reading stopped outside a value with no ">": the tag never ends.
    if (!reader.inValue())
        return -1;
    // A quote left open: the tag ends at its first ">".
    const qsizetype gt = text.mid(from, limit - from).indexOf(u'>');
    return gt < 0 ? -1 : from + gt + 1;
}

namespace {

// The reader's four states: outside values, right after "=", inside either quote.
constexpr int ReaderStates = 4;

int stateOf(const TagReader& r)
{
    // This numbering must match readerIn, since TagEnds looks readings up by it.
    if (r.inValue())
        return r.quote == u'"' ? 2 : 3;
    return r.afterEquals ? 1 : 0;
}

TagReader readerIn(int state)
{
    TagReader r;
    r.afterEquals = state == 1;
    if (state >= 2)
        r.quote = state == 2 ? u'"' : u'\'';
    return r;
}

}  // namespace

TagEnds::TagEnds(QStringView text)
    : ends_(size_t(text.size()), -1)
{
    constexpr qsizetype OpenQuote = -2;  // the text ended inside a value: the first ">" decides
    // What a reading that reaches the character after i in each state answers.
    qsizetype answer[ReaderStates] = {-1, -1, OpenQuote, OpenQuote};
    qsizetype nextGt = -1;  // the first ">" after i
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == u'<') {
            const qsizetype a = answer[0];
            // answer still holds the readings that start at i+1; a reading from a "<" starts there
            // outside values, as TagEnd does. An open quote falls back to the first ">" after i.
            ends_[size_t(i)] = a != OpenQuote ? a : nextGt < 0 ? -1 : nextGt + 1;
        }
        qsizetype here[ReaderStates];
        for (int state = 0; state < ReaderStates; ++state) {
            TagReader r = readerIn(state);
            // One step per state: the tag ends here when this character is a ">" read outside a
            // value, otherwise the answer is that of the state the character leads to, read from
            // i+1.
            here[state] = r.read(c) ? i + 1 : answer[stateOf(r)];
        }
        std::copy(std::begin(here), std::end(here), std::begin(answer));
        if (c == u'>')
            nextGt = i;
    }
}

QString QuotedValue(const QString& value, QChar preferredQuote)
{
    // A single quote is used only when asked for and the value holds none; any other case that is
    // not left unquoted gets double quotes.
    if (preferredQuote == u'\'' && !value.contains(u'\''))
        return u'\'' + value + u'\'';
    // An unquoted value must be non-empty and hold no blank, quote, "<", ">", "=" or backtick.
    if (preferredQuote.isNull() && !value.isEmpty()) {
        bool plain = true;
        for (QChar c : value)
            plain = plain && !isBlank(c) && c != u'"' && c != u'\'' && c != u'>' && c != u'=' &&
                c != u'<' && c != u'`';
        // A value ending in "/" would read as the "/>" of the tag when it comes last.
        if (plain && !value.endsWith(u'/'))
            return value;
    }
    return u'"' + value + u'"';
}

QString DigitsOnly(const QString& value)
{
    // QChar::isDigit also accepts non-ASCII digits; an empty value comes back as it is.
    for (QChar c : value) {
        if (!c.isDigit())
            return {};
    }
    return value;
}
