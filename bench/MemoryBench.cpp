// Resident memory over a long session with every assistant on (spell check, validation, link
// check, tag highlighting, auto-close): 200 times a 1 MB page opened, checked and replaced by
// "Nuovo", then 10,000 edits. Each reports where the memory settled after a first stretch of
// the work and how much it grew over the rest.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "assist/PageChecks.h"
#include "assist/SpellCheck.h"
#include "assist/Speller.h"
#include "core/CommandNames.h"
#include "core/DocumentCodec.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// The resident memory of this process, in KiB.
double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

struct Session : BenchMainWindow {
    QString page;
    SpellCheck* spell = nullptr;
    PageChecks* checks = nullptr;

    Session()
    {
        // A page with misspelt words and links to pages that are not there, so that every
        // assistant has something to mark.
        QString text = BenchDocument(1024 * 1024);
        text.replace(QStringLiteral("mercato"), QStringLiteral("mercatto"));
        page = dir.filePath(QStringLiteral("pagina.htm"));
        QFile f(page);
        if (f.open(QIODevice::WriteOnly))
            f.write(EncodeDocument(text, {}));
        spell = frm->editor()->findChild<SpellCheck*>();
        checks = frm->editor()->findChild<PageChecks*>();
        spell->useSpeller(std::make_unique<Speller>(Speller::defaultDictionary(),
                                                    dir.filePath(QStringLiteral("parole.txt"))));
    }

    static void waitFor(const std::function<bool()>& done)
    {
        const QDeadlineTimer deadline(60000);
        while (!done() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
    }

    // What the assistants do while the author pauses, done now.
    void assist()
    {
        spell->checkVisible();
        checks->validate(false);
        waitFor([this] { return !checks->isValidating() && checks->marksPending() == 0; });
        if (!frm->document().fileName.isEmpty())
            checks->checkLinks();
        frm->editor()->repaint();
    }

    void openPage()
    {
        platform.fileNames.push_back(page);
        frm->commands().trigger(Cmd::OpenFile);
        // Somewhere in the page, where the tag highlighting has tags to match.
        frm->editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 500000L);
        assist();
    }

    void newDocument()
    {
        platform.answers.push_back(Platform::Answer::Ok);
        frm->commands().trigger(Cmd::NewDocument);
        QApplication::processEvents();
    }
};

void report(benchmark::State& state, double settled, double end)
{
    state.counters["settled_MiB"] = settled / 1024;
    state.counters["end_MiB"] = end / 1024;
    state.counters["growth_%"] = settled > 0 ? 100 * (end - settled) / settled : 0;
}

// 200 times: the 1 MB page opened, checked by every assistant, then "Nuovo".
void MemoryOpenNewCycles(benchmark::State& state)
{
    constexpr int Cycles = 200;
    // Measured: it settles within some fifty cycles, then stays flat (600 cycles tried).
    constexpr int Settling = 50;
    for (auto _ : state) {
        Session s;
        double settled = 0;
        for (int i = 0; i < Cycles; ++i) {
            s.openPage();
            s.newDocument();
            if (i + 1 == Settling)
                settled = residentKiB();
        }
        report(state, settled, residentKiB());
    }
}
BENCHMARK(MemoryOpenNewCycles)->Iterations(1)->Unit(benchmark::kSecond);

// 10,000 keys typed into the 1 MB page (tags that close themselves, misspelt words, links to
// pages that are not there), the assistants running after every stretch of 42 keys as they
// would in the author's pauses, and each stretch taken back with "Annulla": the page is as it
// was after each, and so should the memory be.
void MemoryEdits(benchmark::State& state)
{
    constexpr int Keys = 10000;
    constexpr int Settling = 1000;
    const QString typed = QStringLiteral("<b>parolla</b> <a href=\"manca.htm\">x</a> ");
    for (auto _ : state) {
        Session s;
        s.openPage();
        EditorText& e = *s.frm->editor();
        double settled = 0;
        int keys = 0;
        while (keys < Keys) {
            for (const QChar c : typed) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(&e, &press);
                if (++keys == Settling)
                    settled = residentKiB();
            }
            s.assist();
            while (e.isUndoAvailable())
                e.undo();
        }
        report(state, settled, residentKiB());
    }
}
BENCHMARK(MemoryEdits)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
