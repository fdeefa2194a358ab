#include "core/TagMerge.h"

#include "core/TagTokens.h"

namespace {

// The attribute's value as the dialog wrote it, or null when it did not write it.
struct Written {
    bool present = false;
    bool hasValue = false;
    QString value;
};

Written written(const TagTokens& tag, const QString& name)
{
    const int i = tag.find(name);
    if (i < 0)
        return {};
    const TagAttribute& a = tag.attributes[i];
    return {true, a.hasValue(), a.value};
}

bool sameWritten(const Written& a, const Written& b)
{
    return a.present == b.present && a.hasValue == b.hasValue && a.value == b.value;
}

void setValue(TagAttribute& a, const TagAttribute& from)
{
    if (!from.hasValue()) {
        a.equals.clear();
        a.quote = QChar();
        a.value.clear();
        a.closed = true;
        return;
    }
    if (!a.hasValue())
        a.equals = QStringLiteral("=");
    const QString quoted = QuotedValue(from.value, a.hasValue() ? a.quote : from.quote);
    a.quote = quoted.size() > from.value.size() ? quoted[0] : QChar();
    a.value = from.value;
    a.closed = true;
}

// An attribute may follow a closing quote without a blank (`HREF="a"TITLE="b"`): once what
// stood before it no longer ends in that quote, it needs a blank of its own, or it would run
// into the name or value before it.
void separate(TagTokens& result, int at, const QString& blanks)
{
    if (at < result.attributes.size() && result.attributes[at].leading.isEmpty())
        result.attributes[at].leading = blanks.isEmpty() ? QStringLiteral(" ") : blanks;
}

void applyChange(TagTokens& result, const TagTokens& after, const QString& name)
{
    const int at = result.find(name);
    const int wrote = after.find(name);
    if (wrote < 0) {
        if (at >= 0) {
            const QString blanks = result.attributes.takeAt(at).leading;
            separate(result, at, blanks);
        }
        return;
    }
    if (at >= 0) {
        TagAttribute& a = result.attributes[at];
        setValue(a, after.attributes[wrote]);
        if (a.quote.isNull())
            separate(result, at + 1, {});
        return;
    }
    TagAttribute added = after.attributes[wrote];
    added.leading = QStringLiteral(" ");
    result.attributes.append(added);
}

}  // namespace

QString MergeTag(QStringView original, QStringView before, QStringView after,
                 const QStringList& ignored)
{
    const TagTokens was = TokenizeTag(before);
    const TagTokens now = TokenizeTag(after);
    TagTokens result = TokenizeTag(original);
    QStringList names;
    for (const TagTokens* t : {&was, &now}) {
        for (const TagAttribute& a : t->attributes) {
            if (!a.name.isEmpty() && !names.contains(a.name, Qt::CaseInsensitive) &&
                !ignored.contains(a.name, Qt::CaseInsensitive))
                names.append(a.name);
        }
    }
    bool changed = false;
    for (const QString& name : names) {
        if (sameWritten(written(was, name), written(now, name)))
            continue;
        applyChange(result, now, name);
        changed = true;
    }
    return changed ? result.text() : original.toString();
}

QString FirstStartTag(QStringView text)
{
    // The first "<" usually starts the tag; a text of "<" without ">" would be read to its end
    // once per "<", so past the first the ends come from the one-pass table.
    const qsizetype first = text.indexOf(u'<');
    if (first < 0)
        return {};
    if (first + 1 < text.size() && text[first + 1].isLetter()) {
        const qsizetype end = TagEnd(text, first);
        if (end > 0)
            return text.mid(first, end - first).toString();
    }
    const TagEnds ends(text);
    for (qsizetype lt = text.indexOf(u'<', first + 1); lt >= 0; lt = text.indexOf(u'<', lt + 1)) {
        if (lt + 1 < text.size() && text[lt + 1].isLetter()) {
            const qsizetype end = ends.at(lt);
            if (end > 0)
                return text.mid(lt, end - lt).toString();
        }
    }
    return {};
}

QString ElementContent(QStringView element)
{
    const qsizetype from = TagEnd(element, 0);
    const qsizetype to = element.lastIndexOf(QStringLiteral("</"));
    return from < 0 || to < from ? QString() : element.mid(from, to - from).toString();
}
