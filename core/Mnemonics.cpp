#include "core/Mnemonics.h"

#include <QSet>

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
    QStringList out = captions;
    for (QString& caption : out) {
        if (!keyOf(caption).isNull())
            continue;
        for (const qsizetype at : candidates(caption)) {
            const QChar key = caption[at].toLower();
            if (taken.contains(key))
                continue;
            taken.insert(key);
            caption.insert(at, u'&');
            break;
        }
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
