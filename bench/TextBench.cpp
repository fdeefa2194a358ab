/*
 * Times ReplaceAll over the 10 MB benchmark page in three cases: many matches of a tag, every CRLF
 * line end turned into LF, and a pattern found nowhere, which times the scan alone. Each benchmark
 * reports milliseconds and passes the page to SetTextBytes after its loop ends.
 */
#include "BenchDocument.h"
#include "core/TextOps.h"

#include <benchmark/benchmark.h>

namespace {

const QString& document()
{
    return BenchDocument10MB();
}

void ReplaceAllManyMatches(benchmark::State& state)
{
    const QString& doc = document();
    for (auto _ : state) {
        QString out = ReplaceAll(QStringLiteral("<B>"), doc, QStringLiteral("<STRONG>"));
        // Passing the result's buffer to DoNotOptimize keeps the replacement from being optimised
        // away as unused.
        benchmark::DoNotOptimize(out.data());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(ReplaceAllManyMatches)->Unit(benchmark::kMillisecond);

void ReplaceAllLineEnds(benchmark::State& state)
{
    const QString& doc = document();
    for (auto _ : state) {
        QString out = ReplaceAll(QStringLiteral("\r\n"), doc, QStringLiteral("\n"));
        benchmark::DoNotOptimize(out.data());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(ReplaceAllLineEnds)->Unit(benchmark::kMillisecond);

void ReplaceAllNoMatch(benchmark::State& state)
{
    const QString& doc = document();
    for (auto _ : state) {
        QString out = ReplaceAll(QStringLiteral("<MISSING>"), doc, QStringLiteral("x"));
        benchmark::DoNotOptimize(out.data());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(ReplaceAllNoMatch)->Unit(benchmark::kMillisecond);

}  // namespace
