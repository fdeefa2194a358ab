#include "elements/AnchorScan.h"

#include <QCollator>
#include <algorithm>

namespace {

// The first ">" at or after `from`, remembering the last one found: the runs of consecutive
// markers often end at the same ">", and text without any ">" after a point is not searched
// again, so the whole scan stays linear.
class CloseFinder {
public:
    explicit CloseFinder(QStringView text)
        : text_(text)
    {
    }

    qsizetype at(qsizetype from)
    {
        if (known_ >= from || (known_ < 0 && searchedFrom_ >= 0 && searchedFrom_ <= from))
            return known_;
        known_ = text_.indexOf(u'>', from);
        searchedFrom_ = from;
        return known_;
    }

private:
    QStringView text_;
    qsizetype known_ = -1;        // last ">" found, or -1
    qsizetype searchedFrom_ = -1; // where the search that gave known_ began
};

} // namespace

QStringList ListAnchors(QStringView text, QStringView marker)
{
    QStringList names;
    if (marker.isEmpty())
        return names;
    const qsizetype quoteOffset = marker.indexOf(u'"', 1);
    CloseFinder closes(text);
    qsizetype found = text.indexOf(marker, 0);
    while (found >= 0) {
        // The run starts at the first double quote after the marker's "<".
        const qsizetype quote =
            quoteOffset > 0 ? found + quoteOffset : text.indexOf(u'"', found + 1);
        if (quote >= 0) {
            const qsizetype close = closes.at(quote);
            const qsizetype runEnd = close >= 0 ? close + 1 : text.size();
            const qsizetype nameLength = runEnd - quote - 3;
            if (nameLength > 0)
                names.append(text.sliced(quote + 1, nameLength).toString());
        }
        found = text.indexOf(marker, found + 1);
    }
    return names;
}

QStringList SortedAnchorNames(QStringList names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}
