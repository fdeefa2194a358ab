// The readers of the element, attribute and entity lists on any file: a document type
// definition (with external entities that resolve to more of the input), an SGML catalog and
// the HTML data file. Whatever they read, the names come out upper case and each once, and
// reading stays quick: entities that refer to each other cannot make the reader's work grow
// beyond bounds.
#include "FuzzSupport.h"

#include "tagedit/schema/DtdReader.h"
#include "tagedit/schema/HtmlData.h"

#include <QDir>
#include <QSet>

namespace {

void checkNames(const QStringList& names)
{
    FUZZ_CHECK(QSet<QString>(names.begin(), names.end()).size() == names.size());
    for (const QString& n : names)
        FUZZ_CHECK(!n.isEmpty() && n == n.toUpper());
}

void checkAttributes(const QList<DtdAttribute>& list)
{
    for (const DtdAttribute& a : list)
        FUZZ_CHECK(a.name == a.name.toUpper());
}

void checkTable(const Dtd& dtd)
{
    checkNames(dtd.elements);
    for (auto it = dtd.attributes.cbegin(); it != dtd.attributes.cend(); ++it) {
        FUZZ_CHECK(it.key() == it.key().toUpper());
        checkAttributes(it.value());
    }
    checkAttributes(dtd.globals);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const int mode = provider.ConsumeIntegralInRange<int>(0, 2);
    switch (mode) {
    case 0: {
        // The second text is every external entity the first names.
        const QString external = takeText(provider);
        const QString text = restText(provider);
        const DtdResolver resolve = [&](const QString&, const QString&,
                                        const QString&) -> std::optional<DtdSource> {
            return DtdSource{external, QStringLiteral("/nonexistent")};
        };
        const Dtd dtd = ReadDtd({text, QStringLiteral("/nonexistent")}, resolve);
        checkTable(dtd);
        for (auto it = dtd.attributes.cbegin(); it != dtd.attributes.cend(); ++it) {
            QSet<QString> names;
            for (const DtdAttribute& a : it.value())
                names.insert(a.name);
            FUZZ_CHECK(names.size() == it.value().size());
        }
        break;
    }
    case 1: {
        const QString text = restText(provider);
        const SgmlCatalog catalog = ReadSgmlCatalog(text, QStringLiteral("/cartella"));
        for (const QString& path : catalog.publicIds)
            FUZZ_CHECK(QDir::isAbsolutePath(path));
        for (const QString& path : catalog.systemIds)
            FUZZ_CHECK(QDir::isAbsolutePath(path));
        break;
    }
    default: {
        const std::string bytes = provider.ConsumeRemainingBytesAsString();
        const Dtd dtd = ReadHtmlData(QByteArray(bytes.data(), qsizetype(bytes.size())));
        checkTable(dtd);
        FUZZ_CHECK(!dtd.elements.isEmpty() || !dtd.errors.isEmpty());
        break;
    }
    }
    return 0;
}
