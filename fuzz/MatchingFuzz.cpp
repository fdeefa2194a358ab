// The tag matcher and the completion context reader on any window of a page: every tag found
// lies in the text where its own reading puts it, partners match each other both ways, and what
// is decided at the caret from the text before it does not depend on the text after it.
#include "FuzzSupport.h"

#include "core/TagMatching.h"
#include "tagedit/CompletionContext.h"
#include "tagedit/HtmlSchema.h"

namespace {

constexpr int MostTagsRead = 64;

bool sameTag(const TagSpan& a, const TagSpan& b)
{
    return a.start == b.start && a.end == b.end && a.name == b.name && a.endTag == b.endTag &&
        a.selfClosing == b.selfClosing;
}

// A tag is what TagStartingAt reads at its "<".
void checkTag(QStringView text, QByteArrayView kinds, const TagSpan& tag)
{
    if (!tag.isValid())
        return;
    FUZZ_CHECK(tag.start < tag.end && tag.end <= text.size());
    FUZZ_CHECK(text[tag.start] == u'<' && text[tag.end - 1] == u'>');
    FUZZ_CHECK(sameTag(TagStartingAt(text, kinds, tag.start), tag));
}

void classify(QStringView text, const QByteArray& kinds)
{
    FUZZ_CHECK(kinds.size() == text.size());
    for (const char k : kinds)
        FUZZ_CHECK(k == MarkupChar || k == SkippedChar || k == UnclosedChar);
    int read = 0;
    for (qsizetype lt = text.indexOf(u'<'); lt >= 0 && read < MostTagsRead;
         lt = text.indexOf(u'<', lt + 1), ++read) {
        const TagSpan tag = TagStartingAt(text, kinds, lt);
        if (!tag.isValid())
            continue;
        FUZZ_CHECK(tag.start == lt && tag.end <= text.size() && text[tag.end - 1] == u'>');
        FUZZ_CHECK(tag.endTag == (text[lt + 1] == u'/'));
        FUZZ_CHECK(!tag.selfClosing || text[tag.end - 2] == u'/');
        FUZZ_CHECK(text.mid(lt, tag.end - lt).contains(tag.name));
    }
}

// `ownKinds`: the characters classed by the text alone, as ClassifyMarkup does; otherwise they
// are classed as an editor's colouring might, and only the places are checked.
void around(QStringView text, QByteArrayView kinds, qsizetype caret, bool ownKinds)
{
    const TagSpan next = NextTag(text, kinds, caret);
    checkTag(text, kinds, next);
    FUZZ_CHECK(!next.isValid() || next.start >= caret);
    const TagSpan previous = PreviousTag(text, kinds, caret);
    checkTag(text, kinds, previous);
    FUZZ_CHECK(!previous.isValid() || previous.end <= caret);
    // What lies wholly before the caret is found from the text before it alone.
    FUZZ_CHECK(sameTag(PreviousTag(text.left(caret), kinds.first(caret), caret), previous));

    const TagSpan at = TagAtCaret(text, kinds, caret);
    checkTag(text, kinds, at);
    if (at.isValid()) {
        const TagSpan partner = MatchingTag(text, kinds, at);
        checkTag(text, kinds, partner);
        if (partner.isValid()) {
            FUZZ_CHECK(partner.endTag != at.endTag);
            FUZZ_CHECK(partner.name.compare(at.name, Qt::CaseInsensitive) == 0);
            FUZZ_CHECK(at.endTag ? partner.end <= at.start : partner.start >= at.end);
            // Partners match each other both ways when the kinds are the text's own, for the tags
            // a walk meets (not one that begins inside another tag, `<x<b>`).
            if (ownKinds && sameTag(PreviousTag(text, kinds, at.end), at))
                FUZZ_CHECK(sameTag(MatchingTag(text, kinds, partner), at));
        }
        if (!at.endTag) {
            const TagPartners partners(text, kinds);
            FUZZ_CHECK(sameTag(partners.endTagOf(at), partner));
        }
    }

    const ElementSpan element = EnclosingElement(text, kinds, caret);
    if (element.isValid()) {
        checkTag(text, kinds, element.startTag);
        checkTag(text, kinds, element.endTag);
        FUZZ_CHECK(!element.startTag.endTag && element.startTag.start < caret);
        FUZZ_CHECK(!element.endTag.isValid() ||
                   (element.endTag.endTag && element.endTag.start >= element.startTag.end));
    }
    FUZZ_CHECK(sameTag(EnclosingStartTag(text, kinds, caret), element.startTag));
    const ElementSpan own = ElementAtCaret(text, kinds, caret);
    checkTag(text, kinds, own.startTag);
    checkTag(text, kinds, own.endTag);

    const QString close = AutoCloseName(text, kinds, caret);
    FUZZ_CHECK(close.isEmpty() || text.left(caret).contains(close));
    const QString end = EndTagCompletion(text, kinds, caret);
    FUZZ_CHECK(end.isEmpty() || text.left(caret).contains(end));
    FUZZ_CHECK(EndTagCompletion(text.left(caret), kinds.first(caret), caret) == end);
}

void completion(QStringView text, QByteArrayView kinds, qsizetype caret, HtmlDoctype doctype)
{
    const CompletionContext c = DecideCompletion(text, kinds, caret, doctype);
    if (!c.isValid())
        return;
    FUZZ_CHECK(0 <= c.start && c.start <= caret && caret <= c.end && c.end <= text.size());
    FUZZ_CHECK(c.typed == text.mid(c.start, caret - c.start));
    FUZZ_CHECK(c.next == (c.end < text.size() ? text[c.end] : QChar()));
    // The decision is taken from the text before the caret.
    const CompletionContext cut = DecideCompletion(text.left(caret), kinds.first(caret), caret,
                                                   doctype);
    if (c.kind != CompletionKind::AttributeName && c.kind != CompletionKind::AttributeValue) {
        FUZZ_CHECK(cut.kind == c.kind);
    }
    if (cut.kind == c.kind) {
        FUZZ_CHECK(cut.start == c.start && cut.typed == c.typed && cut.element == c.element &&
                   cut.attribute == c.attribute && cut.present == c.present &&
                   cut.quote == c.quote);
    }
    const QList<CompletionItem> items = CompletionItems(c, doctype);
    for (const CompletionItem& item : NarrowItems(items, c.typed, c.kind)) {
        FUZZ_CHECK(item.label.startsWith(
            c.typed, c.kind == CompletionKind::Entity ? Qt::CaseSensitive : Qt::CaseInsensitive));
        FUZZ_CHECK(item.caret >= 0 && item.caret <= item.text.size() + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const quint32 rawCaret = provider.ConsumeIntegral<quint32>();
    const bool otherKinds = provider.ConsumeBool();
    const QString text = restText(provider);
    const qsizetype caret = qsizetype(rawCaret % quint32(text.size() + 1));
    QByteArray kinds = ClassifyMarkup(text);
    classify(text, kinds);
    if (otherKinds) {
        // The editor's colouring may class characters otherwise than the text alone does.
        for (qsizetype i = 0; i < kinds.size(); ++i)
            kinds[i] = char((rawCaret >> (i % 29)) % 3);
    }
    around(text, kinds, caret, !otherKinds);
    const HtmlDoctype doctype = DoctypeOfPage(QStringView(text).left(DoctypeReach));
    completion(text, kinds, caret, doctype);
    completion(text, kinds, caret, HtmlDoctype::Html5);
    return 0;
}
