// The tag tokenizer, the tag end readers and the tag merge on any text: a tag splits into pieces
// that join back to it byte for byte, the one-pass table of tag ends agrees with reading each
// tag, and a merge changes only what the dialog changed.
#include "FuzzSupport.h"

#include "core/TagMerge.h"
#include "core/TagTokens.h"

#include <QStringList>
#include <algorithm>

namespace {

// At most this many "<" of a text are read one by one: each reading may run to the text's end.
constexpr int MostTagsRead = 64;

bool hasQuote(const QString& value)
{
    return value.contains(u'"') || value.contains(u'\'');
}

void tokens(const QString& text, quint32 raw)
{
    FUZZ_CHECK(TokenizeTag(text).text() == text);

    const TagEnds ends(text);
    const qsizetype limit = qsizetype(raw % quint32(text.size() + 1));
    const QStringView left = QStringView(text).left(limit);
    int read = 0;
    for (qsizetype lt = text.indexOf(u'<'); lt >= 0 && read < MostTagsRead;
         lt = text.indexOf(u'<', lt + 1), ++read) {
        const qsizetype end = TagEnd(text, lt);
        FUZZ_CHECK(end == ends.at(lt));
        // A limit reads as if the text ended there.
        if (lt < limit)
            FUZZ_CHECK(TagEnd(text, lt, limit) == TagEnd(left, lt));
        if (end < 0)
            continue;
        FUZZ_CHECK(end > lt && end <= text.size() && text[end - 1] == u'>');
        const QString tag = text.mid(lt, end - lt);
        const TagTokens t = TokenizeTag(tag);
        FUZZ_CHECK(t.text() == tag);
        FUZZ_CHECK(t.close == u">" || t.close == u"/>");
        FUZZ_CHECK(t.open.startsWith(u'<') && t.open.endsWith(t.name));
    }
}

// A value written with QuotedValue reads back as itself.
void quoting(const QString& value, quint32 raw)
{
    if (hasQuote(value))
        return;
    const QChar quotes[] = {QChar(), u'"', u'\''};
    const QChar quote = quotes[raw % 3];
    const QString tag = QStringLiteral("<X A=") + QuotedValue(value, quote) + u'>';
    const TagTokens t = TokenizeTag(tag);
    FUZZ_CHECK(t.attributes.size() == 1 && t.value(u"A") == value);
}

int count(const TagTokens& t, const QString& name)
{
    int n = 0;
    for (const TagAttribute& a : t.attributes)
        n += a.name.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return n;
}

void merging(const QString& original, const QString& before, const QString& after)
{
    // A dialog closed without a change leaves the tag as it is.
    FUZZ_CHECK(MergeTag(original, before, before) == original);
    FUZZ_CHECK(MergeTag(original, after, after) == original);

    const QString merged = MergeTag(original, before, after);
    const TagTokens was = TokenizeTag(before);
    const TagTokens now = TokenizeTag(after);
    const TagTokens o = TokenizeTag(original);
    QStringList names;
    for (const TagTokens* t : {&was, &now}) {
        for (const TagAttribute& a : t->attributes) {
            if (!a.name.isEmpty())
                names.append(a.name);
        }
    }
    FUZZ_CHECK(merged.startsWith(o.open));
    // The page's tag as the editor gives it to a dialog: one whole tag, ending at its ">". A
    // text with a ">" before its end, or none, is not read back.
    if (TagEnd(original, 0) != original.size())
        return;

    // Read back, the merged tag has the original's untouched attributes byte for byte, in order,
    // and the dialog's values for the ones it changed. A value left open in the original swallows
    // what follows it, and a value with quotes in it cannot be written back readable: such tags
    // stay out of the reading.
    // So is an attribute without a name ("=x") or a value left empty without quotes ("X= "):
    // how they are read depends on what stands around them.
    for (const TagAttribute& a : o.attributes) {
        if (!a.closed || a.name.isEmpty() ||
            (a.hasValue() && a.quote.isNull() && a.value.isEmpty()))
            return;
    }
    // A dialog writes whole values: a quote left open in its tag is not what it writes, nor a
    // value left empty without quotes ("X= Y"), which reads as taking what follows it.
    for (const TagAttribute& a : now.attributes) {
        if (hasQuote(a.value) || hasQuote(a.name) || !a.closed ||
            (a.hasValue() && a.quote.isNull() && a.value.isEmpty()))
            return;
    }
    const TagTokens m = TokenizeTag(merged);
    QStringList kept;
    QStringList stayed;
    // An attribute that followed a closing quote without a blank may have gained one.
    const auto unchanged = [](const TagAttribute& a) { return a.text().mid(a.leading.size()); };
    QList<TagAttribute> keptAttributes;
    for (const TagAttribute& a : o.attributes) {
        if (!names.contains(a.name, Qt::CaseInsensitive)) {
            kept.append(unchanged(a));
            keptAttributes.append(a);
        }
    }
    for (const TagAttribute& a : m.attributes) {
        if (!names.contains(a.name, Qt::CaseInsensitive))
            stayed.append(unchanged(a));
    }
    FUZZ_CHECK(kept == stayed);
    qsizetype i = 0;
    for (const TagAttribute& a : m.attributes) {
        if (names.contains(a.name, Qt::CaseInsensitive))
            continue;
        // One that had no blank before it gets one: a space, or the blanks of an attribute
        // removed before it.
        const QString& was = keptAttributes[i++].leading;
        FUZZ_CHECK(
            a.leading == was ||
            (was.isEmpty() && !a.leading.isEmpty() &&
             std::all_of(a.leading.begin(), a.leading.end(), [](QChar c) { return c.isSpace(); })));
    }
    for (const QString& name : names) {
        const int w = was.find(name);
        const int n = now.find(name);
        const bool same = (w < 0) == (n < 0) &&
            (w < 0 ||
             (was.attributes[w].hasValue() == now.attributes[n].hasValue() &&
              was.attributes[w].value == now.attributes[n].value));
        if (same)
            continue;
        if (n < 0) {
            FUZZ_CHECK(count(m, name) == std::max(0, count(o, name) - 1));
        } else {
            const int at = m.find(name);
            FUZZ_CHECK(at >= 0);
            FUZZ_CHECK(m.attributes[at].hasValue() == now.attributes[n].hasValue());
            if (now.attributes[n].hasValue())
                FUZZ_CHECK(m.attributes[at].value == now.attributes[n].value);
        }
    }
}

void firstTag(const QString& text)
{
    const QString tag = FirstStartTag(text);
    if (!tag.isEmpty()) {
        const qsizetype at = text.indexOf(tag);
        FUZZ_CHECK(at >= 0 && tag.size() >= 3 && tag[1].isLetter());
        FUZZ_CHECK(TagEnd(text, at) == at + tag.size());
        // No start tag comes before it.
        int read = 0;
        for (qsizetype lt = text.indexOf(u'<'); lt >= 0 && lt < at && read < MostTagsRead;
             lt = text.indexOf(u'<', lt + 1), ++read) {
            if (lt + 1 < text.size() && text[lt + 1].isLetter())
                FUZZ_CHECK(TagEnd(text, lt) < 0);
        }
    }
    const QString content = ElementContent(text);
    FUZZ_CHECK(content.isEmpty() || text.contains(content));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const int mode = provider.ConsumeIntegralInRange<int>(0, 2);
    const quint32 raw = provider.ConsumeIntegral<quint32>();
    switch (mode) {
    case 0: {
        const QString text = restText(provider);
        tokens(text, raw);
        firstTag(text);
        quoting(text.left(64), raw);
        break;
    }
    case 1: {
        // Three tags: the page's, the dialog's as read and the dialog's after OK.
        const QString original = takeText(provider);
        const QString before = takeText(provider);
        merging(original, before, restText(provider));
        break;
    }
    default: {
        const QString text = restText(provider);
        // The first tags of a page, merged with each other.
        const QString first = FirstStartTag(text);
        const qsizetype at = std::max<qsizetype>(0, text.indexOf(first));
        const QString second = FirstStartTag(QStringView(text).mid(at + first.size()));
        merging(first, second,
                FirstStartTag(QStringView(text).mid(at + first.size() + second.size())));
        merging(first, first, second);
        break;
    }
    }
    return 0;
}
