/*
 * Sorts a site's files into kinds by extension, names each kind for the panel, says which kinds
 * open as documents, and builds the markup written into a page when files are dropped on it.
 * DropBase picks the page that relative paths start from. DroppedPictureTag and DroppedPageLink
 * then turn a path on disk into an address seen from that page through FileNames::PathFromPage,
 * keep it from ending its attribute early, and assemble the tag with TemplateText.
 */
#include "sitepanel/SiteFiles.h"

#include "core/FileNames.h"
#include "core/TemplateFill.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Compares without regard to case, so "JPG" matches "jpg"; an empty suffix matches none of the
// listed ones.
bool hasSuffix(const QString& suffix, std::initializer_list<const char*> suffixes)
{
    for (const char* s : suffixes) {
        if (suffix.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A name written into an attribute: a double quote would end it early, and an address has
// none.
QString inAddress(QString path)
{
    // For example a file named a"b.gif is written as a%22b.gif.
    return path.replace(u'"', QStringLiteral("%22"));
}

// A file name as the text of a link: markup characters written as entities.
QString asText(QString name)
{
    // The ampersand goes first, so the entities added for < and > are not escaped again: "a<b"
    // gives "a&lt;b", not "a&amp;lt;b".
    return name.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

}  // namespace

SiteFileKind SiteFileKindOf(const QString& name, bool isFolder)
{
    if (isFolder)
        return SiteFileKind::Folder;
    // The text after the last dot only: "foto.JPG" gives "JPG", "archivio.tar.gz" gives "gz", and
    // a name with no dot gives "".
    const QString suffix = QFileInfo(name).suffix();
    if (hasSuffix(suffix, {"htm", "html", "shtml", "xhtml"}))
        return SiteFileKind::Page;
    if (hasSuffix(suffix, {"css"}))
        return SiteFileKind::StyleSheet;
    if (hasSuffix(suffix, {"js"}))
        return SiteFileKind::Script;
    if (hasSuffix(suffix, {"gif", "jpg", "jpeg", "png", "bmp", "svg", "webp", "ico"}))
        return SiteFileKind::Picture;
    if (hasSuffix(suffix, {"txt", "xml"}))
        return SiteFileKind::Text;
    // Names whose extension is not listed land here, and so do names with no extension.
    return SiteFileKind::Other;
}

QString SiteFileKindName(SiteFileKind kind)
{
    switch (kind) {
    case SiteFileKind::Folder:
        return QStringLiteral("Cartella");
    case SiteFileKind::Page:
        return QStringLiteral("Pagina HTML");
    case SiteFileKind::StyleSheet:
        return QStringLiteral("Foglio di stile");
    case SiteFileKind::Script:
        return QStringLiteral("Script");
    case SiteFileKind::Picture:
        return QStringLiteral("Immagine");
    case SiteFileKind::Text:
        return QStringLiteral("Testo");
    case SiteFileKind::Other:
        break;
    }
    return {};
}

bool OpensAsDocument(SiteFileKind kind)
{
    return kind == SiteFileKind::Page || kind == SiteFileKind::StyleSheet ||
        kind == SiteFileKind::Script || kind == SiteFileKind::Text;
}

QString DropBase(const QString& pageFile, const QString& siteFolder)
{
    if (!pageFile.isEmpty())
        return pageFile;
    if (siteFolder.isEmpty())
        return {};
    // Any name will do: only its folder counts.
    return siteFolder + QStringLiteral("/nuova.htm");
}

QString DroppedPictureTag(const QString& path, const QString& pageFile, int width, int height)
{
    TemplateText tag;
    tag.tmpl(u"<IMG SRC=%").value(inAddress(FileNames::PathFromPage(path, pageFile))).tmpl(u"%");
    // The size is written only when both sides are known: 120 by 0 writes neither.
    if (width > 0 && height > 0)
        tag.tmpl(u" WIDTH=%")
            .value(QString::number(width))
            .tmpl(u"% HEIGHT=%")
            .value(QString::number(height))
            .tmpl(u"%");
    tag.tmpl(u" BORDER=%0% ALT=%").value(QFileInfo(path).fileName()).tmpl(u"%>");
    return tag.take();
}

QString DroppedPageLink(const QString& path, const QString& pageFile)
{
    TemplateText tag;
    tag.tmpl(u"<A HREF=%").value(inAddress(FileNames::PathFromPage(path, pageFile))).tmpl(u"%>");
    // completeBaseName drops only the last extension, so "storia.v2.htm" is named "storia.v2".
    tag.value(asText(QFileInfo(path).completeBaseName())).tmpl(u"</A>");
    return tag.take();
}
