#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

// One tag split into its pieces without losing a byte: joining the pieces gives the tag back
// exactly, whatever its spelling (quotes double, single or missing, any case, entities, line
// breaks between attributes, stray characters).

struct TagAttribute {
    QString leading;     // the blanks and line breaks before the name
    QString name;        // as spelled
    QString equals;      // "=" with the blanks around it; "" for an attribute without a value
    QChar quote;         // '"' or '\'', or a null QChar for an unquoted value
    QString value;       // without its quotes, entities left as they are
    bool closed = true;  // false: the value's closing quote is missing

    bool hasValue() const { return !equals.isEmpty(); }
    QString text() const;
};

struct TagTokens {
    QString open;  // "<" and the element name, or "</" and the name for an end tag
    QString name;  // the element name as spelled
    bool endTag = false;
    QList<TagAttribute> attributes;
    QString trailing;  // blanks after the last attribute
    QString close;     // ">", "/>" or "" when the text ends before the tag does

    // Index of the first attribute named `name` (any case), -1 when there is none.
    int find(QStringView attribute) const;
    // The value of attribute `name`, null when the tag does not have it.
    QString value(QStringView attribute) const;
    bool has(QStringView attribute) const { return find(attribute) >= 0; }
    QString text() const;
};

// Splits `tag` (the text from "<" to ">" inclusive). Joining the result gives `tag` back.
TagTokens TokenizeTag(QStringView tag);

// Reads a tag's text after its "<", one character at a time: a quote opens a value only right
// after "=" (and blanks), and a ">" outside a value ends the tag.
struct TagReader {
    QChar quote;               // the quote of the value being read, null outside values
    bool afterEquals = false;  // an "=" and blanks only since the last attribute text

    bool inValue() const { return !quote.isNull(); }
    // True when `c` is the tag's closing ">".
    bool read(QChar c);
};

// Where the tag that starts at `from` (a "<") ends: the index after its ">", a ">" inside a
// quoted value not counting. A quote left open ends at the first ">" after the tag's "<"
// instead. -1 when no ">" follows before `limit`.
qsizetype TagEnd(QStringView text, qsizetype from, qsizetype limit = -1);

// TagEnd of every "<" of a text, found in one pass from its end. The reading from one "<" and
// the reading from a later one go the same way from the first character where they are in the
// same state, and there are only four states; asking TagEnd of each "<" in turn would read the
// rest of the text once per "<" on a page of "<" without ">".
class TagEnds {
public:
    explicit TagEnds(QStringView text);
    // TagEnd(text, lt) for the "<" at `lt`.
    qsizetype at(qsizetype lt) const { return ends_[size_t(lt)]; }

private:
    std::vector<qsizetype> ends_;  // for each "<"; -1 elsewhere
};

// The quoting `value` is written with when an attribute gets a new value: the old quote when
// the value can carry it, double quotes otherwise.
QString QuotedValue(const QString& value, QChar preferredQuote);

// Element names and attribute values as the dialogs read them: `value` is `word` in any case.
inline bool IsWord(QStringView value, const char* word)
{
    return value.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
}

// A value a number field takes: `value` when it is digits only, "" otherwise.
QString DigitsOnly(const QString& value);
