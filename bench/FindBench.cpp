// The find bar on the 10 MB page in the real main window (offscreen): a key typed with the bar
// open and the matches on screen marked, against the same key with the bar closed; counting
// the matches of the whole page; replacing them all.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "core/CommandNames.h"
#include "core/Settings.h"
#include "editing/FindBar.h"
#include "editing/FindController.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct FindWindow : BenchMainWindow {

    FindWindow()
    {
        editor().setText(BenchDocument10MB());
        QApplication::processEvents();
    }
    FindController& find() { return *editor().findChild<FindController*>(); }
    void caretAtEnd()
    {
        editor().SendScintilla(QsciScintilla::SCI_GOTOPOS,
                               editor().SendScintilla(QsciScintilla::SCI_GETLENGTH));
        editor().repaint();
    }
    // Opens the bar on `pattern` and lets it mark and count.
    void open(const char* pattern, bool regex)
    {
        frm->commands().trigger(Cmd::Find);
        FindBar* bar = find().bar();
        FindOptions options;
        options.regex = regex;
        bar->setOptions(options);
        bar->setPattern(QString());
        bar->setPattern(QString::fromUtf8(pattern));
        find().finishNow();
    }
    void close()
    {
        if (find().bar() && find().bar()->isVisible())
            find().escape();
    }
    // A key and the turn of the event loop after it, where the marks are made again.
    void typeKey(const QString& text, Qt::Key key)
    {
        TypeKeyAndDraw(editor(), text, key);
        QApplication::processEvents();
    }
};

std::unique_ptr<FindWindow>& windowSlot()
{
    static std::unique_ptr<FindWindow> w;
    return w;
}

FindWindow& window()
{
    if (!windowSlot())
        windowSlot() = std::make_unique<FindWindow>();
    return *windowSlot();
}

void typeAndErase(benchmark::State& state, FindWindow& w)
{
    w.caretAtEnd();
    for (auto _ : state) {
        w.typeKey(QStringLiteral("x"), Qt::Key_X);
        w.typeKey(QString(), Qt::Key_Backspace);
    }
}

// Each iteration is two keys, as in KeyTypedAtEnd, each followed by a turn of the event loop.
void KeyAtEndFindBarClosed(benchmark::State& state)
{
    FindWindow& w = window();
    w.close();
    typeAndErase(state, w);
}
BENCHMARK(KeyAtEndFindBarClosed)->Unit(benchmark::kMillisecond);

void KeyAtEndFindBarOpen(benchmark::State& state, const char* pattern, bool regex)
{
    FindWindow& w = window();
    w.open(pattern, regex);
    typeAndErase(state, w);
    w.close();
}
BENCHMARK_CAPTURE(KeyAtEndFindBarOpen, plain, "città", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyAtEndFindBarOpen, ascii, "dravena", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyAtEndFindBarOpen, regex, "<B>\\w+</B>", true)->Unit(benchmark::kMillisecond);

// The count of the whole page, as it runs after the author stops typing.
void CountWholePage(benchmark::State& state, const char* pattern, bool regex)
{
    FindWindow& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        w.close();
        state.ResumeTiming();
        w.open(pattern, regex);
    }
    w.close();
}
// "città" ignoring case is searched by the bar itself (the component folds ASCII only);
// "dravena" by the component.
BENCHMARK_CAPTURE(CountWholePage, plain, "città", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountWholePage, ascii, "dravena", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountWholePage, regex, "<B>\\w+</B>", true)->Unit(benchmark::kMillisecond);

// "Sostituisci tutto" in the bar, drawn; its undo is not timed.
void ReplaceAllWholePage(benchmark::State& state)
{
    FindWindow& w = window();
    w.open("città", false);
    w.find()
        .bar()
        ->findChild<QComboBox*>(QStringLiteral("ReplaceCmb"))
        ->setEditText(QStringLiteral("paese"));
    for (auto _ : state) {
        w.find().replaceAll();
        while (w.find().busy())
            QApplication::processEvents();
        w.editor().repaint();
        state.PauseTiming();
        w.editor().undo();
        w.find().finishNow();
        state.ResumeTiming();
    }
    w.close();
}
BENCHMARK(ReplaceAllWholePage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

void ReleaseFindBenchWindows()
{
    windowSlot().reset();
}
