#include "elements/AnchorScan.h"

#include <QCollator>
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first `needle` (two characters or more) at or after `from`. Candidates are the places
// where the first and the last character of the needle both match, eight at a time: on HTML
// they are rare, where "<" alone is everywhere.
qsizetype FindMarker(QStringView hay, QStringView needle, qsizetype from)
{
#if defined(__SSE2__)
    const qsizetype m = needle.size();
    const qsizetype n = hay.size();
    const char16_t* p = hay.utf16();
    const __m128i first = _mm_set1_epi16(short(needle.utf16()[0]));
    const __m128i last = _mm_set1_epi16(short(needle.utf16()[m - 1]));
    qsizetype i = from;
    for (; i + 8 + m - 1 <= n; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + m - 1));
        auto mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);  // two mask bits per character
            const qsizetype at = i + bit / 2;
            if (hay.sliced(at, m) == needle)
                return at;
            mask &= ~(3u << bit);
        }
    }
    return hay.indexOf(needle, i);
#else
    return hay.indexOf(needle, from);
#endif
}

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
    qsizetype known_ = -1;         // last ">" found, or -1
    qsizetype searchedFrom_ = -1;  // where the search that gave known_ began
};

}  // namespace

QStringList ListAnchors(QStringView text, QStringView marker)
{
    QStringList names;
    if (marker.size() < 2)
        return names;
    const qsizetype quoteOffset = marker.indexOf(u'"', 1);
    CloseFinder closes(text);
    qsizetype found = FindMarker(text, marker, 0);
    while (found >= 0) {
        // The run starts at the first double quote after the marker's "<".
        const qsizetype quote = quoteOffset > 0 ? found + quoteOffset
                                                : text.indexOf(u'"', found + 1);
        if (quote >= 0) {
            const qsizetype close = closes.at(quote);
            const qsizetype runEnd = close >= 0 ? close + 1 : text.size();
            const qsizetype nameLength = runEnd - quote - 3;
            if (nameLength > 0)
                names.append(text.sliced(quote + 1, nameLength).toString());
        }
        found = FindMarker(text, marker, found + 1);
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
