#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

// Tags and elements around the caret, found in a window of the document. Every search is
// bounded by the window the caller passes; nothing here looks at the whole page.
//
// `kinds` has one byte per character of `text`: MarkupChar where the character is part of the
// markup, SkippedChar inside comments, SCRIPT and STYLE content and quoted values, so that a
// "<" or ">" there never counts, and UnclosedChar for a "<" of the markup whose tag never ends.
// With the quoted values of every tag skipped, a tag ends at the first ">" of the markup after
// its "<": that is how the searches below read tags, each in one pass over what it looks at.
inline constexpr char MarkupChar = 0;
inline constexpr char SkippedChar = 1;
inline constexpr char UnclosedChar = 2;

// The kinds of `text` read from the text alone: comments, declarations, quoted attribute
// values and the content of SCRIPT and STYLE are skipped. One pass.
QByteArray ClassifyMarkup(QStringView text);

// IMG, BR, HR, INPUT, META, LINK, AREA, BASE, COL, FRAME, PARAM: never closed.
bool IsVoidElement(QStringView name);
// Elements whose end tag may be left out (P, LI, TD...): a missing one is no fault.
bool HasOptionalEnd(QStringView name);

struct TagSpan {
    qsizetype start = -1;  // the "<"
    qsizetype end = -1;    // after the ">"
    QString name;          // as spelled
    bool endTag = false;
    bool selfClosing = false;  // ends in "/>"

    bool isValid() const { return start >= 0; }
    bool contains(qsizetype pos) const { return start < pos && pos < end; }
};

// The start or end tag whose "<" is at `lt`; invalid when there is none.
TagSpan TagStartingAt(QStringView text, QByteArrayView kinds, qsizetype lt);
// The first tag that starts at or after `from`, and the last one that ends at or before `to`.
TagSpan NextTag(QStringView text, QByteArrayView kinds, qsizetype from);
TagSpan PreviousTag(QStringView text, QByteArrayView kinds, qsizetype to);

// The tag under the caret: the one the caret is inside, else the one just before it, else the
// one just after it.
TagSpan TagAtCaret(QStringView text, QByteArrayView kinds, qsizetype caret);

// The partner of a start or end tag: its end or start tag, by name in any case with nesting
// counted. Invalid when the window holds none (and for void and self-closing tags).
TagSpan MatchingTag(QStringView text, QByteArrayView kinds, const TagSpan& tag);

struct ElementSpan {
    TagSpan startTag;
    TagSpan endTag;  // invalid when the element has none in the window
    bool isValid() const { return startTag.isValid(); }
};

// The innermost element whose start tag lies before `caret` and is still open there. With
// `names`, only elements of those names (upper case) count; others are looked through.
ElementSpan EnclosingElement(QStringView text, QByteArrayView kinds, qsizetype caret,
                             const QStringList& names = {});

// The start tag of EnclosingElement, without looking for its end tag.
TagSpan EnclosingStartTag(QStringView text, QByteArrayView kinds, qsizetype caret,
                          const QStringList& names = {});

// The end tag MatchingTag finds for every start tag of `text`, found in one pass: for walking
// out through many enclosing elements, where a search per element would read the inner ones
// again each time.
class TagPartners {
public:
    TagPartners(QStringView text, QByteArrayView kinds);
    // Invalid when the start tag has no end tag in the text.
    TagSpan endTagOf(const TagSpan& startTag) const;

private:
    QHash<qsizetype, TagSpan> endTags_;  // by the start tag's "<"
};

// The element a caret belongs to: the one whose start or end tag it is in, or the enclosing one.
ElementSpan ElementAtCaret(QStringView text, QByteArrayView kinds, qsizetype caret,
                           const QStringList& names = {});

// Typing ">" at `caret` closes a start tag: the element's name as typed, "" when it does not
// (not a start tag, a void element, "/>", inside a quoted value, an end tag already follows).
QString AutoCloseName(QStringView text, QByteArrayView kinds, qsizetype caret);

// Typing "/" at `caret` right after a "<": the innermost open element's name, "" for none.
QString EndTagCompletion(QStringView text, QByteArrayView kinds, qsizetype caret);
