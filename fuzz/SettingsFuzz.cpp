// Any settings file gives thirteen one-line values, and writing them reads them back.
#include "FuzzSupport.h"

#include "core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList values = Settings::parseFile(bytes);
    FUZZ_CHECK(values.size() == 13);
    for (const QString& v : values)
        FUZZ_CHECK(!v.contains(u'\r') && !v.contains(u'\n'));
    FUZZ_CHECK(Settings::parseFile(Settings::fileBytes(values)) == values);

    // Typed values, line breaks and all, come back with each break as a blank.
    FuzzedDataProvider provider(data, size);
    QStringList typed;
    for (int i = 0; i < 13; ++i)
        typed.append(takeText(provider));
    const QStringList back = Settings::parseFile(Settings::fileBytes(typed));
    for (int i = 0; i < 13; ++i) {
        QString expected = typed[i];
        expected.replace(u'\r', u' ').replace(u'\n', u' ');
        FUZZ_CHECK(back[i] == expected);
    }
    return 0;
}
