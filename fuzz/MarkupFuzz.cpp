// The markup builders on any text: what the author typed reaches the page verbatim, and the
// document rewriters never lose what lies outside the part they rewrite.
#include "FuzzSupport.h"
#include "core/TemplateFill.h"
#include "core/TextOps.h"
#include "editing/HtmlCommands.h"
#include "style/BodyMarkup.h"
#include "style/FontTagMarkup.h"
#include "style/StyleSheetMarkup.h"

namespace {

void wrapping(FuzzedDataProvider& data)
{
    static const char* const kinds[] = {
        "B", "I", "P", "mailto", "&quot;", "Paragrafo", "QuotItalic", "font", "CENTER", "BR", "HR"};
    const QString kind = QString::fromLatin1(kinds[data.ConsumeIntegralInRange<size_t>(0, 10)]);
    const QString selection = takeText(data);
    const QString extra = takeText(data);
    const QString wrapped = WrapSelection(kind, selection, extra);
    if (kind != u"BR" && kind != u"HR")
        FUZZ_CHECK(wrapped.contains(selection));
    FUZZ_CHECK(FormatParagraph(selection).startsWith(u"<P>"));

    FontTagFields font{takeText(data), takeText(data), data.ConsumeBool(), takeText(data)};
    FUZZ_CHECK(FontTag(font, selection).contains(selection));
}

void replacing(FuzzedDataProvider& data)
{
    const QString search = takeText(data);
    const QString text = takeText(data);
    const QString replacement = takeText(data);
    const QString result = ReplaceAll(search, text, replacement);
    if (search.isEmpty() || !text.contains(search))
        FUZZ_CHECK(result == text);
    FUZZ_CHECK(ReplaceAll(search, text, search) == text);
    // A value goes into a template verbatim, "%" and all; only its double quotes become
    // "&quot;" between the template's own.
    const QString value = takeText(data);
    FUZZ_CHECK(TemplateText().tmpl(u"<A HREF=%").value(value).tmpl(u"%>").take() ==
               QStringLiteral("<A HREF=\"") +
                   QString(value).replace(u'"', QStringLiteral("&quot;")) + QStringLiteral("\">"));
}

void documents(FuzzedDataProvider& data)
{
    const QString document = takeText(data);
    ReadBodyColors(document);
    BodyFields body;
    for (int i = 0; i < BodyColor::Count; ++i) {
        body.write[i] = data.ConsumeBool();
        body.colorText[i] = takeText(data);
    }
    body.background = takeText(data);
    body.fullPath = data.ConsumeBool();
    body.lowerCase = data.ConsumeBool();
    const QString tag = BodyTag(body);
    const BodyRewrite rewrite = RewriteBody(document, tag);
    if (!rewrite.headFound) {
        FUZZ_CHECK(rewrite.document == document);
    } else {
        // The new tag is there, and every byte not replaced is kept: the page changes by
        // exactly what is removed (each old tag, and "</BODY>" where a new one is written) and
        // what is written after each "</HEAD>" and before each "</HTML>".
        FUZZ_CHECK(rewrite.document.contains(tag));
        const QString oldTag = OldBodyTag(document);
        const qsizetype htmls = document.count(u"</HTML>");
        const qsizetype olds = oldTag.isEmpty() ? 0 : document.count(oldTag);
        const qsizetype endBodies = olds > 0 && htmls > 0 ? document.count(u"</BODY>") : 0;
        const qsizetype heads = document.count(u"</HEAD>");
        FUZZ_CHECK(rewrite.document.size() ==
                   document.size() - olds * oldTag.size() - endBodies * 7 +
                       heads * (2 + tag.size()) + htmls * 9);
    }

    StyleRuleFields rule{{takeText(data)}, {takeText(data)}, takeText(data)};
    if (const auto styled = WriteStyleBlock(document, {StyleRule(rule)}))
        FUZZ_CHECK(styled->contains(u"</HEAD>"));
    RemoveLinkUnderline(document, UnderlineBlock());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    switch (provider.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        wrapping(provider);
        break;
    case 1:
        replacing(provider);
        break;
    default:
        documents(provider);
        break;
    }
    return 0;
}
