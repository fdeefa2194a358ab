// A key in a large page with the assistants attached (spell check, validation, link check,
// the file watch) against the bare editor, one spell check of the lines on screen, and the
// validation of deeply nested elements.
#include "BenchDocument.h"
#include "app/Rooms.h"
#include "assist/AssistRoom.h"
#include "assist/HtmlValidation.h"
#include "assist/SpellCheck.h"
#include "assist/Speller.h"
#include "core/AppState.h"
#include "files/DocumentWatch.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "support/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// One editor window holding the 10 MB page, with or without the assistants, shared by the
// benchmarks below.
struct Bench {
    QWidget window;
    AppState state;
    Document document;
    ScriptedPlatform platform;
    // Created with `window` as parent. These members and `state`, `document` and `platform` are
    // declared before `bench`, which is initialised from them, so they exist when it is built.
    EditorText* editor = new EditorText(&window);
    Commands* commands = new Commands(&window);
    Workbench bench{state, document, platform, *editor, *commands, &window, {}, {}, {}};

    explicit Bench(bool assistants)
    {
        // A fixed 800×600 editor gives every run the same number of rows on screen.
        window.resize(800, 600);
        editor->setGeometry(0, 0, 800, 600);
        const QByteArray utf8 = BenchDocument10MB().toUtf8();
        // The page goes in as UTF-8 bytes with an explicit length.
        editor->SendScintilla(QsciScintilla::SCI_APPENDTEXT,
                              static_cast<unsigned long>(utf8.size()), utf8.constData());
        // The caret at byte 5000 keeps the view in the first part of the page, so each run looks
        // at the same rows.
        editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, 5000L);
        // Attaching these is the only difference between KeyBareEditor and KeyWithAssistants.
        if (assistants) {
            ProvideShellServices(bench);
            installAssistRoom(bench);
            DocumentWatch::of(bench);
        }
    }

    void key()
    {
        // Only the press is sent, with no release and no repaint, and nothing takes back what it
        // types between iterations.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(editor, &press);
    }
};

void KeyBareEditor(benchmark::State& state)
{
    Bench b(false);
    for (auto _ : state)
        b.key();
}
BENCHMARK(KeyBareEditor)->Unit(benchmark::kMicrosecond);

void KeyWithAssistants(benchmark::State& state)
{
    Bench b(true);
    for (auto _ : state)
        b.key();
}
BENCHMARK(KeyWithAssistants)->Unit(benchmark::kMicrosecond);

void SpellCheckScreen(benchmark::State& state)
{
    Bench b(true);
    // The SpellCheck is found among the editor's descendants; the benchmark relies on there being
    // one.
    auto* spell = b.editor->findChild<SpellCheck*>();
    // Loading here keeps the worker-thread load out of the timing; the empty list path means no
    // personal words are read.
    spell->useSpeller(std::make_unique<Speller>(Speller::defaultDictionary(), QString()));
    // No events are processed between calls.
    for (auto _ : state)
        spell->checkVisible();
}
BENCHMARK(SpellCheckScreen)->Unit(benchmark::kMicrosecond);

// The same floor as PlainCopy, but in microseconds so it reads alongside these results.
void PlainCopyOfThePage(benchmark::State& state)
{
    RunPlainCopy(state, BenchDocument10MB());
}
BENCHMARK(PlainCopyOfThePage)->Unit(benchmark::kMicrosecond);

// The validation of a page of nested elements, at two depths to show how it grows.
void ValidateNestedElements(benchmark::State& state)
{
    // Each depth level nests a DIV and a B, so Arg(1250) is labelled 2500 elements; one iteration
    // per depth keeps the deep runs short.
    const qsizetype depth = state.range(0);
    const QString page = QStringLiteral(
                             "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                             "<HTML><HEAD><TITLE>Prova</TITLE></HEAD><BODY>\n") +
        QStringLiteral("<DIV><B>").repeated(depth) + QStringLiteral("testo") +
        QStringLiteral("</B></DIV>").repeated(depth) + QStringLiteral("\n</BODY></HTML>\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateHtml(page).size());
    state.SetLabel(QByteArray::number(depth * 2).toStdString() + " elements");
}
BENCHMARK(ValidateNestedElements)
    ->Arg(1250)
    ->Arg(2500)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What the program runs on a page: the same nesting, far deeper, through the checker's limits.
void CheckDeeplyNestedPage(benchmark::State& state)
{
    // Each level takes 19 characters, so depth 10000 gives 190000 plus 34 for the frame, and the
    // label reads 185 KB by integer division.
    const qsizetype depth = state.range(0);
    const QString page = QStringLiteral("<HTML><BODY>\n") +
        QStringLiteral("<DIV><B>\n").repeated(depth) + QStringLiteral("testo") +
        QStringLiteral("</B></DIV>").repeated(depth) + QStringLiteral("\n</BODY></HTML>\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPage(page).problems.size());
    state.SetLabel(QByteArray::number(page.size() / 1024).toStdString() + " KB");
}
BENCHMARK(CheckDeeplyNestedPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
