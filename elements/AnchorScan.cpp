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

// Where the quoted value that opens at `quote` ends (its closing double quote), or -1 when it
// is not closed before the next "<" (the next tag), a line break or the length cap. Never
// looks further than the cap, and never past the next marker, which starts with "<".
qsizetype ValueEnd(QStringView text, qsizetype quote)
{
    const qsizetype last = std::min(text.size(), quote + 1 + MaxAnchorNameLength + 1);
    for (qsizetype i = quote + 1; i < last; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"')
            return i;
        if (c == u'<' || c == u'\r' || c == u'\n')
            return -1;
    }
    return -1;
}

}  // namespace

QStringList ListAnchors(QStringView text, QStringView marker)
{
    QStringList names;
    if (marker.size() < 2)
        return names;
    const qsizetype quoteOffset = marker.indexOf(u'"', 1);
    qsizetype found = FindMarker(text, marker, 0);
    while (found >= 0) {
        // The value opens at the marker's double quote, or at the first one after a marker
        // without one (before the next tag, within the cap).
        const qsizetype quote = quoteOffset > 0 ? found + quoteOffset
                                                : ValueEnd(text, found + marker.size() - 1);
        const qsizetype close = quote >= 0 ? ValueEnd(text, quote) : -1;
        if (close > quote + 1)
            names.append(text.sliced(quote + 1, close - quote - 1).toString());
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
