/*
 * Reads the number a field starts with, character by character and without locale, and
 * LeadingCount rounds it and clamps it for counts.
 */
#include "elements/LeadingNumber.h"

#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    double sign = 1.0;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            sign = -1.0;
        ++i;
    }
    double value = 0.0;
    for (; i < n && isDigit(text[i]); ++i)
        value = value * 10.0 + (text[i].unicode() - u'0');
    if (i < n && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < n && isDigit(text[i]); ++i, scale /= 10.0)
            value += (text[i].unicode() - u'0') * scale;
    }
    return sign * value;
}

int LeadingCount(QStringView text)
{
    const double value = std::nearbyint(LeadingNumber(text));
    // Zero and every negative value both read as 0.
    if (!(value > 0.0))
        return 0;
    // "150" reads 99; "2.5" rounds to 2.
    return value > 99.0 ? 99 : int(value);
}
