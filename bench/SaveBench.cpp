// "Salva" of the 10 MB page through the main window, split into what the window's thread does
// (taking the text, and the end of the save when it reports) and the rest (encoding, writing
// and the file's fingerprint, on the saver's thread).
#include "BenchDocument.h"
#include "app/MainWindow.h"
#include "core/CommandNames.h"
#include "core/DocumentCodec.h"
#include "core/Settings.h"
#include "files/DocumentSaver.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// Processor time of the calling thread, in milliseconds: on a busy machine the wall time of
// the window's thread also counts the time other programs had the processor.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void SaveSplit(benchmark::State& state, const DocumentEncoding& encoding)
{
    QTemporaryDir dir;
    Settings::setFolderOverride(dir.path());
    ScriptedPlatform platform;
    MainWindow frm(platform, QStringList());
    frm.resize(800, 600);
    frm.show();
    const QString path = dir.filePath(QStringLiteral("pagina.htm"));
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(EncodeDocument(BenchDocument10MB(), encoding));
    }
    platform.fileNames.push_back(path);
    frm.commands().trigger(Cmd::OpenFile);
    frm.editor()->repaint();
    QApplication::processEvents();
    auto* saver = frm.editor()->findChild<DocumentSaver*>();
    double windowMs = 0, windowCpuMs = 0, longestMs = 0, longestCpuMs = 0, restMs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        const double cpuStart = threadCpuMs();
        frm.commands().trigger(Cmd::SaveFile);
        const double taken = double(clock.nsecsElapsed()) / 1e6;
        const double takenCpu = threadCpuMs() - cpuStart;
        windowMs += taken;
        windowCpuMs += takenCpu;
        double longest = taken, longestCpu = takenCpu;
        while (saver->busy()) {
            QElapsedTimer stretch;
            stretch.start();
            const double stretchCpu = threadCpuMs();
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            longest = std::max(longest, double(stretch.nsecsElapsed()) / 1e6);
            longestCpu = std::max(longestCpu, threadCpuMs() - stretchCpu);
        }
        longestMs += longest;
        longestCpuMs += longestCpu;
        restMs += double(clock.nsecsElapsed()) / 1e6 - taken;
    }
    const double n = double(state.iterations());
    state.counters["window_ms"] = windowMs / n;
    state.counters["window_cpu_ms"] = windowCpuMs / n;
    state.counters["longest_window_ms"] = longestMs / n;
    state.counters["longest_window_cpu_ms"] = longestCpuMs / n;
    state.counters["rest_ms"] = restMs / n;
    state.SetBytesProcessed(state.iterations() * BenchDocument10MB().size());
    // Hidden, not closed: closing the main window closes every other window of the program,
    // and the other benchmarks' windows would ask about their unsaved text.
    frm.hide();
}

void SaveSplitWindows1252(benchmark::State& state)
{
    SaveSplit(state, {});
}
BENCHMARK(SaveSplitWindows1252)->Unit(benchmark::kMillisecond);

void SaveSplitUtf8(benchmark::State& state)
{
    SaveSplit(state, {true, false});
}
BENCHMARK(SaveSplitUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
