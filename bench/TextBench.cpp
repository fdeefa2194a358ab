#include "BenchDocument.h"
#include "core/TextOps.h"

#include <benchmark/benchmark.h>

namespace {

const QString& document()
{
    static const QString doc = BenchDocument(10 * 1024 * 1024);
    return doc;
}

// The floor: one plain copy of the same text. ReplaceAll should stay within a small factor.
void PlainCopy(benchmark::State& state)
{
    const QString& doc = document();
    for (auto _ : state) {
        QString copy(doc.constData(), doc.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * doc.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);

void ReplaceAllManyMatches(benchmark::State& state)
{
    const QString& doc = document();
    for (auto _ : state) {
        QString out = ReplaceAll(QStringLiteral("<B>"), doc, QStringLiteral("<STRONG>"));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * doc.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(ReplaceAllManyMatches)->Unit(benchmark::kMillisecond);

void ReplaceAllLineEnds(benchmark::State& state)
{
    const QString& doc = document();
    for (auto _ : state) {
        QString out = ReplaceAll(QStringLiteral("\r\n"), doc, QStringLiteral("\n"));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * doc.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(ReplaceAllLineEnds)->Unit(benchmark::kMillisecond);

void ReplaceAllNoMatch(benchmark::State& state)
{
    const QString& doc = document();
    for (auto _ : state) {
        QString out = ReplaceAll(QStringLiteral("<MISSING>"), doc, QStringLiteral("x"));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * doc.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(ReplaceAllNoMatch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
