// Tag matching and auto-close on the 10 MB page: a key typed inside a tag near the end, and a
// start tag typed there, with both off and with both on. They read a bounded stretch around the
// caret, so "on" should cost what "off" does. Then the hostile page of start tags that never
// end: the tag searches on it, and an arrow key in it, at two sizes to show the growth.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"
#include "tagedit/TagHighlighter.h"
#include "core/TagMatching.h"
#include "core/TagMerge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TagPage : BenchMainWindow {
    long insideTag = 0;  // a byte position inside the last link's start tag

    explicit TagPage(bool tagHelpers, const QString& doc = BenchDocument10MB())
    {
        editor().setText(doc);
        editor().SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        const QString marker = QStringLiteral("storia.htm");
        insideTag = long(doc.left(doc.lastIndexOf(marker) + 6).toUtf8().size());
        frm->commands().setChecked(QStringLiteral("mnuAutoClose"), tagHelpers);
        if (!tagHelpers)
            delete editor().findChild<TagHighlighter*>();
        editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, insideTag);
        QApplication::processEvents();
    }
    ~TagPage() { Settings::setFolderOverride({}); }
    void typeKey(const QString& text, Qt::Key key) { TypeKeyAndDraw(editor(), text, key); }
};

void KeyInsideTag(benchmark::State& state)
{
    TagPage page(state.range(0) != 0);
    for (auto _ : state) {
        page.typeKey(QStringLiteral("x"), Qt::Key_X);
        page.typeKey(QString(), Qt::Key_Backspace);
    }
    state.SetLabel(state.range(0) ? "matching and auto-close on" : "off");
}
BENCHMARK(KeyInsideTag)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

void StartTagTypedNearEnd(benchmark::State& state)
{
    TagPage page(state.range(0) != 0);
    const long beforeLink = page.insideTag - 15;  // in the text just before "<A HREF"
    for (auto _ : state) {
        page.editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, beforeLink);
        page.typeKey(QStringLiteral("<"), Qt::Key_Less);
        page.typeKey(QStringLiteral("I"), Qt::Key_I);
        page.typeKey(QStringLiteral(">"), Qt::Key_Greater);
        state.PauseTiming();
        while (page.editor().isUndoAvailable())
            page.editor().undo();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "matching and auto-close on" : "off");
}
BENCHMARK(StartTagTypedNearEnd)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);

// `<a ` repeated to `chars` characters, with no ">" anywhere.
QString UnclosedTags(qsizetype chars)
{
    return QStringLiteral("<a ").repeated(chars / 3);
}

// What a caret move costs the tag searches on that page, in a window of the highlighter's size
// (128 K characters) and twice that: reading the kinds, the tag before the caret, the element
// around it, the first start tag of the text and a dialog's change merged into it.
void UnclosedTagSearches(benchmark::State& state)
{
    const QString page = UnclosedTags(state.range(0));
    for (auto _ : state) {
        const QByteArray kinds = ClassifyMarkup(page);
        benchmark::DoNotOptimize(PreviousTag(page, kinds, page.size()).start);
        benchmark::DoNotOptimize(EnclosingElement(page, kinds, page.size() / 2).startTag.start);
        benchmark::DoNotOptimize(FirstStartTag(page).size());
        benchmark::DoNotOptimize(
            MergeTag(page, u"<A>", QStringLiteral("<A NAME=\"cima\">")).size());
    }
    SetTextBytes(state, page);
}
BENCHMARK(UnclosedTagSearches)->Arg(128 * 1024)->Arg(256 * 1024)->Unit(benchmark::kMillisecond);

// The same searches on the 10 MB page of them, against the plain copy of a page that size.
void UnclosedTagSearches10MB(benchmark::State& state)
{
    const QString page = UnclosedTags(BenchDocument10MB().size());
    for (auto _ : state) {
        const QByteArray kinds = ClassifyMarkup(page);
        benchmark::DoNotOptimize(PreviousTag(page, kinds, page.size()).start);
        benchmark::DoNotOptimize(FirstStartTag(page).size());
    }
    SetTextBytes(state, page);
}
BENCHMARK(UnclosedTagSearches10MB)->Unit(benchmark::kMillisecond);

// An arrow key, drawn, in the middle of a page of unclosed tags of 180 KB and of 360 KB, with
// matching and auto-close on: the window's frame budget is 16 ms.
void ArrowKeyInUnclosedTags(benchmark::State& state)
{
    TagPage page(true, UnclosedTags(state.range(0)));
    page.editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, long(state.range(0) / 2));
    for (auto _ : state) {
        page.typeKey(QString(), Qt::Key_Right);
        page.typeKey(QString(), Qt::Key_Left);
    }
    state.SetLabel("two keys per iteration");
}
BENCHMARK(ArrowKeyInUnclosedTags)
    ->Arg(180 * 1024)
    ->Arg(360 * 1024)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace
