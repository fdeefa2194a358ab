#include "core/FileNames.h"

#include "core/TextOps.h"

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

}  // namespace FileNames
