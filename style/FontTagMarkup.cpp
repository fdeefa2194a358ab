/*
 * Text helpers behind the FONT dialog: the start tag built from the dialog's fields, the selection
 * wrapped in it, the conversion between the program-wide font list and the comma-separated text
 * the dialog shows, and the reading of an existing FONT tag back into fields. Template pieces
 * carry the "%" markers, and the values go in through value() between them.
 */
#include "style/FontTagMarkup.h"

#include "core/TemplateFill.h"
#include "core/TextOps.h"

QString FontOpeningTag(const FontTagFields& fields)
{
    TemplateText tag;
    // Without fonts the tag has no FACE part at all.
    if (fields.fonts.isEmpty())
        tag.tmpl(u"<FONT");
    else
        tag.tmpl(u"<FONT FACE=%").value(fields.fonts).tmpl(u"% ");
    if (!fields.size.isEmpty()) {
        // For example, fonts "Arial" and an absolute size " 3" give <FONT FACE="Arial"  SIZE="3"
        // >; with relativeSize the size is written unquoted, SIZE=+3.
        const QString n = fields.size.trimmed();
        if (fields.relativeSize)
            tag.tmpl(u" SIZE=+").value(n).tmpl(u" ");
        else
            tag.tmpl(u" SIZE=%").value(n).tmpl(u"% ");
    }
    // COLOR gets no quotes of its own, because the color field already carries them.
    if (!fields.color.isEmpty())
        tag.tmpl(u" COLOR=").value(fields.color).tmpl(u" ");
    return tag.tmpl(u">").take();
}

QString FontTag(const FontTagFields& fields, const QString& selection)
{
    return WrapSelection(QStringLiteral("font"), selection, FontOpeningTag(fields));
}

QString OfferedFonts(const QStringList& webFonts)
{
    return webFonts.join(QStringLiteral(", "));
}

QStringList UpdatedWebFonts(const QStringList& webFonts, const QString& offered,
                            const QString& typed)
{
    // For example, WebFonts {"Arial", "Verdana"} offered as "Arial, Verdana" and left untouched
    // comes back as it was; with a single name offered, the typed text is split as below.
    if (webFonts.size() >= 2 && typed == offered)
        return webFonts;
    // An emptied font field keeps the previous list.
    if (typed.isEmpty())
        return webFonts;
    // For example, "Arial, Times,Verdana" becomes "Arial,Times,Verdana" and then {"Arial",
    // "Times", "Verdana"}; a blank before a comma remains part of its name.
    return ReplaceAll(QStringLiteral(", "), typed, QStringLiteral(",")).split(u',');
}

FontTagFields FontFieldsFromTag(const TagTokens& tag)
{
    FontTagFields f;
    f.fonts = tag.value(u"FACE");
    QString size = tag.value(u"SIZE");
    // A leading "+" marks a relative size and is stripped before the digit is checked.
    f.relativeSize = size.startsWith(u'+');
    if (f.relativeSize)
        size.remove(0, 1);
    // The dialog's scroll bar goes from 1 to 9.
    f.size = size.size() == 1 && size[0] >= u'1' && size[0] <= u'9' ? size : QString();
    if (f.size.isEmpty())
        f.relativeSize = false;
    if (tag.has(u"COLOR"))
        f.color = u'"' + tag.value(u"COLOR") + u'"';
    return f;
}

QString RewrittenFontTag(const TagTokens& tag)
{
    // A round trip through the fields, so any attribute the fields cannot hold is left out of the
    // rewritten tag.
    return FontOpeningTag(FontFieldsFromTag(tag));
}
