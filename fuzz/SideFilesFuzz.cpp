// The readers of the files the program finds beside its settings and in its state folder,
// which another program (or a crash half-way through a write) may have left in any shape: the
// recovery copies and lock records, and the recent files list. Anything reads as something or
// nothing, and what the program writes reads back as it was written.
#include "FuzzSupport.h"

#include "files/RecentFiles.h"
#include "files/Recovery.h"

namespace {

void recovery(const QByteArray& bytes, const QString& name, bool utf8, bool bom)
{
    Recovery::Copy copy;
    if (Recovery::Parse(bytes, copy)) {
        // A copy read is written back the same, but for how its name is spelled.
        Recovery::Copy again;
        FUZZ_CHECK(
            Recovery::Parse(Recovery::Serialize(copy.fileName, copy.encoding, copy.text), again));
        FUZZ_CHECK(again.fileName == copy.fileName && again.encoding == copy.encoding &&
                   again.text == copy.text);
        FUZZ_CHECK(bytes.endsWith(copy.text));
    }
    const DocumentEncoding encoding{utf8, utf8 && bom};
    Recovery::Copy written;
    FUZZ_CHECK(Recovery::Parse(Recovery::Serialize(name, encoding, bytes), written));
    FUZZ_CHECK(written.fileName == name && written.encoding == encoding && written.text == bytes);

    Recovery::DocumentOfRecord(bytes);
    FUZZ_CHECK(Recovery::DocumentOfRecord(Recovery::DocumentRecord(name)) == name);
}

bool sameEntries(const RecentFiles& a, const RecentFiles& b)
{
    if (a.entries().size() != b.entries().size())
        return false;
    for (qsizetype i = 0; i < a.entries().size(); ++i) {
        const RecentFile& x = a.entries()[i];
        const RecentFile& y = b.entries()[i];
        if (x.path != y.path || x.line != y.line || x.index != y.index)
            return false;
    }
    return true;
}

void recent(const QString& text, const QStringList& opened, quint32 raw)
{
    const RecentFiles read = RecentFiles::fromText(text);
    FUZZ_CHECK(read.entries().size() <= RecentFiles::Most);
    for (const RecentFile& f : read.entries())
        FUZZ_CHECK(!f.path.isEmpty() && f.line >= 0 && f.index >= 0);
    FUZZ_CHECK(sameEntries(RecentFiles::fromText(read.text()), read));
    FUZZ_CHECK(read.captions().size() == read.entries().size());

    // Documents opened under any name the system allows are listed and read back as they were.
    RecentChanges changes;
    for (const QString& path : opened) {
        if (path.isEmpty())
            continue;
        changes.added.append(path);
        changes.setCaret(path, int(raw % 1000), int(raw % 77));
    }
    const RecentFiles merged = RecentFiles::merged(read, changes);
    FUZZ_CHECK(merged.entries().size() <= RecentFiles::Most);
    FUZZ_CHECK(sameEntries(RecentFiles::fromText(merged.text()), merged));
    for (const QString& path : opened) {
        // A name with a line break cannot be written one a line, and is not listed.
        const bool listed = !path.contains(u'\n') && !path.contains(u'\r');
        if (!path.isEmpty() && opened.indexOf(path) >= opened.size() - RecentFiles::Most)
            FUZZ_CHECK((merged.find(path) != nullptr) == listed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const quint32 raw = provider.ConsumeIntegral<quint32>();
    const bool utf8 = provider.ConsumeBool();
    const bool bom = provider.ConsumeBool();
    QStringList opened;
    for (int i = provider.ConsumeIntegralInRange<int>(0, 3); i > 0; --i)
        opened.append(takeText(provider));
    const std::string bytes = provider.ConsumeRemainingBytesAsString();
    const QByteArray file(bytes.data(), qsizetype(bytes.size()));
    recovery(file, opened.value(0), utf8, bom);
    recent(QString::fromUtf8(file), opened, raw);
    return 0;
}
