// The editor as the author feels it: a key typed and selection commands on the 10 MB page in
// the real main window (offscreen), each followed by a repaint so that the editor's restyling
// of what is visible counts.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

struct PageWindow : BenchMainWindow {

    explicit PageWindow(const QString& text)
    {
        editor().setText(text);
        QApplication::processEvents();
    }
    void caretAtEnd()
    {
        const long end = editor().SendScintilla(QsciScintilla::SCI_GETLENGTH);
        editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, end);
        editor().repaint();
    }
    // Selects the last `n` bytes before the final line break.
    void selectNearEnd(long n)
    {
        const long end = editor().SendScintilla(QsciScintilla::SCI_GETLENGTH) - 2;
        editor().SendScintilla(QsciScintilla::SCI_SETSEL, end - n, end);
    }
    void typeKey(const QString& text, Qt::Key key) { TypeKeyAndDraw(editor(), text, key); }
};

std::unique_ptr<PageWindow>& pageSlot()
{
    static std::unique_ptr<PageWindow> w;
    return w;
}

PageWindow& page()
{
    if (!pageSlot())
        pageSlot() = std::make_unique<PageWindow>(BenchDocument10MB());
    return *pageSlot();
}

// A minified page: the generated page of `bytes` without its line breaks, on one line.
QString OneLinePage(qsizetype bytes)
{
    return BenchDocument(bytes).remove(QStringLiteral("\r\n"));
}

std::unique_ptr<PageWindow>& longLineSlot()
{
    static std::unique_ptr<PageWindow> w;
    return w;
}

PageWindow& longLinePage()
{
    if (!longLineSlot())
        longLineSlot() = std::make_unique<PageWindow>(OneLinePage(1024 * 1024));
    return *longLineSlot();
}

// Each iteration is two keys: a letter and the backspace that takes it away again.
void typeAndErase(benchmark::State& state, PageWindow& w)
{
    for (auto _ : state) {
        w.typeKey(QStringLiteral("x"), Qt::Key_X);
        w.typeKey(QString(), Qt::Key_Backspace);
    }
}

void KeyTypedAtEnd(benchmark::State& state)
{
    PageWindow& w = page();
    w.caretAtEnd();
    typeAndErase(state, w);
}
BENCHMARK(KeyTypedAtEnd)->Unit(benchmark::kMillisecond);

// A key typed in the middle of a 1 MB line, the caret in view.
void KeyTypedInLongLine(benchmark::State& state)
{
    PageWindow& w = longLinePage();
    const long middle = w.editor().SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2;
    w.editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, middle);
    w.editor().repaint();
    typeAndErase(state, w);
}
BENCHMARK(KeyTypedInLongLine)->Unit(benchmark::kMillisecond);

// `prepare`, then the command and drawing its result, timed; its undo is not.
void commandThenUndo(benchmark::State& state, PageWindow& w, const QString& command,
                     const std::function<void()>& prepare)
{
    for (auto _ : state) {
        prepare();
        w.frm->commands().trigger(command);
        w.editor().repaint();
        state.PauseTiming();
        w.editor().undo();
        w.editor().repaint();
        state.ResumeTiming();
    }
}

void BoldWordAtEnd(benchmark::State& state)
{
    PageWindow& w = page();
    commandThenUndo(state, w, QStringLiteral("EditMnu(8)"), [&w] { w.selectNearEnd(5); });
}
BENCHMARK(BoldWordAtEnd)->Unit(benchmark::kMillisecond);

void DateAtEnd(benchmark::State& state)
{
    PageWindow& w = page();
    commandThenUndo(state, w, QStringLiteral("EditMnu(4)"), [&w] { w.caretAtEnd(); });
}
BENCHMARK(DateAtEnd)->Unit(benchmark::kMillisecond);

// Whole-page commands at 10 and 50 MB, each drawn afterwards, and the undo of each: the pairs
// show how they grow with the page.
std::unique_ptr<PageWindow>& bigPageSlot()
{
    static std::unique_ptr<PageWindow> w;
    return w;
}

PageWindow& pageOf(int megabytes)
{
    if (megabytes == 10)
        return page();
    if (!bigPageSlot())
        bigPageSlot() = std::make_unique<PageWindow>(BenchDocument(qsizetype(megabytes) << 20));
    return *bigPageSlot();
}

void WholePageCommand(benchmark::State& state, const char* command)
{
    PageWindow& w = pageOf(int(state.range(0)));
    commandThenUndo(state, w, QString::fromLatin1(command), [&w] { w.editor().selectAll(true); });
}

void WholePageUndo(benchmark::State& state, const char* command)
{
    PageWindow& w = pageOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.editor().selectAll(true);
        w.frm->commands().trigger(QString::fromLatin1(command));
        w.editor().repaint();
        state.ResumeTiming();
        w.editor().undo();
        w.editor().repaint();
    }
}

#define WHOLE_PAGE(name, command)                                                                  \
    BENCHMARK_CAPTURE(WholePageCommand, name, command)                                             \
        ->Arg(10)                                                                                  \
        ->Arg(50)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(2);                                                                           \
    BENCHMARK_CAPTURE(WholePageUndo, name, command)                                                \
        ->Arg(10)                                                                                  \
        ->Arg(50)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(2)

WHOLE_PAGE(Bold, "EditMnu(8)");
WHOLE_PAGE(UpperCase, "mnuCases(0)");
WHOLE_PAGE(FormatParagraph, "mnuParagrafo(2)");
WHOLE_PAGE(AccentsToEntities, "sostAccMnu");
WHOLE_PAGE(DosToUnix, "mnuDtoU");

}  // namespace

void ReleaseEditorBenchWindows()
{
    bigPageSlot().reset();
    pageSlot().reset();
    longLineSlot().reset();
}
