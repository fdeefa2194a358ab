#include "style/FontTagMarkup.h"

#include "core/TemplateFill.h"
#include "core/TextOps.h"

QString FontOpeningTag(const FontTagFields& fields)
{
    TemplateText tag;
    if (fields.fonts.isEmpty())
        tag.tmpl(u"<FONT");
    else
        tag.tmpl(u"<FONT FACE=%").value(fields.fonts).tmpl(u"% ");
    if (!fields.size.isEmpty()) {
        const QString n = fields.size.trimmed();
        if (fields.relativeSize)
            tag.tmpl(u" SIZE=+").value(n).tmpl(u" ");
        else
            tag.tmpl(u" SIZE=%").value(n).tmpl(u"% ");
    }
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
    if (webFonts.size() >= 2 && typed == offered)
        return webFonts;
    if (typed.isEmpty())
        return webFonts;
    return ReplaceAll(QStringLiteral(", "), typed, QStringLiteral(",")).split(u',');
}
