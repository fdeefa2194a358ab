/*
 * Holds the per-choice tables and the text building of the link and anchor elements. LinkKindInfo
 * and LinkTargetInfo give each choice's captions and which fields are live. LinkTag joins an HREF
 * part, a TARGET part and the selection. LinkFieldsFromTag reads an existing A tag's HREF back
 * into a kind by its prefix, so RewrittenLinkTag can rebuild the start tag through LinkTag;
 * anchors are handled the same way through AnchorTag.
 */
#include "elements/LinkMarkup.h"

#include "core/TagMerge.h"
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
        // The scheme is written here, so the field holds the address after it.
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
        // Both parts are trimmed: function " apri " and document "doc.htm" give
        // javascript:apri('doc.htm');. The other kinds write the link untrimmed.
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
    // A value outside the enum gets an empty row.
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
    // No names: setText false tells the dialog to keep the text it shows.
    if (names.isEmpty())
        return {false, QString(), QStringList()};
    return {true, names.first(), names};
}

QString AnchorTag(const QString& name)
{
    // An empty name gives no text at all rather than an empty NAME.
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

namespace {

void readJavaScript(LinkFields& f, const QString& call)
{
    // javascript:funzione('documento');
    const qsizetype open = call.indexOf(QStringLiteral("('"));
    // Without the "('" and "');" shape the whole href is kept as a local document, which LinkTag
    // writes back unchanged.
    if (open < 0 || !call.endsWith(QStringLiteral("');"))) {
        f.kind = LinkKind::LocalDocument;
        f.link = QStringLiteral("javascript:") + call;
        return;
    }
    f.kind = LinkKind::JavaScript;
    f.function = call.left(open);
    // "apri('doc.htm');" has open 4 and size 16, so mid(6, 7) gives "doc.htm".
    f.link = call.mid(open + 2, call.size() - open - 5);
}

bool startsWith(const QString& value, const char* prefix)
{
    return value.startsWith(QLatin1StringView(prefix), Qt::CaseInsensitive);
}

}  // namespace

LinkFields LinkFieldsFromTag(const TagTokens& tag)
{
    LinkFields f;
    const QString href = tag.value(u"HREF");
    if (startsWith(href, "http://")) {
        // The kind stays at the LinkFields default.
        f.link = href.mid(7);
    } else if (startsWith(href, "ftp://")) {
        f.kind = LinkKind::Ftp;
        f.link = href.mid(6);
    } else if (href.startsWith(u'#')) {
        f.kind = LinkKind::Anchor;
        f.anchor = href.mid(1);
    } else if (startsWith(href, "javascript:")) {
        readJavaScript(f, href.mid(11));
    } else {
        f.kind = LinkKind::LocalDocument;
        f.link = href;
    }
    const QString target = tag.value(u"TARGET");
    // An empty TARGET leaves the default target; any other value than _Top names a frame.
    if (IsWord(target, "_Top"))
        f.target = LinkTarget::MainWindow;
    else if (!target.isEmpty())
        f.target = LinkTarget::Named, f.frame = target;
    return f;
}

QString RewrittenLinkTag(const TagTokens& tag)
{
    // An empty selection is passed, and only the start tag of the result is kept.
    return FirstStartTag(LinkTag(LinkFieldsFromTag(tag), {}));
}

bool IsAnchorTag(const TagTokens& tag)
{
    // An A with both NAME and HREF counts as a link, not an anchor.
    return IsWord(tag.name, "A") && tag.has(u"NAME") && !tag.has(u"HREF");
}

QString RewrittenAnchorTag(const TagTokens& tag)
{
    // Only the NAME attribute survives the rewrite.
    return FirstStartTag(AnchorTag(tag.value(u"NAME")));
}
