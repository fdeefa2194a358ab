// The recovery copy of a 10 MB page: what the editor's thread does when a copy is due (one copy
// of the text's bytes), read against the plain copy of the same text. The writing itself runs
// on its own thread and is left out of the time.
#include "BenchDocument.h"
#include "core/Document.h"
#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"
#include "kit/EditorText.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void RecoveryCopyOnTheEditorThread(benchmark::State& state)
{
    QTemporaryDir dir;
    Recovery::setFolderOverride(dir.path());
    {
        Document document;
        EditorText editor;
        const QByteArray utf8 = BenchDocument10MB().toUtf8();
        editor.SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()),
                             utf8.constData());
        document.modified = true;
        RecoveryKeeper keeper(document, editor);
        for (auto _ : state) {
            keeper.takeCopy();
            state.PauseTiming();
            keeper.waitForWrite();
            state.ResumeTiming();
        }
    }
    Recovery::setFolderOverride({});
    SetTextBytes(state, BenchDocument10MB());
}
BENCHMARK(RecoveryCopyOnTheEditorThread)->Unit(benchmark::kMillisecond);

}  // namespace
