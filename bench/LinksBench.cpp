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

// A page of `<A NAME="` without end, 11,000 and 22,000 times, and as a 10 MB page: each value
// ends at the next tag, so nothing is listed and the scan reads the page once.
void AnchorScanUnclosedNames(benchmark::State& state)
{
    const qsizetype markers = state.range(0) > 0 ? state.range(0)
                                                 : BenchDocument10MB().size() / AnchorMarker.size();
    const QString doc = AnchorMarker.repeated(markers);
    for (auto _ : state) {
        const QStringList names = ListAnchors(doc);
        benchmark::DoNotOptimize(names.size());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(AnchorScanUnclosedNames)->Arg(11000)->Arg(22000)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
