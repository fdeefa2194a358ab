#include "elements/LinkMarkup.h"

#include "core/TemplateFill.h"

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

void AppendHref(TemplateText& tag, const LinkFields& f)
{
    switch (f.kind) {
    case LinkKind::Http:
        tag.tmpl(u"<A HREF=%http://").value(f.link).tmpl(u"%");
        break;
    case LinkKind::Ftp:
        tag.tmpl(u"<A HREF=%ftp://").value(f.link).tmpl(u"%");
        break;
    case LinkKind::Anchor:
        tag.tmpl(u"<A HREF=%#").value(f.anchor).tmpl(u"%");
        break;
    case LinkKind::LocalDocument:
        tag.tmpl(u"<A HREF=%").value(f.link).tmpl(u"%");
        break;
    case LinkKind::JavaScript:
        tag.tmpl(u"<A HREF=%javascript:")
            .value(f.function.trimmed())
            .tmpl(u"('")
            .value(f.link.trimmed())
            .tmpl(u"');%");
        break;
    }
}

void AppendTarget(TemplateText& tag, const LinkFields& f)
{
    switch (f.target) {
    case LinkTarget::Default:
        tag.tmpl(u">");
        break;
    case LinkTarget::MainWindow:
        tag.tmpl(u" TARGET=%_Top%>");
        break;
    case LinkTarget::Named:
        // No frame name, no TARGET: an empty one names no frame.
        if (f.frame.isEmpty())
            tag.tmpl(u">");
        else
            tag.tmpl(u" TARGET=%").value(f.frame).tmpl(u"%>");
        break;
    }
}

}  // namespace

LinkKindRow LinkKindInfo(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Http:
        return {S("Link Http"), S("URL link Http (senza http://)"), true, false, false, false,
                LinkFocus::Link};
    case LinkKind::Ftp:
        return {S("Link Ftp"),  S("URL link Ftp (senza ftp://)"), true, false, false, false,
                LinkFocus::Link};
    case LinkKind::Anchor:
        return {S("Ancora su Doc."), S("Campo non disponibile"), false, true, false, false,
                LinkFocus::Unchanged};
    case LinkKind::LocalDocument:
        return {S("Doc. Locale"), S("Nome del documento"), true, false, true, false,
                LinkFocus::Link};
    case LinkKind::JavaScript:
        return {
            S("Funz. JavaScript"), S("Nome Doc. da passare alla funzione"), true, false, true, true,
            LinkFocus::Function};
    }
    return {};
}

LinkTargetRow LinkTargetInfo(LinkTarget target)
{
    switch (target) {
    case LinkTarget::Default:
        return {S("Frame predefinito"), false};
    case LinkTarget::MainWindow:
        return {S("Finestra principale del browser"), false};
    case LinkTarget::Named:
        return {S("Specifica nome:"), true};
    }
    return {};
}

QString LinkTag(const LinkFields& fields, const QString& selection)
{
    TemplateText tag;
    AppendHref(tag, fields);
    AppendTarget(tag, fields);
    tag.value(selection).tmpl(u"</A>");
    return tag.take();
}

AnchorChoice AnchorChoiceFor(const QStringList& names)
{
    if (names.isEmpty())
        return {false, QString(), QStringList()};
    return {true, names.first(), names};
}

QString AnchorTag(const QString& name)
{
    if (name.isEmpty())
        return {};
    return TemplateText().tmpl(u"<A NAME=%").value(name).tmpl(u"%></A>").take();
}

FileFilters LinkBrowseFilters()
{
    return {{S("Documenti HTM"), S("*.htm")},
            {S("Documenti HTML"), S("*.html")},
            {S("Documenti di Testo"), S("*.txt")},
            {S("Tutti i files"), S("*.*")}};
}
