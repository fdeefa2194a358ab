/*
 * Checks the codec between file bytes and editor text. DecodeDocument picks UTF-8 only when the
 * bytes are valid UTF-8, otherwise reads each byte as one Windows-1252 character, and it reports
 * whether a single leading mark was taken off the text. EncodeDocument must then give back exactly
 * the input bytes. DecodeDocumentForEditor and Utf8ToWindows1252 are the editor-side pair working
 * on UTF-8 buffers, and they must agree with the QString path. Characters the target encoding
 * cannot hold must come out as decimal numeric references.
 */
#include "core/DocumentCodec.h"

#include <gtest/gtest.h>

namespace {

// Builds the byte values 0 to 255 in order, so index b holds byte b; the test below indexes the
// decoded text by byte value and relies on this.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

TEST(DocumentCodec, EveryWindows1252ByteRoundTrips)
{
    const QByteArray bytes = allBytes();
    const DecodedDocument doc = DecodeDocument(bytes);
    // The full byte range holds sequences that are not valid UTF-8, so detection must fall back to
    // Windows-1252.
    EXPECT_FALSE(doc.encoding.utf8);
    // Each byte must decode to exactly one QChar, so the text is as long as the input and text[b]
    // is the character for byte b.
    ASSERT_EQ(doc.text.size(), 256);
    EXPECT_EQ(doc.text[0x80], QChar(0x20AC));  // euro sign
    // A byte in the 0x80 to 0x9F range maps to a character outside Latin-1, so a plain Latin-1
    // reading would fail here.
    EXPECT_EQ(doc.text[0x92], QChar(0x2019));
    // Above that range the mapping is the identity: byte 0xE8 stays U+00E8.
    EXPECT_EQ(doc.text[0xE8], QChar(0xE8));
    // The five bytes Windows-1252 leaves unassigned must decode to the same-numbered code point,
    // so that encoding can map them back and no byte is lost.
    for (int undefinedByte : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(doc.text[undefinedByte], QChar(undefinedByte)) << undefinedByte;
    // Encoding with the detected encoding must restore all 256 bytes, including the unassigned
    // ones.
    EXPECT_EQ(EncodeDocument(doc.text, doc.encoding), bytes);
    // The editor path hands over UTF-8, and turning that UTF-8 back into Windows-1252 must also
    // give the original bytes.
    EXPECT_EQ(DecodeDocumentForEditor(bytes).utf8, doc.text.toUtf8());
    EXPECT_EQ(Utf8ToWindows1252(doc.text.toUtf8()), bytes);
}

TEST(DocumentCodec, LineEndsAreNeverConverted)
{
    // Mixes CR LF, lone LF, lone CR and a CR just before a CR LF, in both an ASCII-only and a
    // multibyte file; the codec must pass every one through untouched.
    for (const QByteArray& bytes :
         {QByteArray("a\r\r\nb\nc\rd\r\n"), QByteArray("caff\xC3\xA8\n\r\nx\r")}) {
        const DecodedDocument doc = DecodeDocument(bytes);
        EXPECT_EQ(EncodeDocument(doc.text, doc.encoding), bytes);
    }
}

// One detection case: the input bytes, the expected utf8 and bom flags, and the expected text;
// name becomes the gtest parameter name.
struct Detection {
    const char* name;
    QByteArray bytes;
    bool utf8;
    bool bom;
    QString text;
};

class DocumentDetection : public ::testing::TestWithParam<Detection> { };

TEST_P(DocumentDetection, ReadsAndWritesBackTheSameBytes)
{
    const Detection& c = GetParam();
    const DecodedDocument doc = DecodeDocument(c.bytes);
    EXPECT_EQ(doc.encoding.utf8, c.utf8);
    EXPECT_EQ(doc.encoding.bom, c.bom);
    EXPECT_EQ(doc.text, c.text);
    // Whatever was detected, encoding back with it must reproduce the input, so a mark that was
    // taken off the text has to be kept in the bom flag.
    EXPECT_EQ(EncodeDocument(doc.text, doc.encoding), c.bytes);

    // The editor's reading: the same text, as UTF-8, and the same encoding.
    const EditorBytes forEditor = DecodeDocumentForEditor(c.bytes);
    EXPECT_EQ(forEditor.utf8, c.text.toUtf8());
    EXPECT_EQ(forEditor.encoding.utf8, c.utf8);
    EXPECT_EQ(forEditor.encoding.bom, c.bom);
}

// Shared expected text for the Latin, Utf8 and Utf8Bom cases, which differ only in their bytes.
const QString Cafe = QString::fromUtf8("caffè");

// Empty and pure-ASCII input count as not UTF-8, and one valid multibyte sequence makes the file
// UTF-8. Any invalid sequence (the Truncated, Overlong, Surrogate and BeyondUnicode cases) turns
// the whole file into Windows-1252. In BomThenLatin, a leading mark followed by invalid bytes
// stays in the text as three ordinary characters and no bom is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentDetection,
    ::testing::Values(
        Detection{"Empty", QByteArray(), false, false, QString()},
        Detection{"Ascii", QByteArray("<P>ciao</P>"), false, false, QStringLiteral("<P>ciao</P>")},
        Detection{"Latin", QByteArray("caff\xE8"), false, false, Cafe},
        Detection{"Utf8", QByteArray("caff\xC3\xA8"), true, false, Cafe},
        Detection{"Utf8Bom",
                  QByteArray("\xEF\xBB\xBF"
                             "caff\xC3\xA8"),
                  true, true, Cafe},
        Detection{"BomOnly", QByteArray("\xEF\xBB\xBF"), true, true, QString()},
        // A second mark, or a U+FEFF opening a file without a mark, is text and stays.
        Detection{"TwoBoms", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<P>"), true, true,
                  QString(QChar(0xFEFF)) + QStringLiteral("<P>")},
        Detection{"TwoBomsOnly", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"), true, true,
                  QString(QChar(0xFEFF))},
        Detection{"Utf8FourBytes", QByteArray("\xF0\x9F\x98\x80"), true, false,
                  QString::fromUtf8("\xF0\x9F\x98\x80")},
        // Not valid UTF-8: each byte is a Windows-1252 character.
        Detection{"Truncated", QByteArray("caff\xC3"), false, false, QString::fromUtf8("caffÃ")},
        Detection{"Overlong", QByteArray("\xC0\xAF"), false, false, QString::fromUtf8("À¯")},
        Detection{"Surrogate", QByteArray("\xED\xA0\x80"), false, false,
                  QString::fromUtf8("í\xC2\xA0\xE2\x82\xAC")},
        Detection{"BeyondUnicode", QByteArray("\xF4\x90\x80\x80"), false, false,
                  QString::fromUtf8("ô\xC2\x90€€")},
        Detection{"BomThenLatin",
                  QByteArray("\xEF\xBB\xBF"
                             "caff\xE8"),
                  false, false, QString::fromUtf8("ï»¿caffè")}),
    [](const auto& param) { return std::string(param.param.name); });

// One encoding case: the text, whether the target is UTF-8, and the exact bytes expected, with
// references where the encoding cannot hold a character.
struct Unencodable {
    const char* name;
    QString text;
    bool utf8;
    QByteArray bytes;
};

class DocumentEncode : public ::testing::TestWithParam<Unencodable> { };

TEST_P(DocumentEncode, WritesNumericReferences)
{
    const Unencodable& c = GetParam();
    // The false second field means no mark, so the bytes hold only the encoded text.
    EXPECT_EQ(EncodeDocument(c.text, {c.utf8, false}), c.bytes);
    // Saving from the editor's UTF-8 writes the same bytes.
    if (!c.utf8) {
        EXPECT_EQ(Utf8ToWindows1252(c.text.toUtf8()), c.bytes);
    }
}

// Worked values: U+0101 is 257, U+4E2D is 20013, and a surrogate pair for U+1F600 becomes one
// reference, &#128512;, not two. U+0080 has no Windows-1252 byte because 0x80 holds the euro sign,
// so it is written as &#128;. UTF-8 holds everything except a lone surrogate, and 0xD83D becomes
// &#55357;.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentEncode,
    ::testing::Values(
        Unencodable{"EuroFits", QString::fromUtf8("5 €"), false, QByteArray("5 \x80")},
        Unencodable{"Macron", QString::fromUtf8("ā"), false, QByteArray("&#257;")},
        Unencodable{"Han", QString::fromUtf8("a中b"), false, QByteArray("a&#20013;b")},
        Unencodable{"OutsideBmp", QString::fromUtf8("\xF0\x9F\x98\x80!"), false,
                    QByteArray("&#128512;!")},
        Unencodable{"C1NotInWindows1252", QString(QChar(0x80)), false, QByteArray("&#128;")},
        Unencodable{"Utf8HoldsAll", QString::fromUtf8("ā中"), true,
                    QByteArray("\xC4\x81\xE4\xB8\xAD")},
        Unencodable{"LoneSurrogate", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
                    true, QByteArray("a&#55357;b")}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DocumentCodec, BomIsWrittenBackOnlyWhenTheFileHadOne)
{
    // The bom flag alone decides whether the three mark bytes are written in front.
    EXPECT_EQ(EncodeDocument(Cafe, {true, true}),
              QByteArray("\xEF\xBB\xBF"
                         "caff\xC3\xA8"));
    EXPECT_EQ(EncodeDocument(Cafe, {true, false}), QByteArray("caff\xC3\xA8"));
}

TEST(DocumentCodec, Utf8Validation)
{
    // multi starts true, so the ASCII check proves that IsValidUtf8 clears it rather than leaving
    // it as it was.
    bool multi = true;
    EXPECT_TRUE(IsValidUtf8("abc", 3, &multi));
    EXPECT_FALSE(multi);
    // A multibyte sequence sets multi; the out-parameter is optional, as the calls below leave it
    // out.
    EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC", 3, &multi));
    EXPECT_TRUE(multi);
    // Rejected inputs: a sequence cut short, a continuation byte replaced by ASCII, and a byte
    // that never occurs in UTF-8.
    EXPECT_FALSE(IsValidUtf8("\xE2\x82", 2));
    EXPECT_FALSE(IsValidUtf8("\xE2\x28\xA1", 3));
    EXPECT_FALSE(IsValidUtf8("\xFF", 1));
}

// The fast paths read the text in words and blocks: an odd character anywhere around their
// edges (ASCII runs of every length before it, a pair across a block's end) comes out the same.
TEST(DocumentCodec, OddCharactersAtEveryPlaceOfALongPage)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString lone = QString(QChar(0xDC00));
    // The offsets sit at 0, around 8, 16, 512 and 1024, and at the last place, so the odd
    // character falls on either side of each word and block edge.
    for (const qsizetype at : {0, 1, 3, 7, 8, 15, 16, 17, 510, 511, 512, 513, 1023, 1024, 1299}) {
        SCOPED_TRACE(at);
        const QString ascii(at, QLatin1Char('a'));
        // Prefix plus tail is always 1300 characters, so every case is the same page size with the
        // odd character moved along it.
        const QString tail(1300 - at, QLatin1Char('z'));

        EXPECT_EQ(EncodeDocument(ascii + pair + tail, {true, false}),
                  (ascii + pair + tail).toUtf8());
        // A lone low surrogate is written as a reference even in UTF-8: 0xDC00 is 56320.
        EXPECT_EQ(EncodeDocument(ascii + lone + tail, {true, false}),
                  ascii.toUtf8() + "&#56320;" + tail.toUtf8());

        const QString latin = ascii + QString::fromUtf8("€è") + tail;
        const QByteArray bytes = ascii.toLatin1() + "\x80\xE8" + tail.toLatin1();
        // The value-initialised encoding means Windows-1252 without a mark, so the euro sign
        // becomes 0x80 and è becomes 0xE8.
        EXPECT_EQ(EncodeDocument(latin, {}), bytes);
        EXPECT_EQ(Utf8ToWindows1252(latin.toUtf8()), bytes);
        EXPECT_EQ(Utf8ToWindows1252((ascii + pair + tail).toUtf8()),
                  ascii.toLatin1() + "&#128512;" + tail.toLatin1());
        const DecodedDocument back = DecodeDocument(bytes);
        EXPECT_FALSE(back.encoding.utf8);
        EXPECT_EQ(back.text, latin);

        bool multi = false;
        const QByteArray utf8 = (ascii + QString::fromUtf8("è") + tail).toUtf8();
        EXPECT_TRUE(IsValidUtf8(utf8.constData(), utf8.size(), &multi));
        EXPECT_TRUE(multi);
        QByteArray broken = utf8;
        // Index at is the lead byte of the two-byte character, so 0xFF there also leaves its
        // continuation byte without a lead; this must be rejected wherever it falls.
        broken[at] = '\xFF';
        EXPECT_FALSE(IsValidUtf8(broken.constData(), broken.size()));
    }
}

}  // namespace
