/*
 * Decodes a UTF-8 piece into a QString and records, for each UTF-16 unit, the byte offset it came
 * from, with the piece's length appended at the end. Searches run case-insensitively on the
 * QString. charAt maps a byte offset to a character index by binary search in byteOf_, and toBytes
 * maps a character match back to bytes by direct indexing.
 */
#include "editing/FoldedText.h"

#include <algorithm>

namespace {

// The code point of the UTF-8 sequence at `p` and its length; a byte that starts no valid
// sequence is one character of its own.
std::pair<char32_t, int> decode(const uchar* p, qsizetype left)
{
    const uchar lead = p[0];
    // The lead byte gives the sequence length. Continuation bytes (80 to BF), C0, C1 and F5 and
    // above give 0. Example: 0xC3 gives 2.
    const int length = lead < 0x80    ? 1
        : lead >= 0xC2 && lead < 0xE0 ? 2
        : lead >= 0xE0 && lead < 0xF0 ? 3
        : lead >= 0xF0 && lead < 0xF5 ? 4
                                      : 0;
    if (length == 1)
        return {lead, 1};
    // A bad lead byte or a truncated sequence becomes U+FFFD and consumes one byte, so the next
    // byte is tried as a new lead.
    if (length == 0 || length > left)
        return {0xFFFD, 1};
    // 0x7F >> length keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for 4.
    // Example: for "à" (C3 A0), 0x03 followed by (0x03 << 6) | 0x20 gives 0xE0.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return {0xFFFD, 1};
        code = (code << 6) | (p[i] & 0x3F);
    }
    return {code, length};
}

}  // namespace

FoldedText::FoldedText(QByteArrayView utf8)
{
    const auto* bytes = reinterpret_cast<const uchar*>(utf8.data());
    text_.reserve(utf8.size());
    byteOf_.reserve(utf8.size() + 1);
    for (qsizetype at = 0; at < utf8.size();) {
        const auto [code, length] = decode(bytes + at, utf8.size() - at);
        // Code points above U+FFFF give two UTF-16 units, and both record the same byte offset, so
        // byteOf_ never decreases.
        for (const QChar c : QChar::fromUcs4(code)) {
            text_ += c;
            byteOf_.push_back(at);
        }
        at += length;
    }
    // This end entry lets toBytes read byteOf_[at + length] for a match that ends at the last
    // character.
    byteOf_.push_back(utf8.size());
}

qsizetype FoldedText::charAt(qsizetype byte) const
{
    // A byte offset inside a multi-byte sequence maps to the next character. Example: for "àb",
    // byteOf_ is {0, 2, 3}, so byte 1 gives index 1 ("b").
    return std::lower_bound(byteOf_.begin(), byteOf_.end(), byte) - byteOf_.begin();
}

ByteMatch FoldedText::toBytes(qsizetype at, qsizetype length) const
{
    // indexOf and lastIndexOf return -1 when nothing is found; this becomes an empty match.
    if (at < 0)
        return {};
    return {byteOf_[at], byteOf_[at + length]};
}

ByteMatch FoldedText::next(const QString& needle, qsizetype fromByte) const
{
    if (needle.isEmpty())
        return {};
    return toBytes(text_.indexOf(needle, charAt(fromByte), Qt::CaseInsensitive), needle.size());
}

ByteMatch FoldedText::previous(const QString& needle, qsizetype beforeByte) const
{
    const qsizetype before = charAt(beforeByte);
    // Searching back from before - 1 finds only matches that start before beforeByte, though a
    // match may still run past it.
    if (needle.isEmpty() || before == 0)
        return {};
    return toBytes(text_.lastIndexOf(needle, before - 1, Qt::CaseInsensitive), needle.size());
}
