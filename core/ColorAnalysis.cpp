/*
 * Reads and writes the quoted "#RRGGBB" colour texts of the colour commands. AnalyzeColor checks
 * the form, turns each hexadecimal pair into three decimal digits and counts what it could not
 * read. components() turns those digits back into numbers, and ColorText uses Scrolling to write
 * numbers as hexadecimal again. ComponentTexts keeps each bar's hexadecimal text between moves.
 */
#include "core/ColorAnalysis.h"

namespace {

// 0-9 and upper-case A-F only; -1 for anything else.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString threeDigits(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

bool hasColorForm(const QString& text)
{
    // Only the quotes and the "#" are checked here; AnalyzeColor reads the six characters between
    // them and counts the bad ones.
    return text.size() >= 9 && text[0] == u'"' && text[1] == u'#' && text[8] == u'"';
}

}  // namespace

ColorComponents ColorAnalysisResult::components() const
{
    if (digits.size() != 9)
        return {};
    // Each component is three decimal digits: "255128000" gives red 255, green 128 and blue 0.
    return {digits.mid(0, 3).toInt(), digits.mid(3, 3).toInt(), digits.mid(6, 3).toInt()};
}

ColorAnalysisResult AnalyzeColor(const QString& text)
{
    ColorAnalysisResult result;
    if (!hasColorForm(text)) {
        result.digits = QStringLiteral("000000000");
        result.unreadable = 1;
        return result;
    }
    std::array<int, 6> d{};
    for (int i = 0; i < 6; ++i) {
        d[i] = hexDigit(text[2 + i]);
        if (d[i] < 0) {
            d[i] = 0;
            ++result.unreadable;
        }
    }
    // Two hexadecimal digits make each component, the high one first: "#FF8000" gives 15, 15, 8,
    // 0, 0, 0, so 255, 128 and 0, and the digits "255128000".
    result.digits = threeDigits(16 * d[0] + d[1]) + threeDigits(16 * d[2] + d[3]) +
        threeDigits(16 * d[4] + d[5]);
    return result;
}

QString AnalyzeColorMessage()
{
    return QString::fromUtf8("Il campo selezionato non\r\npuò essere analizzato!");
}

QString Scrolling(int value)
{
    // Padded with zeros to width 2, then upper-cased: 10 gives "0A" and 255 gives "FF".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString ColorText(const ColorComponents& c)
{
    return QStringLiteral("\"#") + Scrolling(c.red) + Scrolling(c.green) + Scrolling(c.blue) +
        QStringLiteral("\"");
}

const std::array<QString, 16>& SwatchColors()
{
    static const std::array<QString, 16> colors = {
        QStringLiteral("\"#000000\""), QStringLiteral("\"#000080\""), QStringLiteral("\"#008000\""),
        QStringLiteral("\"#008080\""), QStringLiteral("\"#800000\""), QStringLiteral("\"#800080\""),
        QStringLiteral("\"#808000\""), QStringLiteral("\"#C0C0C0\""), QStringLiteral("\"#808080\""),
        QStringLiteral("\"#0000FF\""), QStringLiteral("\"#00FF00\""), QStringLiteral("\"#00FFFF\""),
        QStringLiteral("\"#FF0000\""), QStringLiteral("\"#FF00FF\""), QStringLiteral("\"#FFFF00\""),
        QStringLiteral("\"#FFFFFF\"")};
    return colors;
}

QString ComponentTexts::moved(int bar, int value)
{
    texts_[bar] = Scrolling(value);
    // Bars never moved still hold "" before this step, so moving bar 1 to 128 first gives
    // "#008000".
    for (QString& t : texts_) {
        if (t.isEmpty())
            t = QStringLiteral("00");
    }
    return QStringLiteral("#") + texts_[0] + texts_[1] + texts_[2];
}
