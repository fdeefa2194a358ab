#include "editing/FoldedText.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

TEST(FoldedText, FindsLettersOfEitherCaseInByteOffsets)
{
    const QByteArray page = QString::fromUtf8("La CITTÀ, la città e la Città.").toUtf8();
    const FoldedText text(page);
    const QString needle = QString::fromUtf8("città");
    // "CITTÀ" is 6 bytes: the "À" takes two.
    EXPECT_EQ(text.next(needle, 0), (ByteMatch{3, 9}));
    EXPECT_EQ(text.next(needle, 4), (ByteMatch{14, 20}));  // from inside a match: the next one
    EXPECT_EQ(text.next(needle, 22), (ByteMatch{26, 32}));
    EXPECT_FALSE(text.next(needle, 27).found());
    EXPECT_EQ(text.previous(needle, 26), (ByteMatch{14, 20}));
    EXPECT_EQ(text.previous(needle, 27), (ByteMatch{26, 32}));
    EXPECT_FALSE(text.previous(needle, 3).found());
    EXPECT_FALSE(text.next(QString(), 0).found());
}

TEST(FoldedText, BytesThatAreNoUtf8AndLettersBeyondTheFirstPlane)
{
    // A stray byte, a letter of four bytes, then the word.
    const QByteArray page = QByteArray("a\xff") + QString::fromUtf8("𝐀 ÈRA").toUtf8();
    const FoldedText text(page);
    EXPECT_EQ(text.next(QString::fromUtf8("èra"), 0), (ByteMatch{7, 11}));
    EXPECT_EQ(text.next(QString::fromUtf8("𝐀"), 0), (ByteMatch{2, 6}));
    // A sequence cut off at the end of the piece is bytes of their own.
    const QByteArray cut = QByteArray("xx\xc3");
    EXPECT_FALSE(FoldedText(cut).next(QString::fromUtf8("à"), 0).found());
    EXPECT_EQ(FoldedText(cut).next(QStringLiteral("X"), 1), (ByteMatch{1, 2}));
}

}  // namespace
