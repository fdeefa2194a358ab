/*
 * Turns list entries into UL or OL markup, and reads such markup back into entries, refusing
 * content the list dialog could not write back the same way.
 */
#include "elements/ListMarkup.h"

#include "core/TagTokens.h"
#include "core/TagMatching.h"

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

std::optional<QStringList> ListItems(QStringView content)
{
    const QByteArray kinds = ClassifyMarkup(content);
    QStringList items;
    qsizetype itemStart = -1;  // where the open item's text starts
    // Each LI tag, start or end, ends the open item, and the text in between is trimmed. So both
    // "<LI>a<LI>b" and "<LI>a</LI><LI>b</LI>" give a and b.
    const auto closeItem = [&](qsizetype end) {
        if (itemStart >= 0)
            items << content.mid(itemStart, end - itemStart).trimmed().toString();
        itemStart = -1;
    };
    qsizetype pos = 0;
    for (TagSpan t = NextTag(content, kinds, 0); t.isValid(); t = NextTag(content, kinds, t.end)) {
        if (IsWord(t.name, "UL") || IsWord(t.name, "OL"))
            return std::nullopt;
        if (!IsWord(t.name, "LI"))
            continue;
        // Text outside any item, whether before the first LI or after an end tag, must be blank.
        // Other tags are skipped and stay inside the item's text.
        if (itemStart < 0 && !content.mid(pos, t.start - pos).trimmed().isEmpty())
            return std::nullopt;
        closeItem(t.start);
        if (!t.endTag)
            itemStart = t.end;
        pos = t.end;
    }
    if (itemStart < 0 && !content.mid(pos).trimmed().isEmpty())
        return std::nullopt;
    closeItem(content.size());
    return items;
}
