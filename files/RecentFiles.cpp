/*
 * Keeps the list of recent documents with each one's caret, stored in UTF-8 as one entry per line
 * in the form line, tab, index, tab, path. merged() replays a RecentChanges over a list read from
 * disk, and update() does this inside SideFile::Update, so the file on disk is merged rather than
 * replaced. Captions number the entries and lengthen names with folders until paths that share a
 * file name are told apart.
 */
#include "files/RecentFiles.h"

#include "core/SideFile.h"
#include "core/TextOps.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QSaveFile>

const RecentFile* RecentFiles::find(const QString& path) const
{
    for (const RecentFile& f : entries_) {
        if (f.path == path)
            return &f;
    }
    return nullptr;
}

void RecentFiles::add(const QString& path)
{
    // The file keeps one document a line: a name with a line break in it would come back as
    // other names, so such a document is not listed.
    if (path.isEmpty() || path.contains(u'\n') || path.contains(u'\r'))
        return;
    RecentFile entry{path, 0, 0};
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path == path) {
            // An entry already listed moves to the front with its caret; a new one starts at 0,0.
            entry = entries_.takeAt(i);
            break;
        }
    }
    entries_.prepend(entry);
    // Most caps the list; the oldest entries drop off the end.
    while (entries_.size() > Most)
        entries_.removeLast();
}

void RecentFiles::setCaret(const QString& path, int line, int index)
{
    for (RecentFile& f : entries_) {
        if (f.path == path) {
            f.line = qMax(0, line);
            f.index = qMax(0, index);
        }
    }
}

void RecentChanges::setCaret(const QString& path, int line, int index)
{
    // Keeps one caret per path: a later call replaces the earlier one.
    carets.removeIf([&path](const RecentFile& f) { return f.path == path; });
    carets.append({path, line, index});
}

RecentFiles RecentFiles::merged(RecentFiles written, const RecentChanges& changes)
{
    for (const QString& path : changes.added)
        written.add(path);
    for (const RecentFile& caret : changes.carets)
        written.setCaret(caret.path, caret.line, caret.index);
    return written;
}

bool RecentFiles::prune(const std::function<bool(const QString&)>& exists)
{
    return entries_.removeIf([&](const RecentFile& f) { return !exists(f.path); }) > 0;
}

QString RecentFiles::text() const
{
    QString out;
    for (const RecentFile& f : entries_)
        out += QString::number(f.line) + u'\t' + QString::number(f.index) + u'\t' + f.path + u'\n';
    return out;
}

RecentFiles RecentFiles::fromText(const QString& text)
{
    RecentFiles list;
    const QStringList lines = text.split(u'\n');
    for (const QString& raw : lines) {
        // A trailing CR is dropped, so a file with CR LF line ends reads the same.
        const QString line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
        const QStringList fields = line.split(u'\t');
        // Short lines are skipped, including the empty one after the last newline, as is every
        // line once Most entries are taken.
        if (fields.size() < 3 || list.entries_.size() >= Most)
            continue;
        bool lineOk = false;
        bool indexOk = false;
        // Fields past the second are joined back with tabs, so a path that contains a tab survives
        // the round trip.
        RecentFile f{fields.mid(2).join(u'\t'), fields[0].toInt(&lineOk),
                     fields[1].toInt(&indexOk)};
        // A name with a line break in it is not one this program wrote.
        if (f.path.isEmpty() || f.path.contains(u'\r') || list.find(f.path))
            continue;
        // A number that does not parse becomes 0, and a negative one is raised to 0.
        f.line = lineOk ? qMax(0, f.line) : 0;
        f.index = indexOk ? qMax(0, f.index) : 0;
        list.entries_.append(f);
    }
    return list;
}

RecentFiles RecentFiles::load(const QString& folder)
{
    QFile f(QDir(folder).filePath(FileName));
    // A list of ten paths is small; anything much larger is not ours to read whole.
    constexpr qint64 MostBytes = 256 * 1024;
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Only the first 256 KiB are read, and a longer file is parsed from that prefix.
    return fromText(QString::fromUtf8(f.read(MostBytes)));
}

bool RecentFiles::save(const QString& folder) const
{
    QDir().mkpath(folder);
    QSaveFile f(QDir(folder).filePath(FileName));
    const QByteArray bytes = text().toUtf8();
    // QSaveFile replaces the list only on commit, so a failed write leaves the old file in place.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

bool RecentFiles::update(const QString& folder, const RecentChanges& changes,
                         const std::function<bool(const QString&)>& exists, RecentFiles& written)
{
    return SideFile::Update(QDir(folder).filePath(FileName), [&](const QByteArray& now) {
        written = merged(fromText(QString::fromUtf8(now)), changes);
        written.prune(exists);
        return written.text().toUtf8();
    });
}

namespace {

QString numbered(int index, QString name)
{
    // Indexes 0 to 8 get the keys &1 to &9; any higher index is shown as 10 with 0 as its key.
    const QString number = index < 9 ? u'&' + QString::number(index + 1) : QStringLiteral("1&0");
    // Doubled ampersands appear literally instead of marking a key.
    name.replace(u'&', QStringLiteral("&&"));
    return number + u' ' + name;
}

// The last `folders` folders of `path` and its name; the whole path when it has no more.
QString tail(const QString& path, qsizetype folders)
{
    qsizetype cut = path.size();
    // Each step moves `cut` to the previous slash or backslash. Example: tail("a/b/c.htm", 1) cuts
    // at 3, then at 1, and returns "b/c.htm"; with 2 no slash is left, so the whole path comes
    // back.
    for (qsizetype n = 0; n <= folders; ++n) {
        const qsizetype slash = cut > 0
            ? std::max(path.lastIndexOf(u'/', cut - 1), path.lastIndexOf(u'\\', cut - 1))
            : -1;
        if (slash < 0)
            return path;
        cut = slash;
    }
    return path.mid(cut + 1);
}

}  // namespace

QString RecentFiles::caption(int index, const QString& path)
{
    return numbered(index, ShortFileName(path));
}

QStringList RecentFiles::captions() const
{
    QStringList paths;
    for (const RecentFile& f : entries_)
        paths.append(f.path);
    const QStringList names = shownNames(paths);
    QStringList out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out.append(numbered(int(i), names[i]));
    return out;
}

QStringList RecentFiles::shownNames(const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths) {
        QString name = ShortFileName(path);
        // One more folder each time, until no other path of the same name ends the same way.
        for (qsizetype folders = 1;; ++folders) {
            bool alike = false;
            for (const QString& other : paths) {
                // The address comparison skips the path itself. Example: for x/a/p.htm beside
                // y/b/p.htm, "p.htm" matches and grows to "a/p.htm", which differs from "b/p.htm",
                // so the loop stops there.
                alike = alike ||
                    (&other != &path && ShortFileName(other) == ShortFileName(path) &&
                     tail(other, folders - 1) == name);
            }
            // The loop also ends once the whole path is shown, so two equal paths stop at the full
            // path.
            if (!alike || name == path)
                break;
            name = tail(path, folders);
        }
        shown.append(name);
    }
    return shown;
}
