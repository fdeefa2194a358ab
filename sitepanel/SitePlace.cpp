/*
 * Reads and writes the site panel's small key=value file. `parse` turns the file's bytes into
 * `Values`, `withValue` rewrites one key's line inside given bytes, and `load` and `save` tie both
 * to the file in the settings folder through `SideFile`. Values are escaped on the way out and
 * unescaped on the way in, so a folder name holding backslashes or line breaks stays on one line.
 * `save` hands `withValue` to `SideFile::Update` as a function of the bytes it is given, rather
 * than writing a whole `Values`.
 */
#include "sitepanel/SitePlace.h"

#include "core/Settings.h"
#include "core/SideFile.h"

#include <QList>

namespace {

// A value on one line: a folder's name may hold a line break or a backslash.
QString escaped(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // Example: a backslash becomes two backslashes and a line feed becomes backslash-n, so "a\b"
    // is written as "a\\b".
    for (QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that is the last character is kept as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        // Any other escaped character stands for itself, so two backslashes give one backslash and
        // backslash-n gives a line feed.
        out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
    }
    return out;
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    // A trailing newline leaves an empty last piece, which is dropped: "a\nb\n" gives two lines,
    // and empty input gives none.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

namespace SitePlace {

Values parse(const QByteArray& bytes)
{
    Values v;
    for (QByteArray line : linesOf(bytes)) {
        // Lines ending in CR LF parse like lines ending in LF.
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype eq = line.indexOf('=');
        // Skips lines with no '=' (-1) and lines with an empty key (0).
        if (eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.left(eq)).trimmed();
        const QString value = unescaped(QString::fromUtf8(line.mid(eq + 1)));
        // The key is trimmed but the folder value is not, so spaces at the ends of a folder name
        // are kept; when a key repeats, the later line wins.
        if (key == ShownKey) {
            // Any value other than "true" reads as false.
            v.shown = value.trimmed() == u"true";
        } else if (key == FolderKey) {
            v.folder = value;
        } else if (key == WidthKey) {
            bool ok = false;
            const int width = value.trimmed().toInt(&ok);
            // Text that is not a number, zero and negative widths all become 0, meaning no width
            // is remembered.
            v.width = ok && width > 0 ? width : 0;
        }
    }
    return v;
}

QByteArray withValue(const QByteArray& bytes, const QString& key, const QString& value)
{
    const QByteArray line = key.toUtf8() + '=' + escaped(value).toUtf8();
    QList<QByteArray> lines = linesOf(bytes);
    bool found = false;
    for (QByteArray& l : lines) {
        const qsizetype eq = l.indexOf('=');
        if (eq > 0 && QString::fromUtf8(l.left(eq)).trimmed() == key) {
            // The first line with the key gets the new value and later duplicates are blanked.
            // Keys compare trimmed, so " Mostra =x" also matches "Mostra".
            l = found ? QByteArray() : line;
            found = true;
        }
    }
    // This also drops blank lines that were already in the file. Example:
    // "Mostra=true\nLarghezza=200\n" with Larghezza set to 300 gives
    // "Mostra=true\nLarghezza=300\n".
    lines.removeIf([](const QByteArray& l) { return l.isEmpty(); });
    if (!found)
        lines.append(line);
    return lines.join('\n') + '\n';
}

QString filePath()
{
    return Settings::folder() + u'/' + FileName;
}

Values load()
{
    return parse(SideFile::Read(filePath()).value_or(QByteArray()));
}

bool save(const QString& key, const QString& value)
{
    return SideFile::Update(filePath(),
                            [&](const QByteArray& now) { return withValue(now, key, value); });
}

}  // namespace SitePlace
