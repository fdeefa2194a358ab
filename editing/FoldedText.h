#pragma once

#include "editing/SearchScan.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

// A piece of the document's UTF-8 text searched with letters compared without their case, the
// way the editor component cannot for letters beyond ASCII ("città" finds "CITTÀ"). Positions
// go in and come out as byte offsets into the piece. A byte that is not UTF-8 stands for itself
// as a character that matches nothing typed.
class FoldedText {
public:
    explicit FoldedText(QByteArrayView utf8);

    // The first occurrence of `needle` that starts at `fromByte` or after.
    ByteMatch next(const QString& needle, qsizetype fromByte) const;
    // The last occurrence that starts before `beforeByte`.
    ByteMatch previous(const QString& needle, qsizetype beforeByte) const;

private:
    qsizetype charAt(qsizetype byte) const;
    ByteMatch toBytes(qsizetype at, qsizetype length) const;

    QString text_;
    std::vector<qsizetype> byteOf_;  // the byte offset of each character, and of the end
};
