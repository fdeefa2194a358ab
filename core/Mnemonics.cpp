#include "core/Mnemonics.h"

#include <QSet>
#include <algorithm>

namespace Mnemonics {

namespace {

bool eligible(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Positions in `caption` where an access key could go, best first: word starts, then other
// letters, then digits. Literal "&&" pairs are skipped.
QList<qsizetype> candidates(const QString& caption)
{
    QList<qsizetype> starts, letters, digits;
    bool wordStart = true;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'&') {
            ++i;  // the pair's second "&"
            wordStart = true;
            continue;
        }
        if (eligible(c)) {
            if (c.isDigit())
                digits.append(i);
            else if (wordStart)
                starts.append(i);
            else
                letters.append(i);
        }
        wordStart = !c.isLetterOrNumber();
    }
    return starts + letters + digits;
}

}  // namespace

QChar keyOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

QStringList assign(const QStringList& captions)
{
    QSet<QChar> taken;
    for (const QString& c : captions) {
        if (const QChar key = keyOf(c); !key.isNull())
            taken.insert(key);
    }
    // The captions with the fewest characters to choose from choose first ("11" before "10").
    QList<qsizetype> order;
    QList<qsizetype> choices(captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QSet<QChar> distinct;
        for (const qsizetype at : candidates(captions[i]))
            distinct.insert(captions[i][at].toLower());
        choices[i] = distinct.size();
        order.append(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&choices](qsizetype a, qsizetype b) { return choices[a] < choices[b]; });
    QStringList out = captions;
    for (const qsizetype i : order) {
        QString& caption = out[i];
        if (!keyOf(caption).isNull())
            continue;
        const QList<qsizetype> at = candidates(caption);
        if (at.isEmpty())
            continue;
        // When every character is taken, the best one is shared: the key then moves the focus
        // from one to the next.
        qsizetype chosen = at.first();
        for (const qsizetype a : at) {
            if (!taken.contains(caption[a].toLower())) {
                chosen = a;
                break;
            }
        }
        taken.insert(caption[chosen].toLower());
        caption.insert(chosen, u'&');
    }
    return out;
}

QString escaped(const QString& text)
{
    QString out = text;
    out.replace(u'&', QStringLiteral("&&"));
    return out;
}

}  // namespace Mnemonics
