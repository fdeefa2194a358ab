// The live preview on the 10 MB page: a key typed with the pane open (its engine running,
// drawing in software on the offscreen platform) against KeyTypedAtEnd without it; what an
// update takes on the editor's thread, read against the plain copy; and the marking of the
// copy, which runs on a thread of its own.
#include "BenchDocument.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "core/CommandNames.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "preview/EngineLoader.h"
#include "preview/PreviewController.h"
#include "preview/PreviewMarkup.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct PreviewWindow {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> frm;

    PreviewWindow()
    {
        Settings::setFolderOverride(dir.path());
        EngineLoader::setModuleFolder(QStringLiteral(ZENFO_ENGINE_DIR));
        frm = std::make_unique<MainWindow>(platform, QStringList());
        frm->resize(1400, 700);
        frm->show();
        frm->editor()->setText(BenchDocument10MB());
        frm->commands().trigger(Cmd::Preview);
        // The engine shows the page once before anything is timed.
        PreviewController* preview = PreviewController::of(frm->workbench());
        QDeadlineTimer deadline(120000);
        while (preview->engine() && preview->pagesShown() == 0 && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const long end = frm->editor()->SendScintilla(QsciScintilla::SCI_GETLENGTH);
        frm->editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, end);
        frm->editor()->repaint();
    }
    bool engineRunning() { return PreviewController::of(frm->workbench())->pagesShown() > 0; }
};

std::unique_ptr<PreviewWindow>& windowSlot()
{
    static std::unique_ptr<PreviewWindow> w;
    return w;
}

void KeyTypedAtEndWithThePreviewOpen(benchmark::State& state)
{
    if (!windowSlot())
        windowSlot() = std::make_unique<PreviewWindow>();
    PreviewWindow& w = *windowSlot();
    if (!w.engineRunning()) {
        state.SkipWithError("the preview's engine did not show the page");
        return;
    }
    EditorText& editor = *w.frm->editor();
    for (auto _ : state) {
        TypeKeyAndDraw(editor, QStringLiteral("x"), Qt::Key_X);
        TypeKeyAndDraw(editor, QString(), Qt::Key_Backspace);
    }
}
BENCHMARK(KeyTypedAtEndWithThePreviewOpen)->Unit(benchmark::kMillisecond);

// The longest the editor's thread is kept from the keyboard while the pane shows a new copy of
// the 10 MB page: from the copy taken to half a second after the engine has it, the longest gap
// between the ticks of a 1 ms timer.
void LongestWaitOfTheEditorDuringAnUpdate(benchmark::State& state)
{
    if (!windowSlot())
        windowSlot() = std::make_unique<PreviewWindow>();
    PreviewWindow& w = *windowSlot();
    PreviewController* preview = PreviewController::of(w.frm->workbench());
    if (!w.engineRunning()) {
        state.SkipWithError("the preview's engine did not show the page");
        return;
    }
    for (auto _ : state) {
        qint64 longest = 0;
        QElapsedTimer gap;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout,
                         [&] { longest = std::max(longest, gap.restart()); });
        const int before = preview->pagesShown();
        gap.start();
        ticks.start();
        preview->updateNow();
        QDeadlineTimer deadline(120000);
        while (preview->pagesShown() == before && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QDeadlineTimer settle(500);
        while (!settle.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(double(longest) / 1000.0);
    }
}
BENCHMARK(LongestWaitOfTheEditorDuringAnUpdate)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void PreviewCopyOnTheEditorThread(benchmark::State& state)
{
    EditorText editor;
    const QByteArray utf8 = BenchDocument10MB().toUtf8();
    editor.SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()),
                         utf8.constData());
    // The gap where a key typed in the middle leaves it.
    editor.SendScintilla(QsciScintilla::SCI_INSERTTEXT, long(utf8.size() / 2), "x");
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewController::copyOfText(editor).data());
    SetTextBytes(state, BenchDocument10MB());
}
BENCHMARK(PreviewCopyOnTheEditorThread)->Unit(benchmark::kMillisecond);

void PreviewMarkingOnItsThread(benchmark::State& state)
{
    const QByteArray utf8 = BenchDocument10MB().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewMarkup::Mark(utf8).data());
    SetTextBytes(state, BenchDocument10MB());
}
BENCHMARK(PreviewMarkingOnItsThread)->Unit(benchmark::kMillisecond);

}  // namespace

void ReleasePreviewBenchWindows()
{
    windowSlot().reset();
}
