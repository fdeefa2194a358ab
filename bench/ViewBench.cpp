// Folding, bookmarks and wrapping must cost nothing per key on the 10 MB page: a key typed at
// the end with each of them on, beside the same key with all of them off (read against
// KeyTypedAtEnd and PlainCopy of the same run). Also opening with the fold margin, folding
// and unfolding the whole page, and a comment toggled at its end.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "core/DocumentCodec.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/EditorView.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Sci = QsciScintillaBase;

// A main window of its own for one benchmark, gone when the benchmark ends: each benchmark
// runs a fixed number of iterations, so it is made once.
struct ViewWindow : BenchMainWindow {

    ViewWindow() { QApplication::processEvents(); }
    void load(const QString& text)
    {
        editor().setText(text);
        QApplication::processEvents();
    }
    void set(const char* tick, bool on)
    {
        const QString name = QString::fromLatin1(tick);
        if (frm->commands().isChecked(name) != on)
            frm->commands().trigger(name);
    }
    void caretAtEnd()
    {
        editor().SendScintilla(Sci::SCI_GOTOPOS, editor().SendScintilla(Sci::SCI_GETLENGTH));
        editor().repaint();
    }
};

enum Setup { AllOff, FoldsAndBookmarks, FoldsBookmarksAndWrap, WrapOnly, WrapJustLoaded };

// Lets the component finish its work in the background (wrapping the whole page takes it
// a few seconds of idle time): events until a hundred rounds in a row find nothing to do.
void settle()
{
    QElapsedTimer total;
    total.start();
    int quiet = 0;
    while (quiet < 100 && total.elapsed() < 60000) {
        QElapsedTimer round;
        round.start();
        QApplication::processEvents();
        quiet = round.nsecsElapsed() < 200000 ? quiet + 1 : 0;
    }
}

// A key typed at the end of the 10 MB page and its backspace, drawn, with `state.range(0)`'s
// setup: the fold margin with folds closed here and there and a thousand bookmarks through the
// page; long lines wrapped, once the page is wrapped and while it is still being wrapped in
// the background right after it was loaded.
void KeyAtEndWithViewMarks(benchmark::State& state)
{
    ViewWindow w;
    const auto setup = Setup(state.range(0));
    const bool marks = setup == FoldsAndBookmarks || setup == FoldsBookmarksAndWrap;
    w.set("mnuPiegatura", marks);
    w.set("mnuACapo", setup >= FoldsBookmarksAndWrap);
    w.load(state.range(1) == 10 ? BenchDocument10MB() : BenchDocument(state.range(1) << 20));
    if (marks) {
        EditorText& e = w.editor();
        const long lines = e.SendScintilla(Sci::SCI_GETLINECOUNT);
        for (long line = 0; line < lines; line += lines / 1000)
            ToggleBookmark(&e, line);
        // Colour the page so that its folds are known, and close a fold every 500 lines.
        e.SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
        for (long line = 5; line < lines - 10; line += 500) {
            if (e.SendScintilla(Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG)
                e.SendScintilla(Sci::SCI_FOLDLINE, line, Sci::SC_FOLDACTION_CONTRACT);
        }
    }
    w.caretAtEnd();
    if (setup != WrapJustLoaded)
        settle();
    for (auto _ : state) {
        TypeKeyAndDraw(w.editor(), QStringLiteral("x"), Qt::Key_X);
        TypeKeyAndDraw(w.editor(), QString(), Qt::Key_Backspace);
    }
    state.counters["bookmarks"] = double(BookmarkLines(&w.editor()).size());
}
BENCHMARK(KeyAtEndWithViewMarks)
    ->Args({AllOff, 10})
    ->Args({FoldsAndBookmarks, 10})
    ->Args({FoldsBookmarksAndWrap, 10})
    ->Args({WrapOnly, 10})
    ->Args({WrapJustLoaded, 10})
    ->Args({WrapOnly, 1})
    ->Args({AllOff, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// Opening the 10 MB page through "Apri...", drawn, with the fold margin off (0) and on (1).
// The fold levels come with the colouring, which stops at the screen: "styled" is the part of
// the page coloured once the page is on screen.
void OpenWithFoldMargin(benchmark::State& state)
{
    ViewWindow w;
    w.set("mnuPiegatura", state.range(0) != 0);
    const QString path = w.dir.filePath(QStringLiteral("pagina.htm"));
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(EncodeDocument(BenchDocument10MB(), {}));
    }
    double styled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.editor().clear();
        w.editor().SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        QApplication::processEvents();
        state.ResumeTiming();
        w.platform.fileNames.push_back(path);
        w.frm->commands().trigger(QStringLiteral("mnuFileApri"));
        w.editor().repaint();
        QApplication::processEvents();
        state.PauseTiming();
        styled = double(w.editor().SendScintilla(Sci::SCI_GETENDSTYLED)) /
            double(w.editor().SendScintilla(Sci::SCI_GETLENGTH));
        state.ResumeTiming();
    }
    state.counters["styled"] = styled;
}
BENCHMARK(OpenWithFoldMargin)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// "Piega tutto" on the freshly loaded page (it colours the whole page first), then
// "Espandi tutto".
void FoldAllThenUnfoldAll(benchmark::State& state)
{
    ViewWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        w.load(BenchDocument10MB());
        state.ResumeTiming();
        w.frm->commands().trigger(QStringLiteral("mnuPiegaTutto"));
        w.editor().repaint();
        if (state.range(0) != 0) {
            w.frm->commands().trigger(QStringLiteral("mnuEspandiTutto"));
            w.editor().repaint();
        }
    }
}
BENCHMARK(FoldAllThenUnfoldAll)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// "Commenta / decommenta" on the last line of the page, drawn: it reads a bounded stretch
// before the caret, never the page.
void CommentAtEnd(benchmark::State& state)
{
    ViewWindow w;
    w.load(BenchDocument10MB());
    const long length = w.editor().SendScintilla(Sci::SCI_GETLENGTH);
    w.editor().SendScintilla(Sci::SCI_GOTOPOS, length - 4);
    for (auto _ : state) {
        w.frm->commands().trigger(QStringLiteral("mnuCommenta"));
        w.editor().repaint();
    }
}
BENCHMARK(CommentAtEnd)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
