// Opening and saving a large document through the main window, the way the author does it.
#include "BenchDocument.h"
#include "app/Commands.h"
#include "app/EditorFrm.h"
#include "app/EditorText.h"
#include "core/Settings.h"
#include "files/DocumentCodec.h"
#include "platform/ScriptedPlatform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fifty MiB of generated text; both benchmarks report bytes processed as iterations times this
// size, not the size of the encoded file.
constexpr qsizetype DocumentSize = 50 * 1024 * 1024;

struct Window {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::unique_ptr<EditorFrm> frm;
    QString file;

    Window()
    {
        // The settings folder is pointed at the temporary directory before the window is built, so
        // the window's settings stay inside it.
        Settings::setFolderOverride(dir.path());
        frm = std::make_unique<EditorFrm>(platform, QStringList());
        frm->resize(800, 600);
        file = dir.filePath(QStringLiteral("grande.htm"));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(EncodeDocument(BenchDocument(DocumentSize), {}));
    }
    void open()
    {
        frm->editor()->clear();
        // One file name is queued per open, for the scripted platform to hand to the open command.
        platform.fileNames.push_back(file);
        frm->commands().trigger(QStringLiteral("mnuFileApri"));
    }
};

Window& window()
{
    // Built on first use and shared by both benchmarks, so the large file is generated and written
    // once.
    static Window w;
    return w;
}

void OpenLargeDocument(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state)
        w.open();
    state.SetBytesProcessed(state.iterations() * DocumentSize);
}
BENCHMARK(OpenLargeDocument)->Unit(benchmark::kMillisecond);

void SaveLargeDocument(benchmark::State& state)
{
    Window& w = window();
    // Loaded once, outside the timed loop, so every iteration saves the same loaded document.
    w.open();
    for (auto _ : state)
        w.frm->commands().trigger(QStringLiteral("mnuFileSalva"));
    state.SetBytesProcessed(state.iterations() * DocumentSize);
}
BENCHMARK(SaveLargeDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, so the window needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
