#include "core/DocumentCodec.h"

#include <QStringDecoder>
#include <QtAlgorithms>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// 0x80-0x9F of Windows-1252; the undefined bytes map to the C1 control of the same value so
// they survive a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char Bom[] = "\xEF\xBB\xBF";

// The reverse of HighControls, indexed by the character.
struct HighTable {
    std::array<int, 0x2200> byteOf{};  // every mapped character is below U+2200
    constexpr HighTable()
    {
        for (auto& b : byteOf)
            b = -1;
        for (int i = 0; i < int(HighControls.size()); ++i)
            byteOf[HighControls[i]] = 0x80 + i;
    }
};
constexpr HighTable High;

void appendReference(QByteArray& out, char32_t codePoint)
{
    out += "&#";
    out += QByteArray::number(uint(codePoint));
    out += ';';
}

// The Windows-1252 byte of a character, or -1 when the encoding has none.
int windows1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    return c < char32_t(High.byteOf.size()) ? High.byteOf[c] : -1;
}

// Writes a numeric reference for `c` at `n` in a buffer sized one byte a character, then makes
// room again for the `left` characters still to come: rare, a reference is longer than a byte.
void writeReference(QByteArray& out, qsizetype& n, char32_t c, qsizetype left)
{
    out.truncate(n);
    appendReference(out, c);
    n = out.size();
    out.resize(n + left);
}

// The code point at `i` (a surrogate pair counts once); `i` moves past it.
char32_t nextCodePoint(const QChar* data, qsizetype size, qsizetype& i)
{
    const char16_t c = data[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < size && QChar::isLowSurrogate(data[i].unicode()))
        return QChar::surrogateToUcs4(c, data[i++].unicode());
    return c;
}

QByteArray encodeWindows1252(const QString& text)
{
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    QByteArray out(size, Qt::Uninitialized);
    char* dst = out.data();
    qsizetype n = 0;
    const auto* units = reinterpret_cast<const char16_t*>(data);
    for (qsizetype i = 0; i < size;) {
        // Plain ASCII, most of a page, four characters at a time.
        if (i + 4 <= size &&
            ((units[i] | units[i + 1] | units[i + 2] | units[i + 3]) & 0xFF80) == 0) {
            dst[n] = char(units[i]);
            dst[n + 1] = char(units[i + 1]);
            dst[n + 2] = char(units[i + 2]);
            dst[n + 3] = char(units[i + 3]);
            n += 4;
            i += 4;
            continue;
        }
        if (const int b = windows1252Byte(data[i].unicode()); b >= 0) {
            dst[n++] = char(b);
            ++i;
            continue;
        }
        const char32_t c = nextCodePoint(data, size, i);
        writeReference(out, n, c, size - i);
        dst = out.data();
    }
    out.truncate(n);
    return out;
}

// Whether any of the four UTF-16 units in `word` is a surrogate (0xD800-0xDFFF): a unit is one
// when its top five bits, compared with those of 0xD800, leave a zero lane.
bool hasSurrogate(quint64 word)
{
    constexpr quint64 Ones = 0x0001000100010001ULL;
    const quint64 x = (word & (0xF800 * Ones)) ^ (0xD800 * Ones);
    return ((x - Ones) & ~x & (0x8000 * Ones)) != 0;
}

// The first lone surrogate of the text, or -1. Blocks without any surrogate, nearly all of a
// page, are passed over four units at a time.
qsizetype firstLoneSurrogate(const QChar* data, qsizetype size)
{
    constexpr qsizetype Block = 512;
    const auto* units = reinterpret_cast<const char16_t*>(data);
    qsizetype i = 0;
    while (i < size) {
        const qsizetype end = std::min(size, i + Block);
        bool surrogate = false;
        qsizetype k = i;
        for (; k + 8 <= end && !surrogate; k += 8) {
            quint64 words[2];
            std::memcpy(words, units + k, sizeof words);
            surrogate = hasSurrogate(words[0]) || hasSurrogate(words[1]);
        }
        for (; k < end && !surrogate; ++k)
            surrogate = QChar::isSurrogate(units[k]);
        if (!surrogate) {
            i = end;
            continue;
        }
        // This block exactly; a pair across its end is taken whole.
        while (i < end) {
            if (QChar::isHighSurrogate(units[i]) && i + 1 < size &&
                QChar::isLowSurrogate(units[i + 1]))
                i += 2;
            else if (QChar::isSurrogate(units[i]))
                return i;
            else
                ++i;
        }
    }
    return -1;
}

QByteArray encodeUtf8(const QString& text)
{
    // Only a lone surrogate has no UTF-8 form; look for one before taking the fast path.
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    const qsizetype lone = firstLoneSurrogate(data, size);
    if (lone < 0)
        return text.toUtf8();
    QByteArray out = QStringView(text).left(lone).toUtf8();
    for (qsizetype i = lone; i < size;) {
        const qsizetype start = i;
        const char32_t cp = nextCodePoint(data, size, i);
        if (QChar::isSurrogate(cp))
            appendReference(out, cp);
        else
            out += QStringView(data + start, i - start).toUtf8();
    }
    return out;
}

