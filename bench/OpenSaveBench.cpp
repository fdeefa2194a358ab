// Opening and saving a large document through the main window, the way the author does it.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "kit/Commands.h"
#include "app/MainWindow.h"
#include "kit/EditorText.h"
#include "core/Settings.h"
#include "core/DocumentCodec.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype OneLineSize = 10 * 1024 * 1024;

struct Window : BenchMainWindow {
    QString file10;
    QString file50;
    QString oneLineFile;

    Window()
        : BenchMainWindow(QSize(800, 600))
    {
        file10 = write(QStringLiteral("pagina.htm"), BenchDocument10MB());
        file50 = write(QStringLiteral("grande.htm"), BenchDocument(qsizetype(50) << 20));
        // A minified page: all on one line.
        oneLineFile = write(QStringLiteral("riga.htm"),
                            BenchDocument(OneLineSize).remove(QStringLiteral("\r\n")));
    }
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(EncodeDocument(text, {}));
        return path;
    }
    const QString& fileOf(int megabytes) const { return megabytes == 10 ? file10 : file50; }
    // An empty editor with nothing to undo, as after start-up.
    void empty()
    {
        frm->editor()->clear();
        frm->editor()->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        QApplication::processEvents();
    }
    // Opened, drawn and idle.
    void open(const QString& path)
    {
        platform.fileNames.push_back(path);
        frm->commands().trigger(QStringLiteral("mnuFileApri"));
        frm->editor()->repaint();
        QApplication::processEvents();
    }
};

// Made on first use and released by ReleaseBenchWindows() while the application still exists.
std::unique_ptr<Window>& windowSlot()
{
    static std::unique_ptr<Window> w;
    return w;
}

Window& window()
{
    if (!windowSlot())
        windowSlot() = std::make_unique<Window>();
    return *windowSlot();
}

// Through the main window at 10 and 50 MB: read, decoded, shown, drawn.
void OpenDocument(benchmark::State& state)
{
    Window& w = window();
    const QString& path = w.fileOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        state.ResumeTiming();
        w.open(path);
    }
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(OpenDocument)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void OpenOneLineDocument(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        state.ResumeTiming();
        w.open(w.oneLineFile);
    }
    state.SetBytesProcessed(state.iterations() * OneLineSize);
}
BENCHMARK(OpenOneLineDocument)->Unit(benchmark::kMillisecond);

void SaveDocument(benchmark::State& state)
{
    Window& w = window();
    w.empty();
    w.open(w.fileOf(int(state.range(0))));
    for (auto _ : state)
        w.frm->commands().trigger(QStringLiteral("mnuFileSalva"));
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(SaveDocument)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

void ReleaseBenchWindows()
{
    windowSlot().reset();
}
