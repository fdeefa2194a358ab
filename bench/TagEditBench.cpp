// Tag matching and auto-close on the 10 MB page: a key typed inside a tag near the end, and a
// start tag typed there, with both off and with both on. They read a bounded stretch around the
// caret, so "on" should cost what "off" does.
#include "BenchDocument.h"
#include "BenchKeys.h"
#include "app/EditorFrm.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"
#include "tagedit/TagHighlighter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TagPage {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::unique_ptr<EditorFrm> frm;
    long insideTag = 0;  // a byte position inside the last link's start tag

    explicit TagPage(bool tagHelpers)
    {
        Settings::setFolderOverride(dir.path());
        frm = std::make_unique<EditorFrm>(platform, QStringList());
        frm->resize(1000, 700);
        frm->show();
        const QString& doc = BenchDocument10MB();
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
    EditorText& editor() { return *frm->editor(); }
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

}  // namespace
