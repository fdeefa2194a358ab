// Opening and saving a large document through the main window, the way the author does it.
#include "BenchDocument.h"
#include "kit/Commands.h"
#include "app/EditorFrm.h"
#include "kit/EditorText.h"
#include "core/Settings.h"
#include "files/DocumentCodec.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype DocumentSize = 50 * 1024 * 1024;

constexpr qsizetype OneLineSize = 10 * 1024 * 1024;

struct Window {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::unique_ptr<EditorFrm> frm;
    QString file;
    QString oneLineFile;

    Window()
    {
        Settings::setFolderOverride(dir.path());
        frm = std::make_unique<EditorFrm>(platform, QStringList());
        frm->resize(800, 600);
        frm->show();
        file = write(QStringLiteral("grande.htm"), BenchDocument(DocumentSize));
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
    // Opened, drawn and idle.
    void open(const QString& path)
    {
        frm->editor()->clear();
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

void OpenLargeDocument(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state)
        w.open(w.file);
    state.SetBytesProcessed(state.iterations() * DocumentSize);
}
BENCHMARK(OpenLargeDocument)->Unit(benchmark::kMillisecond);

void OpenOneLineDocument(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state)
        w.open(w.oneLineFile);
    state.SetBytesProcessed(state.iterations() * OneLineSize);
}
BENCHMARK(OpenOneLineDocument)->Unit(benchmark::kMillisecond);

void SaveLargeDocument(benchmark::State& state)
{
    Window& w = window();
    w.open(w.file);
    for (auto _ : state)
        w.frm->commands().trigger(QStringLiteral("mnuFileSalva"));
    state.SetBytesProcessed(state.iterations() * DocumentSize);
}
BENCHMARK(SaveLargeDocument)->Unit(benchmark::kMillisecond);

}  // namespace

void ReleaseBenchWindows()
{
    windowSlot().reset();
}
