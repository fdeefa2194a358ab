// Completion on the 10 MB page: the keys that may open the list, typed near the end of the
// page with completion off and on. The context is read from a stretch around the caret and the
// doctype once, so "on" should cost what "off" does, besides drawing the list when it opens.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct CompletionPage : BenchMainWindow {
    long inText = 0;  // in the words of the last paragraph
    long inTag = 0;   // after the name of the last link's start tag

    explicit CompletionPage(bool completion, const QString& doc = BenchDocument10MB())
    {
        editor().setText(doc);
        editor().SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        const qsizetype link = doc.lastIndexOf(QStringLiteral("<A HREF"));
        inTag = long(doc.left(link + 2).toUtf8().size());
        inText = long(doc.left(doc.lastIndexOf(QStringLiteral("per le sue"))).toUtf8().size());
        frm->commands().setChecked(QStringLiteral("mnuAutoComplete"), completion);
        QApplication::processEvents();
    }
    ~CompletionPage() { Settings::setFolderOverride({}); }
    void typeKey(const QString& text, Qt::Key key) { TypeKeyAndDraw(editor(), text, key); }
    void goTo(long position) { editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, position); }
};

const char* label(benchmark::State& state)
{
    return state.range(0) ? "completion on" : "off";
}

// A blank and "&" in the text, each taken back: the blank opens nothing, "&" the entities.
void KeysInTheText(benchmark::State& state)
{
    CompletionPage page(state.range(0) != 0);
    page.goTo(page.inText);
    for (auto _ : state) {
        page.typeKey(QStringLiteral(" "), Qt::Key_Space);
        page.typeKey(QString(), Qt::Key_Backspace);
        page.typeKey(QStringLiteral("&"), Qt::Key_Ampersand);
        page.typeKey(QString(), Qt::Key_Escape);
        page.typeKey(QString(), Qt::Key_Backspace);
    }
    state.SetLabel(label(state));
}
BENCHMARK(KeysInTheText)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);

// A blank inside a start tag (the attribute list opens), Escape, and the blank taken back; on
// the 10 MB page and on one of 100 KB, to show that what the list adds does not grow with the
// page.
void BlankInsideATag(benchmark::State& state)
{
    const bool large = state.range(1) != 0;
    CompletionPage page(state.range(0) != 0,
                        large ? BenchDocument10MB() : BenchDocument(100 * 1024));
    page.goTo(page.inTag);
    for (auto _ : state) {
        page.typeKey(QStringLiteral(" "), Qt::Key_Space);
        page.typeKey(QString(), Qt::Key_Escape);
        page.typeKey(QString(), Qt::Key_Backspace);
    }
    state.SetLabel(std::string(label(state)) + (large ? ", 10 MB" : ", 100 KB"));
}
BENCHMARK(BlankInsideATag)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// A letter typed in the text, the key every page gets most: no list is ever looked for.
void LetterInTheText(benchmark::State& state)
{
    CompletionPage page(state.range(0) != 0);
    page.goTo(page.inText);
    for (auto _ : state) {
        page.typeKey(QStringLiteral("x"), Qt::Key_X);
        page.typeKey(QString(), Qt::Key_Backspace);
    }
    state.SetLabel(label(state));
}
BENCHMARK(LetterInTheText)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
