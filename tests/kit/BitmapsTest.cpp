/*
 * Tests of Bitmaps, which maps picture numbers to SVG symbol files and draws them as pixmaps.
 * Numbers come in pairs: the even number is the pressed look and the odd number after it the
 * raised look, and the two share one symbol. Sketch numbers stand alone. The tests cover every
 * number the windows ask for, plus numbers just outside the ranges.
 */
#include "kit/Bitmaps.h"

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

// Every picture number that a window of the program asks for.
QList<int> citedNumbers()
{
    QList<int> numbers;
    // The ranges are inclusive: 10 to 27 gives 18 numbers and 1100 to 1139 gives 40.
    const std::pair<int, int> ranges[] = {
        {10, 27}, {1100, 1139}, {1200, 1237}, {1300, 1311}, {1350, 1356}};
    for (const auto& [first, last] : ranges) {
        for (int n = first; n <= last; ++n)
            numbers.append(n);
    }
    return numbers;
}

// Returns true at the first pixel that differs from the top-left one, and false for a picture of a
// single colour.
bool hasSeveralColours(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

TEST(Bitmaps, EveryCitedNumberHasAValidSymbol)
{
    for (int n : citedNumbers()) {
        const QString file = Bitmaps::symbolFile(n);
        ASSERT_FALSE(file.isEmpty()) << n;
        EXPECT_TRUE(QFile::exists(file)) << n;
        QSvgRenderer svg(file);
        EXPECT_TRUE(svg.isValid()) << n;
    }
    EXPECT_TRUE(Bitmaps::symbolFile(1140).isEmpty());
    EXPECT_TRUE(Bitmaps::symbolFile(9).isEmpty());
}

TEST(Bitmaps, PairsShareTheirSymbolAndSketchesStandAlone)
{
    for (int n : citedNumbers()) {
        if (Bitmaps::isSketch(n))
            continue;
        if (n % 2 == 0) {
            EXPECT_EQ(Bitmaps::symbolFile(n), Bitmaps::symbolFile(n + 1)) << n;
            EXPECT_TRUE(Bitmaps::isRaised(n + 1));
            EXPECT_FALSE(Bitmaps::isRaised(n));
        }
    }
    for (int n : {24, 25, 26, 27, 1350, 1351, 1352, 1353, 1354, 1355, 1356})
        EXPECT_TRUE(Bitmaps::isSketch(n)) << n;
    // Each toolbar button shows a symbol of its own.
    QStringList seen;
    for (int n : citedNumbers()) {
        // Only odd numbers from 1100 to 1311 are checked for distinct symbols, since each even
        // number shares its symbol with the odd one after it.
        if (n >= 1100 && n <= 1311 && n % 2 == 1) {
            EXPECT_FALSE(seen.contains(Bitmaps::symbolFile(n))) << n;
            seen.append(Bitmaps::symbolFile(n));
        }
    }
}

TEST(Bitmaps, RaisedAndPressedLooksDifferAndFollowThePixelRatio)
{
    for (qreal dpr : {1.0, 2.0}) {
        const QPixmap raised = Bitmaps::pixmap(1105, QSize(17, 17), dpr);
        const QPixmap pressed = Bitmaps::pixmap(1104, QSize(17, 17), dpr);
        // The pixmap has the requested size times the ratio in device pixels, 34 by 34 at ratio 2,
        // while its device-independent size stays 17 by 17.
        EXPECT_EQ(raised.size(), QSize(17, 17) * dpr);
        EXPECT_EQ(raised.deviceIndependentSize(), QSizeF(17, 17));
        EXPECT_NE(raised.toImage(), pressed.toImage());
        EXPECT_TRUE(hasSeveralColours(raised.toImage()));
    }
    const QImage sketch = Bitmaps::pixmap(1355, QSize(40, 40)).toImage();
    EXPECT_TRUE(hasSeveralColours(sketch));
}

}  // namespace
