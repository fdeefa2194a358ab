#include "BenchDocument.h"
#include "elements/AnchorScan.h"

#include <benchmark/benchmark.h>

namespace {

// The anchor list of the link and anchor dialogs on the 10 MB page, which holds no anchor.
void AnchorScanPage(benchmark::State& state)
{
    const QString& doc = BenchDocument10MB();
    for (auto _ : state) {
        const QStringList names = ListAnchors(doc);
        benchmark::DoNotOptimize(names.size());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(AnchorScanPage)->Unit(benchmark::kMillisecond);

// The same page with an anchor before every paragraph: some sixty thousand names.
void AnchorScanManyAnchors(benchmark::State& state)
{
    static const QString doc = [] {
        QString d = BenchDocument10MB();
        d.replace(QStringLiteral("<P>"), QStringLiteral("<A NAME=\"paragrafo\"></A><P>"));
        return d;
    }();
    for (auto _ : state) {
        const QStringList names = ListAnchors(doc);
        benchmark::DoNotOptimize(names.size());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(AnchorScanManyAnchors)->Unit(benchmark::kMillisecond);

}  // namespace
