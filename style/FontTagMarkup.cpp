#include "style/FontTagMarkup.h"

#include "core/QuoteMarker.h"
#include "core/TextOps.h"

QString FontOpeningTag(const FontTagFields& fields)
{
    QString tag = fields.fonts.isEmpty()
        ? QStringLiteral("<FONT")
        : QStringLiteral("<FONT FACE=%") + fields.fonts + QStringLiteral("% ");
    if (!fields.size.isEmpty()) {
        const QString n = fields.size.trimmed();
        tag += fields.relativeSize ? QStringLiteral(" SIZE=+") + n + QStringLiteral(" ")
                                   : QStringLiteral(" SIZE=%") + n + QStringLiteral("% ");
    }
    if (!fields.color.isEmpty())
        tag += QStringLiteral(" COLOR=") + fields.color + QStringLiteral(" ");
    return QuoteMarker::Resolve(tag + QStringLiteral(">"));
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
