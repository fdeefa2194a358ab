/*
 * Times converting a 10 MB page between file bytes and text, using two files built once. One is
 * made by EncodeDocument from the page with a few characters the encoding cannot hold; the other
 * is plain UTF-8. RoundTrip decodes and then encodes again with the encoding it found, and
 * ForEditor decodes to the UTF-8 the editor takes. PlainFileCopy gives the cost of only copying
 * the first file's bytes.
 */
#include "BenchDocument.h"
#include "core/DocumentCodec.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype DocumentSize = 10 * 1024 * 1024;

// The page as a Windows-1252 file, with a few characters that the encoding cannot hold.
const QByteArray& windows1252File()
{
    // Built on first use and kept, so the encoding that makes the file is never inside a timed
    // loop.
    static const QByteArray bytes = [] {
        QString doc = BenchDocument(DocumentSize);
        // Starting at index 1000, every 100000th character is replaced, about 105 of them in a 10
        // MB page.
        for (qsizetype i = 1000; i < doc.size(); i += 100000)
            doc[i] = QChar(0x4E2D);
        return EncodeDocument(doc, {});
    }();
    return bytes;
}

const QByteArray& utf8File()
{
    static const QByteArray bytes = BenchDocument(DocumentSize).toUtf8();
    return bytes;
}

// The floor: one plain copy of the file's bytes.
void PlainFileCopy(benchmark::State& state)
{
    const QByteArray& file = windows1252File();
    for (auto _ : state) {
        QByteArray copy(file.constData(), file.size());
        benchmark::DoNotOptimize(copy.data());
    }
    // The rate is computed on this file's size, so it compares directly with the benchmarks that
    // decode the same file.
    state.SetBytesProcessed(state.iterations() * windows1252File().size());
}
BENCHMARK(PlainFileCopy)->Unit(benchmark::kMillisecond);

void RoundTrip(benchmark::State& state, const QByteArray& file)
{
    for (auto _ : state) {
        const DecodedDocument doc = DecodeDocument(file);
        // Re-encoding with the encoding the decode reported covers both directions for the same
        // file.
        QByteArray out = EncodeDocument(doc.text, doc.encoding);
        benchmark::DoNotOptimize(out.data());
    }
    // Bytes processed count the input file, not the text produced.
    state.SetBytesProcessed(state.iterations() * file.size());
}

void DecodeEncodeWindows1252(benchmark::State& state)
{
    RoundTrip(state, windows1252File());
}
BENCHMARK(DecodeEncodeWindows1252)->Unit(benchmark::kMillisecond);

void DecodeEncodeUtf8(benchmark::State& state)
{
    RoundTrip(state, utf8File());
}
BENCHMARK(DecodeEncodeUtf8)->Unit(benchmark::kMillisecond);

// Opening: the file's bytes to the UTF-8 the editor holds.
void ForEditor(benchmark::State& state, const QByteArray& file)
{
    for (auto _ : state) {
        const EditorBytes doc = DecodeDocumentForEditor(file);
        benchmark::DoNotOptimize(doc.utf8.data());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

void DecodeForEditorWindows1252(benchmark::State& state)
{
    ForEditor(state, windows1252File());
}
BENCHMARK(DecodeForEditorWindows1252)->Unit(benchmark::kMillisecond);

void DecodeForEditorUtf8(benchmark::State& state)
{
    ForEditor(state, utf8File());
}
BENCHMARK(DecodeForEditorUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
