/*
 * Parses what is typed into the go-to-line prompt and clamps it to the document, with Italian
 * notes and messages. ParseLineTarget's result feeds PlaceLineTarget. PlaceLineTarget asks the
 * caller for a line's length only when a column was typed.
 */
#include "editing/LineTarget.h"

#include <QStringList>
#include <limits>

namespace {

// A run of ASCII digits as a number, saturating; nullopt for anything else.
std::optional<qint64> number(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // The value saturates instead of overflowing: once value*10+digit would pass the largest
        // qint64, it stays there. A 30-digit line therefore still parses and is reported as past
        // the end.
        value = value > (most - digit) / 10 ? most : value * 10 + digit;
    }
    return value;
}

QString lines(qint64 n)
{
    // Exactly one gives the singular, "1 riga"; any other count gives the number with the plural.
    return n == 1 ? QStringLiteral("1 riga") : QString::number(n) + QStringLiteral(" righe");
}

QString characters(qint64 n)
{
    return n == 1 ? QStringLiteral("1 carattere")
                  : QString::number(n) + QStringLiteral(" caratteri");
}

}  // namespace

std::optional<LineTarget> ParseLineTarget(const QString& text)
{
    // Without a colon there is one part. A second colon makes three parts and is refused. "25:"
    // leaves an empty part, which number() rejects.
    const QStringList parts = text.split(u':');
    if (parts.size() > 2)
        return std::nullopt;
    const std::optional<qint64> line = number(parts[0]);
    if (!line)
        return std::nullopt;
    LineTarget target;
    target.line = *line;
    if (parts.size() == 2) {
        const std::optional<qint64> column = number(parts[1]);
        if (!column)
            return std::nullopt;
        target.column = *column;
        target.hasColumn = true;
    }
    return target;
}

LinePlace PlaceLineTarget(const LineTarget& target, int lineCount,
                          const std::function<qint64(int line)>& lineLength)
{
    LinePlace place;
    QStringList notes;
    // A count of 0 lines is taken as one, so the clamped line is never below 1.
    lineCount = std::max(lineCount, 1);
    if (target.line < 1) {
        notes << QStringLiteral("La riga 0 non esiste: portato alla riga 1");
    } else if (target.line > lineCount) {
        place.line = lineCount;
        notes << QStringLiteral("Riga %1 oltre la fine: il documento ha %2")
                     .arg(target.line)
                     .arg(lines(lineCount));
    } else {
        place.line = int(target.line);
    }
    if (target.hasColumn) {
        const qint64 length = lineLength(place.line);
        if (target.column < 1) {
            notes << QStringLiteral("la colonna 0 non esiste: portato alla colonna 1");
        } else if (target.column > length + 1) {
            place.column = length + 1;
            notes << QStringLiteral("colonna %1 oltre la fine della riga %2, che ha %3")
                         .arg(target.column)
                         .arg(place.line)
                         .arg(characters(length));
        } else {
            place.column = target.column;
        }
    }
    // The line and column notes are joined, and only the first letter of the whole note is raised.
    // A column note that follows a line note stays in lower case.
    place.note = notes.join(QStringLiteral("; "));
    if (!place.note.isEmpty())
        place.note[0] = place.note[0].toUpper();
    return place;
}

QString LinePromptText(int lineCount)
{
    return QStringLiteral("Riga (da 1 a %1), oppure riga:colonna:").arg(std::max(lineCount, 1));
}

QString LineTargetError(const QString& typed)
{
    return QStringLiteral("\"%1\" non è un numero di riga.\n\nScrivere il numero della riga "
                          "(ad esempio 25) oppure riga e colonna separate da due punti "
                          "(ad esempio 25:4).")
        .arg(typed.size() > 40 ? typed.left(40) + QStringLiteral("...") : typed);
}
