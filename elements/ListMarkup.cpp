#include "elements/ListMarkup.h"

QString ListText(const QStringList& entries, bool bulleted)
{
    if (entries.isEmpty())
        return {};
    const QString kind = bulleted ? QStringLiteral("UL") : QStringLiteral("OL");
    QString text = u'<' + kind + QStringLiteral(">\r\n");
    for (const QString& entry : entries)
        text += QStringLiteral("   <LI>") + entry + QStringLiteral("</LI>\r\n");
    text += QStringLiteral("</") + kind + QStringLiteral(">\r\n");
    return text;
}
