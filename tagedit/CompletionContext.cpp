/*
 * DecideCompletion reads the window's text and character kinds back from the caret to find what is
 * being typed. That is an element name right after "<", the element to close after "</", an
 * attribute name or value inside a start tag (which inStartTag works out by tokenizing the tag up
 * to the caret), or an entity after "&". It widens the word both ways and drops kinds the doctype
 * has nothing for. It then settles the case names go in with, from the word itself or from the
 * nearby tags. CompletionItems turns that context into the full list, with the text and caret
 * offset each choice puts in. NarrowItems filters that list by the typed prefix without asking the
 * schema again.
 */
#include "tagedit/CompletionContext.h"

#include "core/TagMatching.h"
#include "core/TagTokens.h"

#include <algorithm>
#include <optional>

namespace {

// How many tags around the caret are looked at for the case the page is written in.
constexpr int NearbyTags = 8;

// Characters that may stand inside an element or attribute name; they bound the word around the
// caret, so "x:y" or "a.b" is one word.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

bool isEntityChar(QChar c)
{
    // ASCII letters and digits only: a non-ASCII letter ends an entity name even though
    // isLetterOrNumber accepts it.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

bool isName(QStringView text)
{
    // True for an empty text too, since all_of holds over no characters.
    return std::all_of(text.begin(), text.end(), isNameChar);
}

bool skippedAt(QByteArrayView kinds, qsizetype i)
{
    // Characters past the end of `kinds` count as markup.
    return i < kinds.size() && kinds[i] == SkippedChar;
}

// The "<" of the tag the caret is in: the last "<" of the markup before `from` with no ">" of
// the markup after it; -1 when the caret is not in a tag. A "<" followed by a blank or a sign
// is text ("a < b"); one right before the word at the caret is the tag being typed.
qsizetype tagStartBefore(QStringView text, QByteArrayView kinds, qsizetype from)
{
    // Skipped characters are stepped over, so a "<" or ">" inside a comment or a quoted value
    // neither starts nor ends a tag.
    for (qsizetype i = from - 1; i >= 0; --i) {
        if (skippedAt(kinds, i))
            continue;
        if (text[i] == u'>')
            return -1;
        if (text[i] != u'<')
            continue;
        // The character after "<" counts only when it lies before `from`; at `from` it is the word
        // being typed. In "a < b" with the caret after b, the "<" is followed by a blank, so the
        // result is -1.
        const QChar next = i + 1 < from ? text[i + 1] : QChar();
        if (next.isNull() || next.isLetter() || next == u'/' || next == u'!' || next == u'?')
            return i;
    }
    return -1;
}

// Upper case when the name's letters all are, lower case when one is not; nothing without
// letters.
std::optional<bool> caseOf(QStringView name)
{
    bool letters = false;
    for (QChar c : name) {
        // One lower-case letter settles it: "Div" gives lower case at its "i".
        if (c.isLower())
            return false;
        letters = letters || c.isUpper();
    }
    // Names of digits and signs alone, such as "1", say nothing, so the caller looks further.
    return letters ? std::optional<bool>(true) : std::nullopt;
}

// The case of the tags nearest before `at`, else after it; else upper case as the program's own
// pages are written, lower case for HTML5.
bool pageUpperCase(QStringView text, QByteArrayView kinds, qsizetype at, HtmlDoctype doctype)
{
    // Walks back through at most NearbyTags tags, each search starting at the previous tag's
    // start; a tag without letters is passed over without ending the walk.
    TagSpan tag = PreviousTag(text, kinds, at);
    for (int n = 0; n < NearbyTags && tag.isValid(); ++n) {
        if (const std::optional<bool> upper = caseOf(tag.name))
            return *upper;
        tag = PreviousTag(text, kinds, tag.start);
    }
    // The tags after `at` are tried the same way only when none before settled it.
    tag = NextTag(text, kinds, at);
    for (int n = 0; n < NearbyTags && tag.isValid(); ++n) {
        if (const std::optional<bool> upper = caseOf(tag.name))
            return *upper;
        tag = NextTag(text, kinds, tag.end);
    }
    // With no cased tag nearby, every doctype but Html5 gives upper case.
    return doctype != HtmlDoctype::Html5;
}

// What the caret is on inside the start tag whose "<" is at `lt`, from the tag's text up to
// the caret; `c` comes with the word around the caret filled in.
CompletionContext inStartTag(QStringView text, qsizetype lt, qsizetype caret, CompletionContext c)
{
    // Only the text from "<" to the caret is tokenized, so what follows the caret cannot change
    // the result.
    const TagTokens tag = TokenizeTag(text.mid(lt, caret - lt));
    c.element = tag.name;
    // A tag name with other characters, as in "<a$", offers nothing.
    if (!isName(tag.name))
        return {};
    QList<TagAttribute> attributes = tag.attributes;
    // Without a last attribute still being written, trailing text asks for a new attribute name;
    // with neither attributes nor trailing text, the caret is still on the tag name and nothing is
    // offered.
    if (!tag.trailing.isEmpty() || attributes.isEmpty()) {
        c.kind = attributes.isEmpty() && tag.trailing.isEmpty() ? CompletionKind::None
                                                                : CompletionKind::AttributeName;
    } else {
        // The last attribute is the one at the caret; taking it off the list also keeps it out of
        // `present`, so the name being typed is still offered.
        const TagAttribute last = attributes.takeLast();
        if (!last.hasValue()) {
            // An attribute name must start with a letter: "<a 1" offers nothing.
            if (!isName(last.name) || !last.name[0].isLetter())
                return {};
            c.kind = CompletionKind::AttributeName;
        } else if (last.quote.isNull() || !last.closed) {
            const qsizetype amp = last.value.lastIndexOf(u'&');
            // Inside quotes, a "&" followed only by ASCII letters and digits up to the caret makes
            // an entity. For the value "a&am" the word starts at the caret minus 2.
            if (!last.quote.isNull() && amp >= 0 &&
                std::all_of(last.value.begin() + amp + 1, last.value.end(), isEntityChar)) {
                c.kind = CompletionKind::Entity;
                c.start = caret - (last.value.size() - amp - 1);
            } else if (isName(last.value)) {
                c.kind = CompletionKind::AttributeValue;
                c.attribute = last.name;
                c.quote = last.quote;
                // The value typed so far is the word: after align="ce it starts 2 before the
                // caret. A value with blanks or signs offers nothing.
                c.start = caret - last.value.size();
            } else {
                return {};
            }
        } else {
            return {};  // right after a closing quote
        }
    }
    for (const TagAttribute& a : attributes)
        c.present.append(a.name.toUpper());
    return c;
}

}  // namespace

CompletionContext DecideCompletion(QStringView text, QByteArrayView kinds, qsizetype caret,
                                   HtmlDoctype doctype)
{
    CompletionContext c;
    // A caret outside the window offers nothing.
    if (caret < 0 || caret > text.size())
        return c;
    // A choice replaces all of [start, end): completing at "<ta|ble" replaces "table".
    c.start = caret;
    while (c.start > 0 && isNameChar(text[c.start - 1]))
        --c.start;
    c.end = caret;
    while (c.end < text.size() && isNameChar(text[c.end]))
        ++c.end;
    // The search starts at the word's start, so the "<" right before the word is found.
    const qsizetype lt = tagStartBefore(text, kinds, c.start);
    if (lt >= 0) {
        const QChar first = lt + 1 < caret ? text[lt + 1] : QChar();
        // Right after "<", with a letter or nothing after it, an element name is asked for.
        if (c.start == lt + 1 && (first.isNull() || first.isLetter())) {
            c.kind = CompletionKind::ElementName;
        } else if (first == u'/' && c.start == lt + 2) {
            // The element to close comes from the "/" at lt + 1; an empty answer offers nothing.
            c.element = EndTagCompletion(text, kinds, lt + 1);
            if (!c.element.isEmpty())
                c.kind = CompletionKind::EndTag;
        } else if (first.isLetter()) {
            c = inStartTag(text, lt, caret, c);
        }
    } else {
        // Outside a tag only an entity can be asked for: the ASCII letters and digits back from
        // the caret must follow a "&" that is not skipped.
        qsizetype amp = caret;
        while (amp > 0 && isEntityChar(text[amp - 1]))
            --amp;
        if (amp > 0 && text[amp - 1] == u'&' && !skippedAt(kinds, amp - 1)) {
            c.kind = CompletionKind::Entity;
            c.start = amp;
        }
    }
    if (!c.isValid())
        return {};
    // Entity words end at the first character that is not an ASCII letter or digit, so the end is
    // found again: with the caret after "&am" in "&amp;", it stops at ";".
    if (c.kind == CompletionKind::Entity) {
        c.end = caret;
        while (c.end < text.size() && isEntityChar(text[c.end]))
            ++c.end;
    }
    c.typed = text.mid(c.start, caret - c.start).toString();
    // `next` lets items pass over a ">", ";", "=" or quote that is already there.
    c.next = c.end < text.size() ? text[c.end] : QChar();

    // Only what the doctype has values or attributes for is offered.
    if (c.kind == CompletionKind::AttributeValue &&
        HtmlSchema::values(doctype, c.element, c.attribute).isEmpty())
        return {};
    // Empty when neither the element nor the doctype's global attributes give any.
    if (c.kind == CompletionKind::AttributeName &&
        HtmlSchema::attributes(doctype, c.element).isEmpty())
        return {};
    // An element name takes its case from what is typed, every other kind from the tag's element:
    // "<Ta" gives lower case, "<T" upper, and a bare "<" leaves it to the page.
    const QStringView named = c.kind == CompletionKind::ElementName ? QStringView(c.typed)
                                                                    : QStringView(c.element);
    const std::optional<bool> own = caseOf(named);
    // For an entity outside a tag, the page's tags are looked for around the caret.
    c.upperCase = own ? *own : pageUpperCase(text, kinds, lt >= 0 ? lt : caret, doctype);
    return c;
}

namespace {

// Label, an empty detail, the text put in, the caret offset, and no values to open.
CompletionItem item(const QString& label, const QString& text, qsizetype caret)
{
    return {label, {}, text, caret, false};
}

}  // namespace

QList<CompletionItem> CompletionItems(const CompletionContext& c, HtmlDoctype doctype)
{
    const auto cased = [&c](const QString& name) {
        return c.upperCase ? name.toUpper() : name.toLower();
    };
    QList<CompletionItem> items;
    switch (c.kind) {
    case CompletionKind::None:
        break;
    case CompletionKind::ElementName:
        for (const QString& name : HtmlSchema::elements(doctype))
            items.append(item(cased(name), cased(name), name.size()));
        break;
    case CompletionKind::EndTag:
        items.append(
            item(c.element, c.next == u'>' ? c.element : c.element + u'>', c.element.size() + 1));
        break;
    case CompletionKind::AttributeName:
        for (const QString& name : HtmlSchema::attributes(doctype, c.element)) {
            if (c.present.contains(name))
                continue;
            const QString label = cased(name);
            // Before an "=" already there, or for a boolean attribute, only the name goes in.
            // Otherwise name="" goes in with the caret between the quotes: "ALIGN" gives ALIGN=""
            // and a caret of 7.
            if (c.next == u'=' || HtmlSchema::isBoolean(doctype, c.element, name)) {
                items.append(item(label, label, label.size()));
            } else {
                CompletionItem i = item(label, label + QStringLiteral("=\"\""), label.size() + 2);
                // Asks the caller to open the value list at once when the schema knows values for
                // the attribute.
                i.opensValues = !HtmlSchema::values(doctype, c.element, name).isEmpty();
                items.append(i);
            }
        }
        break;
    case CompletionKind::AttributeValue:
        for (const QString& value : HtmlSchema::values(doctype, c.element, c.attribute)) {
            // When valuesKeepCase holds for the doctype, values go in as the schema spells them.
            const QString label = HtmlSchema::valuesKeepCase(doctype) ? value : cased(value);
            // Without a quote yet, the value goes in double quotes and the caret passes the
            // closing one: "center" gives a caret of 8. Inside quotes only the value goes in, and
            // the caret passes a matching quote already after the word.
            if (c.quote.isNull())
                items.append(item(label, u'"' + label + u'"', label.size() + 2));
            else
                items.append(item(label, label, label.size() + (c.next == c.quote ? 1 : 0)));
        }
        break;
    case CompletionKind::Entity:
        for (const HtmlSchema::Entity& e : HtmlSchema::entities()) {
            // A ";" is added unless one follows, and the caret passes it either way; the detail is
            // the entity's one character.
            CompletionItem i = item(e.name, c.next == u';' ? e.name : e.name + u';',
                                    e.name.size() + 1);
            i.detail = QString::fromUcs4(&e.character, 1);
            items.append(i);
        }
        break;
    }
    return items;
}

QList<CompletionItem> NarrowItems(const QList<CompletionItem>& items, QStringView typed,
                                  CompletionKind kind)
{
    // Entity names match with their case, while element, attribute and value labels match in any
    // case.
    const Qt::CaseSensitivity cs = kind == CompletionKind::Entity ? Qt::CaseSensitive
                                                                  : Qt::CaseInsensitive;
    QList<CompletionItem> out;
    for (const CompletionItem& i : items) {
        // Order is kept, and an empty `typed` keeps every item.
        if (i.label.startsWith(typed, cs))
            out.append(i);
    }
    return out;
}
