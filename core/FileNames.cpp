/*
 * Builds the texts used by the file dialogs and messages, and turns paths into the forms the
 * editor inserts. RootLength and Folders split a path into its root and its folder names,
 * accepting both kinds of slash. PathFromPage uses them to write a path relative to the page's
 * folder; the other functions return fixed filter lists and message texts.
 */
#include "core/FileNames.h"

#include "core/TextOps.h"

namespace {

// Length of the root at the start of `path`: "/", "C:\", "C:/", "C:", "\\server\share\".
qsizetype RootLength(const QString& path)
{
    const auto isSlash = [](QChar c) { return c == u'/' || c == u'\\'; };
    // UNC root: the server name and the share name are skipped, each with the separator after it,
    // so "\\server\share\x" gives 15 and a bare "\\server" gives 8.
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
    // Only an ASCII drive letter counts: "C:\x" gives 3 and "C:x" gives 2.
    if (path.size() >= 2 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':')
        return path.size() >= 3 && isSlash(path[2]) ? 3 : 2;
    // Otherwise every leading slash belongs to the root: "/a" gives 1, and a relative "a/b" gives
    // 0, which PathFromPage returns unchanged.
    qsizetype i = 0;
    while (i < path.size() && isSlash(path[i]))
        ++i;
    return i;
}

// The names between separators, empty ones and "." left out.
QList<QStringView> Folders(QStringView path)
{
    QList<QStringView> names;
    qsizetype from = 0;
    // The loop runs one step past the end so that the last name, which has no separator after it,
    // is taken as well.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != u'/' && path[i] != u'\\')
            continue;
        const QStringView name = path.mid(from, i - from);
        if (!name.isEmpty() && name != u".")
            names << name;
        from = i + 1;
    }
    return names;
}

}  // namespace

namespace FileNames {

FileFilters OpenFilters()
{
    return {{QStringLiteral("Documenti *.HTM"), QStringLiteral("*.htm")},
            {QStringLiteral("Documenti *.HTML"), QStringLiteral("*.html")},
            {QStringLiteral("Files di testo"), QStringLiteral("*.txt")},
            {QStringLiteral("Tutti i files"), QStringLiteral("*.*")}};
}

FileFilters SaveFilters()
{
    return {{QStringLiteral("Documenti internet .HTML"), QStringLiteral("*.html")},
            {QStringLiteral("Documenti internet .HTM"), QStringLiteral("*.htm")},
            {QStringLiteral("Files di testo"), QStringLiteral("*.txt")},
            {QStringLiteral("Tutti i files"), QStringLiteral("*.*")}};
}

QStringList DialogFilters(const FileFilters& filters)
{
    QStringList out;
    out.reserve(filters.size());
    for (const FileFilter& f : filters) {
        // A Windows "*.*" also lists names without a dot.
        const QString pattern = f.pattern == QStringLiteral("*.*") ? QStringLiteral("*")
                                                                   : f.pattern;
        out.append(f.description + QStringLiteral(" (") + pattern + u')');
    }
    return out;
}

QString DefaultSuffix(const QString& defaultExtension)
{
    QString suffix = defaultExtension;
    // Both "*.htm" and ".htm" are cut down to "htm"; a wildcard still left, as after "*" or "*.*",
    // means there is no single suffix.
    if (suffix.startsWith(QStringLiteral("*.")))
        suffix.remove(0, 2);
    else if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    if (suffix.contains(u'*') || suffix.contains(u'?'))
        return {};
    return suffix;
}

QString InResultForm(const QString& path, ResultForm form)
{
    return form == ResultForm::NameAlone ? ShortFileName(path) : path;
}

QString CommandLinePath(const QStringList& arguments)
{
    QString path = arguments.join(u' ');
    // Quotes are stripped only when the string has at least two characters and both ends carry
    // one, so a lone '"' is kept.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    return path;
}

QString OpenErrorText(const QString& path)
{
    return QStringLiteral("Errore nell'apertura del file: \r\n") + path;
}

QString SaveErrorText(const QString& path)
{
    return QStringLiteral("Errore nel salvataggio del file: \r\n") + path;
}

QString ReplaceQuestion(const QString& path)
{
    return ShortFileName(path) + QStringLiteral(" esiste già.\r\nSostituire il file esistente?");
}

QString PathFromPage(const QString& path, const QString& pageFile)
{
    // "C:\" and "c:/" are the same root.
    const auto rootOf = [](const QString& p) {
        return p.left(RootLength(p)).replace(u'\\', u'/').toLower();
    };
    const QString root = rootOf(path);
    if (pageFile.isEmpty() || root.isEmpty() || rootOf(pageFile) != root)
        return path;
    const QList<QStringView> target = Folders(QStringView(path).mid(root.size()));
    QList<QStringView> page = Folders(QStringView(pageFile).mid(root.size()));
    if (!page.isEmpty())
        page.removeLast();  // the page's own name
    qsizetype common = 0;
    // The check common + 1 < target.size() keeps the target's own file name out of the shared
    // part. Example: for page C:\site\a\index.htm and C:\site\img\x.gif, the page folders are
    // site,a and the target is site,img,x.gif; common becomes 1, which gives "../img/x.gif".
    while (common < page.size() && common + 1 < target.size() && page[common] == target[common])
        ++common;
    QString relative = QStringLiteral("../").repeated(page.size() - common);
    for (qsizetype i = common; i < target.size(); ++i) {
        relative += target[i];
        if (i + 1 < target.size())
            relative += u'/';
    }
    return relative;
}

}  // namespace FileNames
