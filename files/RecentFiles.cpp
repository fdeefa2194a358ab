#include "files/RecentFiles.h"

#include "core/TextOps.h"

#include <QDir>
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
    RecentFile entry{path, 0, 0};
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path == path) {
            entry = entries_.takeAt(i);
            break;
        }
    }
    entries_.prepend(entry);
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
        const QString line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3 || list.entries_.size() >= Most)
            continue;
        bool lineOk = false;
        bool indexOk = false;
        RecentFile f{fields.mid(2).join(u'\t'), fields[0].toInt(&lineOk),
                     fields[1].toInt(&indexOk)};
        if (f.path.isEmpty() || list.find(f.path))
            continue;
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
    return fromText(QString::fromUtf8(f.read(MostBytes)));
}

bool RecentFiles::save(const QString& folder) const
{
    QDir().mkpath(folder);
    QSaveFile f(QDir(folder).filePath(FileName));
    const QByteArray bytes = text().toUtf8();
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

QString RecentFiles::caption(int index, const QString& path)
{
    const QString number = index < 9 ? u'&' + QString::number(index + 1) : QStringLiteral("1&0");
    QString name = NomeBreveFile(path);
    name.replace(u'&', QStringLiteral("&&"));
    return number + u' ' + name;
}
