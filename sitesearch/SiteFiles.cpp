/*
 * Lists the site's files to be searched, using a filter of semicolon-separated wildcards and a
 * depth-first walk of the folder tree through POSIX calls. ListSiteFiles checks the root and hands
 * it to Walk::folder. Walk::folder reads a folder's names, sorts them, collects matching regular
 * files and marks subfolders, then descends into those subfolders once the folder is done. Folders
 * are identified by device and inode in one set shared by the whole walk. Each folder is therefore
 * entered once, and a later way into it is noted and skipped.
 */
#include "sitesearch/SiteFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>

SiteFileFilter::SiteFileFilter(const QString& patterns)
{
    // Blank pieces are dropped, so "*.htm; ;*.html" gives two patterns. An empty string gives
    // none, and matches is then false for every name.
    for (const QString& part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        if (p.isEmpty())
            continue;
        // The wildcard must match the whole name, so "*.htm" does not take "a.html".
        patterns_.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                            QRegularExpression::CaseInsensitiveOption));
    }
}

bool SiteFileFilter::matches(const QString& fileName) const
{
    return std::any_of(patterns_.cbegin(), patterns_.cend(),
                       [&](const QRegularExpression& re) { return re.match(fileName).hasMatch(); });
}

namespace {

struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};

// The hash lets FolderId serve as a QSet key; it combines device and inode as one pair.
size_t qHash(const FolderId& id, size_t seed = 0)
{
    return ::qHash(std::pair<quint64, quint64>(quint64(id.device), quint64(id.inode)), seed);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

class Walk {
public:
    Walk(const SiteFileFilter& filter, const std::atomic_bool& cancel, SiteListing& out)
        : filter_(filter)
        , cancel_(cancel)
        , out_(out)
    {
    }

    void folder(const QString& path, const FolderId& id)
    {
        // Cancellation is checked once per folder, on entry: a folder already being read is
        // finished, and its subfolders then return at once.
        if (cancel_.load(std::memory_order_relaxed))
            return;
        // This marks the root; every other folder is marked by its parent before the descent.
        seen_.insert(id);
        const QByteArray native = QFile::encodeName(path);
        DIR* dir = ::opendir(native.constData());
        if (!dir) {
            out_.notes.append(QStringLiteral("Cartella non leggibile, saltata: ") + shown(path));
            return;
        }
        QStringList names;
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(QFile::decodeName(name));
        }
        ::closedir(dir);
        // QString ordering compares UTF-16 code units, so case counts: "B.htm" sorts before
        // "a.htm".
        std::sort(names.begin(), names.end());
        // Real folders first: a link to one of them is then the second way in, not the first.
        QStringList links;
        QStringList direct;
        for (const QString& name : std::as_const(names)) {
            struct stat own { };
            const QByteArray child = QFile::encodeName(path + u'/' + name);
            // lstat looks at the entry itself, so links can be told from real entries. A name that
            // cannot be examined is dropped.
            if (::lstat(child.constData(), &own) != 0)
                continue;
            (S_ISLNK(own.st_mode) ? links : direct).append(name);
        }
        QList<std::pair<QString, FolderId>> folders;
        // stat follows links, so a link to a folder carries its target's id. Because real folders
        // come first, a link to a sibling folder finds that folder already marked.
        for (const QString& name : direct + links) {
            const QString child = path + u'/' + name;
            struct stat st { };
            if (::stat(QFile::encodeName(child).constData(), &st) != 0)
                continue;  // a dangling link, or a name gone since
            if (S_ISDIR(st.st_mode)) {
                const FolderId childId{st.st_dev, st.st_ino};
                if (seen_.contains(childId)) {
                    out_.notes.append(
                        QStringLiteral("Collegamento a una cartella già visitata, saltato: ") +
                        shown(child));
                    continue;
                }
                // Marking before the descent means that a link deep in an earlier subfolder,
                // pointing to a later sibling, is skipped, and the sibling is still listed under
                // its real path.
                seen_.insert(childId);
                folders.append({child, childId});
            } else if (S_ISREG(st.st_mode) && filter_.matches(name)) {
                out_.files.append(child);
            }
        }
        for (const auto& [child, childId] : std::as_const(folders))
            folder(child, childId);
    }

    QSet<FolderId> seen_;

private:
    const SiteFileFilter& filter_;
    const std::atomic_bool& cancel_;
    SiteListing& out_;
};

}  // namespace

SiteListing ListSiteFiles(const QString& root, const SiteFileFilter& filter,
                          const std::atomic_bool& cancel)
{
    SiteListing out;
    struct stat st { };
    // cleanPath drops trailing and doubled separators, so child paths built with "/" have single
    // separators.
    const QString clean = QDir::cleanPath(root);
    // The root must be a folder, with links followed; otherwise the result holds only a note and
    // no files.
    if (::stat(QFile::encodeName(clean).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        out.notes.append(QStringLiteral("Cartella non leggibile, saltata: ") + shown(clean));
        return out;
    }
    Walk walk(filter, cancel, out);
    walk.folder(clean, {st.st_dev, st.st_ino});
    return out;
}