QString decodeWindows1252(const char* data, qsizetype size)
{
    // Every byte but 0x80-0x9F is the Latin-1 character of the same value: Qt's fast Latin-1
    // conversion does those, then the few others are put right.
    QString text = QString::fromLatin1(data, size);
    QChar* out = text.data();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        if ((word & 0x8080808080808080ULL) == 0)
            continue;
        for (qsizetype k = i; k < i + 8; ++k) {
            if (bytes[k] >= 0x80 && bytes[k] < 0xA0)
                out[k] = QChar(HighControls[bytes[k] - 0x80]);
        }
    }
    for (; i < size; ++i) {
        if (bytes[i] >= 0x80 && bytes[i] < 0xA0)
            out[i] = QChar(HighControls[bytes[i] - 0x80]);
    }
    return text;
}

// UTF-8 to text keeping a U+FEFF at the start: the plain conversion drops it as a mark.
QString decodeUtf8(const char* data, qsizetype size)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(data, size));
}

}  // namespace

bool IsValidUtf8(const char* data, qsizetype size, bool* multiByte)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    bool multi = false;
    for (qsizetype i = 0; i < size;) {
        // Plain ASCII, most of a page, sixteen bytes at a time.
        if (i + 16 <= size) {
            quint64 words[2];
            std::memcpy(words, p + i, sizeof words);
            if (((words[0] | words[1]) & 0x8080808080808080ULL) == 0) {
                i += 16;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                lo = 0xA0;  // no overlong forms
            if (b == 0xED)
                hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                lo = 0x90;
            if (b == 0xF4)
                hi = 0x8F;  // nothing past U+10FFFF
        } else {
            return false;
        }
        if (i + extra >= size)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        multi = true;
        i += extra + 1;
    }
    if (multiByte)
        *multiByte = multi;
    return true;
}

DecodedDocument DecodeDocument(const QByteArray& bytes)
{
    DecodedDocument doc;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (bytes.startsWith(Bom) && IsValidUtf8(data + 3, size - 3)) {
        doc.text = decodeUtf8(data + 3, size - 3);
        doc.encoding = {true, true};
        return doc;
    }
    bool multiByte = false;
    if (IsValidUtf8(data, size, &multiByte) && multiByte) {
        doc.text = decodeUtf8(data, size);
        doc.encoding = {true, false};
        return doc;
    }
    doc.text = decodeWindows1252(data, size);
    return doc;
}

QByteArray Utf8ToWindows1252(QByteArrayView utf8)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype size = utf8.size();
    QByteArray out(size, Qt::Uninitialized);  // never longer, but for references
    char* dst = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            dst[n++] = char(lead);
            ++i;
            continue;
        }
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t c = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (p[i + k] & 0x3F);
        i += extra + 1;
        if (const int b = windows1252Byte(c); b >= 0) {
            dst[n++] = char(b);
            continue;
        }
        writeReference(out, n, c, size - i);
        dst = out.data();
    }
    out.truncate(n);
    return out;
}

EditorBytes DecodeDocumentForEditor(QByteArray bytes)
{
    EditorBytes doc;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (bytes.startsWith(Bom) && IsValidUtf8(data + 3, size - 3)) {
        bytes.remove(0, 3);
        doc.utf8 = std::move(bytes);
        doc.encoding = {true, true};
        return doc;
    }
    bool multiByte = false;
    if (IsValidUtf8(data, size, &multiByte)) {
        // Plain ASCII is the same in both; it is a Windows-1252 file all the same.
        doc.encoding = {multiByte, false};
        doc.utf8 = std::move(bytes);
        return doc;
    }
    // Windows-1252: one byte of ASCII, two or three of UTF-8 for the rest. Plain ASCII, most
    // of a page, is counted and copied eight bytes at a time.
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    qsizetype high = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        high += qPopulationCount(word & HighBits);
    }
    for (; i < size; ++i)
        high += static_cast<unsigned char>(data[i]) >= 0x80;
    QByteArray utf8(size + 2 * high, Qt::Uninitialized);
    char* out = utf8.data();
    for (i = 0; i < size; ++i) {
        if (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, data + i, sizeof word);
            if ((word & HighBits) == 0) {
                std::memcpy(out, &word, sizeof word);
                out += 8;
                i += 7;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(data[i]);
        const char16_t c = b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b);
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    utf8.truncate(out - utf8.constData());
    doc.utf8 = std::move(utf8);
    return doc;
}

QByteArray EncodeDocument(const QString& text, const DocumentEncoding& encoding)
{
    if (!encoding.utf8)
        return encodeWindows1252(text);
    if (!encoding.bom)
        return encodeUtf8(text);
    return QByteArray(Bom) + encodeUtf8(text);
}
