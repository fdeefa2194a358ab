#pragma once

#include <QList>
#include <QString>
#include <QStringView>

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

// Where the tag that starts at `from` (a "<") ends: the index after its ">", a ">" inside a
// quoted value not counting. A quote left open ends at the first ">" after the tag's "<"
// instead. -1 when no ">" follows before `limit`.
qsizetype TagEnd(QStringView text, qsizetype from, qsizetype limit = -1);

// The quoting `value` is written with when an attribute gets a new value: the old quote when
// the value can carry it, double quotes otherwise.
QString QuotedValue(const QString& value, QChar preferredQuote);
