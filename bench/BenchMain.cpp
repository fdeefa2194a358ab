// One benchmark program for every room: the plain copy of the 10 MB page is the floor the
// whole-document operations are read against.
#include "BenchDocument.h"

#include <QApplication>
#include <benchmark/benchmark.h>

void ReleaseBenchWindows();
void ReleaseEditorBenchWindows();
void ReleaseFindBenchWindows();
void ReleasePreviewBenchWindows();

namespace {

void PlainCopy(benchmark::State& state)
{
    RunPlainCopy(state, BenchDocument10MB());
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Windows go before the application object does.
    ReleaseBenchWindows();
    ReleaseEditorBenchWindows();
    ReleaseFindBenchWindows();
    ReleasePreviewBenchWindows();
    return 0;
}
