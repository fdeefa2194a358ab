#include "elements/ImageMarkup.h"

#include "core/TemplateFill.h"
#include "core/TextOps.h"

void ImageLayout::chooseAlign(int index)
{
    align_ = index;
    if (index != 0)
        textFlow_ = 0;
}

void ImageLayout::chooseTextFlow(int index)
{
    textFlow_ = index;
    if (index != 0)
        align_ = 0;
}

void ImageLayout::distanceFocused()
{
    if (textFlow_ == 0)
        chooseTextFlow(1);
}

namespace {

QString AlignmentPart(const ImageFields& f)
{
    static const char* const aligns[] = {"", " ALIGN=TOP", " ALIGN=MIDDLE", " ALIGN=BOTTOM"};
    if (f.align > 0 && f.align < ImageLayout::AlignCount)
        return QString::fromLatin1(aligns[f.align]);
    if (f.textFlow == 1 || f.textFlow == 2) {
        const QString side = f.textFlow == 1 ? QStringLiteral("LEFT") : QStringLiteral("RIGHT");
        return QStringLiteral(" ALIGN=") + side + QStringLiteral(" HSPACE=") +
            f.horizontalSpace.trimmed() + QStringLiteral(" VSPACE=") + f.verticalSpace.trimmed();
    }
    return {};
}

// Length of the root at the start of `path`: "/", "C:\", "C:/", "C:", "\\server\share\".
qsizetype RootLength(const QString& path)
{
    const auto isSlash = [](QChar c) { return c == u'/' || c == u'\\'; };
    if (path.size() >= 2 && isSlash(path[0]) && isSlash(path[1])) {
        qsizetype i = 2;
        for (int part = 0; part < 2 && i <= path.size(); ++part) {
            while (i < path.size() && !isSlash(path[i]))
                ++i;
            if (i < path.size())
                ++i;
        }
        return i;
    }
    if (path.size() >= 2 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':')
        return path.size() >= 3 && isSlash(path[2]) ? 3 : 2;
    qsizetype i = 0;
    while (i < path.size() && isSlash(path[i]))
        ++i;
    return i;
}

}  // namespace

QString ImageTag(const ImageFields& fields)
{
    const QString source = fields.lowerCase ? ChangeCase(fields.source, 1) : fields.source;
    TemplateText tag;
    tag.tmpl(u"<IMG SRC=%").value(source).tmpl(u"%");
    tag.value(AlignmentPart(fields));
    tag.tmpl(fields.border ? u" BORDER=%1%" : u" BORDER=%0%");
    tag.tmpl(u" ALT=%").value(fields.alt).value(fields.sizeLabel).tmpl(u"%>");
    return tag.take();
}

QString ImagePathFromRoot(const QString& path)
{
    QString rest = path.mid(RootLength(path));
    rest.replace(u'\\', u'/');
    return QStringLiteral("../") + rest;
}

ImageBrowseResult ImageFromBrowse(const QString& result, ResultForm form, qint64 length)
{
    const bool full = form == ResultForm::FullPath;
    return {full ? ImagePathFromRoot(result) : result, full ? NomeBreveFile(result) : result,
            QStringLiteral(" (") + QString::number(length) + QStringLiteral(" bytes/") +
                result.right(4) + QStringLiteral(")")};
}

QString ImageBrowseErrorText(int number, const QString& description)
{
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
