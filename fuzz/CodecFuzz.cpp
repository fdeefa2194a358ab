// Any file read as a document and written back unchanged gives the same bytes.
#include "FuzzSupport.h"

#include "core/DocumentCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedDocument doc = DecodeDocument(bytes);
    FUZZ_CHECK(EncodeDocument(doc.text, doc.encoding) == bytes);

    // Any text written in either encoding reads back as a text that writes the same bytes.
    for (const DocumentEncoding encoding : {DocumentEncoding{}, DocumentEncoding{true, true}}) {
        const QByteArray written = EncodeDocument(doc.text, encoding);
        const DecodedDocument again = DecodeDocument(written);
        FUZZ_CHECK(EncodeDocument(again.text, again.encoding) == written);
    }
    bool multiByte = false;
    IsValidUtf8(bytes.constData(), bytes.size(), &multiByte);
    return 0;
}
