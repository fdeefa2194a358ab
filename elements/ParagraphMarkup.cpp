/*
 * Maps the four alignment indices to captions, ALIGN attributes and sketches, and builds the P tag
 * from them or reads it back.
 */
#include "elements/ParagraphMarkup.h"

#include "core/TagMerge.h"
#include "core/TextOps.h"

ParagraphAlignRow ParagraphAlignInfo(int index)
{
    switch (index) {
    case 1:
        return {QStringLiteral("Al centro"), QStringLiteral(" ALIGN=CENTER"), 24};
    case 2:
        return {QStringLiteral("A destra"), QStringLiteral(" ALIGN=RIGHT"), 25};
    case 3:
        return {QStringLiteral("Giustificato"), QStringLiteral(" ALIGN=JUSTIFY"), 27};
    default:
        return {QStringLiteral("A sinistra"), QStringLiteral(" ALIGN=LEFT"), 26};
    }
}

QString ParagraphTag(int alignIndex, const QString& selection)
{
    return WrapSelection(QStringLiteral("Paragrafo"), selection,
                         ParagraphAlignInfo(alignIndex).attribute);
}

int ParagraphAlignFromTag(const TagTokens& tag)
{
    const QString align = tag.value(u"ALIGN");
    for (int i = 0; i < ParagraphAlignCount; ++i) {
        // mid(7) drops the leading " ALIGN=", so " ALIGN=CENTER" is compared as CENTER. A tag
        // value "center" matches it and gives 1, and a value matching none falls through to 0.
        if (ParagraphAlignInfo(i).attribute.mid(7).compare(align, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

QString RewrittenParagraphTag(const TagTokens& tag)
{
    // Only the start tag of the P wrapped around an empty selection is kept.
    return FirstStartTag(ParagraphTag(ParagraphAlignFromTag(tag), {}));
}
