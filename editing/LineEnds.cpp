/*
 * Converts line ends in both directions. UnixToDos first looks for a lone LF and returns the input
 * untouched when it finds none; otherwise it rebuilds the text piece by piece.
 */
#include "editing/LineEnds.h"

#include "core/TextOps.h"

QString DosToUnix(const QString& text)
{
    return ReplaceAll(QStringLiteral("\r\n"), text, QStringLiteral("\n"));
}

namespace {

bool isLoneLf(const QString& text, qsizetype i)
{
    // An LF at index 0 has nothing before it, so it counts as lone.
    return text.at(i) == u'\n' && (i == 0 || text.at(i - 1) != u'\r');
}

}  // namespace

QString UnixToDos(const QString& text)
{
    qsizetype found = text.indexOf(u'\n');
    while (found >= 0 && !isLoneLf(text, found))
        found = text.indexOf(u'\n', found + 1);
    if (found < 0)
        return text;

    QString out;
    // The reserve adds room for about one CR per 32 characters beyond the text itself.
    out.reserve(text.size() + text.size() / 32 + 16);
    qsizetype from = 0;
    while (found >= 0) {
        out.append(QStringView(text).mid(from, found - from));
        out.append(QLatin1StringView("\r\n"));
        from = found + 1;
        do
            found = text.indexOf(u'\n', found + 1);
        while (found >= 0 && !isLoneLf(text, found));
    }
    out.append(QStringView(text).mid(from));
    return out;
}
