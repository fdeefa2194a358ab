/*
 * Turns the placeholder markers that stored text carries back into real characters: a double quote
 * for tags, a CR LF line break for numbered messages.
 */
#include "core/QuoteMarker.h"

#include "core/TextOps.h"

namespace QuoteMarker {

QString Resolve(const QString& text, const QString& marker)
{
    return ReplaceAll(marker, text, QStringLiteral("\""));
}

QString MessageText(const QString& text)
{
    return ReplaceAll(Message, text, QStringLiteral("\r\n"));
}

}  // namespace QuoteMarker
