/*
 * Loads numbered strings from a text resource into a table that is read once and then looked up by
 * number. Each line holds a decimal number, a tab and the text, which may carry the escapes \n,
 * \r, \t and \\. Blank lines, lines starting with # and lines without a number before the tab are
 * skipped.
 */
#include "core/StringTable.h"

#include <QFile>
#include <QHash>

namespace {

QString unescape(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash as the last character has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == raw.size()) {
            out.append(c);
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 'n':
            out.append(u'\n');
            break;
        case 'r':
            out.append(u'\r');
            break;
        case 't':
            out.append(u'\t');
            break;
        case '\\':
            out.append(u'\\');
            break;
        default:
            // Scripts in the templates hold "\^@": only the escapes above are read as escapes.
            out.append(c).append(next);
            break;
        }
    }
    return out;
}

const QHash<int, QString>& table()
{
    // The table is built on the first call and shared after that; if the resource cannot be opened
    // the table stays empty and every lookup misses.
    static const QHash<int, QString> entries = [] {
        QFile file(QStringLiteral(":/strings/strings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QHash<int, QString>();
        return StringTable::parse(QString::fromUtf8(file.readAll()));
    }();
    return entries;
}

}  // namespace

namespace StringTable {

QHash<int, QString> parse(const QString& data)
{
    QHash<int, QString> entries;
    const auto lines = QStringView(data).split(u'\n');
    for (QStringView line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // A tab index of -1 (no tab) or 0 (tab first, so no number) both skip the line.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        // A later line with the same number replaces the earlier one, since insert overwrites.
        if (ok)
            entries.insert(number, unescape(line.mid(tab + 1)));
    }
    return entries;
}

QString text(int number)
{
    return table().value(number);
}

bool contains(int number)
{
    return table().contains(number);
}

}  // namespace StringTable
