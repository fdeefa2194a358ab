/*
 * Builds the IMG tag of the image dialog, reads one back into the dialog's fields, and keeps the
 * dialog's two option groups exclusive. ImageLayout clears the text flow when a real alignment is
 * chosen, clears the alignment when a real flow is chosen, and turns a typed distance into a left
 * flow. ImageTag joins the source, an alignment part, the border and the alternative text through
 * a TemplateText. ImageFieldsFromTag does the reverse, so RewrittenImageTag can rebuild an
 * existing tag. ImageFromBrowse and ImageBrowseErrorText turn a file dialog's result or failure
 * into field values and message text.
 */
#include "elements/ImageMarkup.h"

#include "core/TemplateFill.h"
#include "core/TextOps.h"

void ImageLayout::chooseAlign(ImageAlign align)
{
    align_ = align;
    // Only a real alignment resets the flow; choosing None leaves the flow as it was.
    if (align != ImageAlign::None)
        textFlow_ = TextFlow::None;
}

void ImageLayout::chooseTextFlow(TextFlow flow)
{
    textFlow_ = flow;
    if (flow != TextFlow::None)
        align_ = ImageAlign::None;
}

void ImageLayout::distanceTyped()
{
    // An existing Left or Right flow stays. Because chooseTextFlow clears the alignment, typing a
    // distance while Top is chosen switches to Left and drops Top.
    if (textFlow_ == TextFlow::None)
        chooseTextFlow(TextFlow::Left);
}

namespace {

QString AlignmentPart(const ImageFields& f)
{
    // Indexed by the enum value, so the order must follow ImageAlign; the empty entry for None is
    // never read because of the check below.
    static const char* const aligns[] = {"", " ALIGN=TOP", " ALIGN=MIDDLE", " ALIGN=BOTTOM"};
    // The alignment is tested first, so if both were set the flow and its distances would be left
    // out.
    if (f.align != ImageAlign::None)
        return QString::fromLatin1(aligns[int(f.align)]);
    // Distances are written only with a flow: Right, "5" and " 10 " give " ALIGN=RIGHT HSPACE=5
    // VSPACE=10".
    if (f.textFlow != TextFlow::None) {
        const QString side = f.textFlow == TextFlow::Left ? QStringLiteral("LEFT")
                                                          : QStringLiteral("RIGHT");
        QString part = QStringLiteral(" ALIGN=") + side;
        // A distance left empty is left out rather than written as "HSPACE= ".
        if (!f.horizontalSpace.trimmed().isEmpty())
            part += QStringLiteral(" HSPACE=") + f.horizontalSpace.trimmed();
        if (!f.verticalSpace.trimmed().isEmpty())
            part += QStringLiteral(" VSPACE=") + f.verticalSpace.trimmed();
        return part;
    }
    return {};
}

}  // namespace

QString ImageTag(const ImageFields& fields)
{
    // Only the source changes case; alt text and size label keep theirs.
    const QString source = fields.lowerCase ? ChangeCase(fields.source, LetterCase::Lower)
                                            : fields.source;
    TemplateText tag;
    tag.tmpl(u"<IMG SRC=%").value(source).tmpl(u"%");
    tag.value(AlignmentPart(fields));
    // The border is always written, as 1 or 0.
    tag.tmpl(fields.border ? u" BORDER=%1%" : u" BORDER=%0%");
    // Alt text and size label share one value, e.g. "Foto.GIF" followed by " (1534 bytes/.GIF)".
    tag.tmpl(u" ALT=%").value(fields.alt).value(fields.sizeLabel).tmpl(u"%>");
    return tag.take();
}

QString ImagePathFromPage(const QString& path, const QString& pageFile)
{
    return FileNames::PathFromPage(path, pageFile);
}

ImageBrowseResult ImageFromBrowse(const QString& result, ResultForm form, qint64 length,
                                  const QString& pageFile)
{
    // With a full path the source becomes the path from the page and the alt text the short name;
    // otherwise the result fills both. The size label takes the last four characters, so
    // "foto.jpeg" gives " (…bytes/jpeg)" without the dot.
    const bool full = form == ResultForm::FullPath;
    return {full ? ImagePathFromPage(result, pageFile) : result,
            full ? ShortFileName(result) : result,
            QStringLiteral(" (") + QString::number(length) + QStringLiteral(" bytes/") +
                result.right(4) + QStringLiteral(")")};
}

QString ImageBrowseErrorText(int number, const QString& description)
{
    // The too-large error ignores the description and shows fixed text.
    if (number == ImageTooLargeError)
        return QStringLiteral("Errore ") + QString::number(number) +
            QStringLiteral("\r\nFile troppo grande: preview non disponibile!");
    if (number == PictureLoaderError)
        return QStringLiteral("Errore DLL: ") + QString::number(number) + u' ' + description;
    return QString::number(number) + u' ' + description;
}

FileFilters ImageBrowseFilters()
{
    return {{QStringLiteral("immagini GIF"), QStringLiteral("*.gif")},
            {QStringLiteral("immagini JPEG"), QStringLiteral("*.jpg")},
            {QStringLiteral("All Files"), QStringLiteral("*.*")}};
}

ImageFields ImageFieldsFromTag(const TagTokens& tag)
{
    ImageFields f;
    f.source = tag.value(u"SRC");
    // A tag read back keeps the case of its SRC.
    f.lowerCase = false;
    const QString align = tag.value(u"ALIGN");
    static const char* const aligns[] = {"", "TOP", "MIDDLE", "BOTTOM"};
    // Starts at 1 to skip the empty None entry; an ALIGN matching none of the words leaves the
    // alignment at None.
    for (int i = 1; i < ImageLayout::AlignCount; ++i) {
        if (IsWord(align, aligns[i]))
            f.align = ImageAlign(i);
    }
    // Distances are read only with a flow and only when present; otherwise the "0" defaults stay.
    if (IsWord(align, "LEFT") || IsWord(align, "RIGHT")) {
        f.textFlow = IsWord(align, "LEFT") ? TextFlow::Left : TextFlow::Right;
        if (tag.has(u"HSPACE"))
            f.horizontalSpace = tag.value(u"HSPACE");
        if (tag.has(u"VSPACE"))
            f.verticalSpace = tag.value(u"VSPACE");
    }
    const QString border = tag.value(u"BORDER");
    // Any BORDER except empty or exactly "0" counts, so BORDER=2 is rewritten as 1.
    f.border = !border.isEmpty() && border != QStringLiteral("0");
    // The size label stays empty, so the rewritten ALT is the alt text as read.
    f.alt = tag.value(u"ALT");
    return f;
}

QString RewrittenImageTag(const TagTokens& tag)
{
    // Attributes the fields do not hold, such as WIDTH, are not in the rewritten tag.
    return ImageTag(ImageFieldsFromTag(tag));
}
