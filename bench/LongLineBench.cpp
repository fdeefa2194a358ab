// A page that is one long line, as the author meets it: a key typed near its start in the real
// main window with every assistant attached (spell check, validation, link marks, matching,
// completion, auto-close), until the window is idle again, and what the pause after it costs
// the window's thread. Then hostile pages against the assistants' budgets: what each costs the
// window's thread, and how long the work it hands off takes.
#include "BenchDocument.h"
#include "BenchWindow.h"
#include "BenchKeys.h"
#include "app/MainWindow.h"
#include "assist/HtmlValidation.h"
#include "assist/PageChecks.h"
#include "assist/SpellCheck.h"
#include "assist/Speller.h"
#include "core/Settings.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <Qsci/qscilexerhtml.h>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Runs the events until `sender` sends `signal` (or a minute passes).
template <typename Sender, typename Signal> void waitFor(Sender* sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

// A minified page: the generated page of `bytes` without its line breaks, on one line.
QString OneLine(qsizetype bytes)
{
    return BenchDocument(bytes).remove(QStringLiteral("\r\n"));
}

struct LongLineWindow : BenchMainWindow {

    explicit LongLineWindow(const QString& text)
    {
        editor().setText(text);
        editor().SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        // The dictionary at once, so that the check measures checking, not loading.
        spell().useSpeller(std::make_unique<Speller>(Speller::defaultDictionary(), QString()));
        idle();
    }
    ~LongLineWindow() { Settings::setFolderOverride({}); }
    SpellCheck& spell() { return *editor().findChild<SpellCheck*>(); }
    PageChecks& checks() { return *editor().findChild<PageChecks*>(); }
    void goTo(long position)
    {
        editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, position);
        editor().repaint();
        idle();
    }
    // Everything the window has queued, done.
    static void idle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
};

// A key near the start of a 1 MB line (in the words after the first link), then the window
// idle again; each iteration types a letter and takes it back.
void KeyInLongLineUntilIdle(benchmark::State& state)
{
    LongLineWindow w(OneLine(state.range(0) << 20));
    const long near = 2000;
    w.editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, near);
    w.editor().repaint();
    w.idle();
    for (auto _ : state) {
        TypeKeyAndDraw(w.editor(), QStringLiteral("x"), Qt::Key_X);
        w.idle();
        TypeKeyAndDraw(w.editor(), QString(), Qt::Key_Backspace);
        w.idle();
    }
    state.SetLabel(std::to_string(state.range(0)) + " MB line, two keys per iteration");
}
BENCHMARK(KeyInLongLineUntilIdle)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyInLongLineUntilIdle)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

// What the pause after a key costs the window's thread: the spell check of what is on screen.
void SpellCheckAfterKeyInLongLine(benchmark::State& state)
{
    LongLineWindow w(OneLine(state.range(0) << 20));
    w.editor().SendScintilla(QsciScintilla::SCI_GOTOPOS, 2000L);
    w.editor().repaint();
    for (auto _ : state)
        w.spell().checkVisible();
}
BENCHMARK(SpellCheckAfterKeyInLongLine)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The floor: the same key in the bare component with its HTML colouring and nothing of ours.
void KeyInLongLineBareComponent(benchmark::State& state)
{
    QsciScintilla e;
    e.setUtf8(true);
    e.setLexer(new QsciLexerHTML(&e));
    e.resize(1000, 700);
    e.show();
    e.setText(OneLine(1024 * 1024));
    e.SendScintilla(QsciScintilla::SCI_GOTOPOS, 2000L);
    e.repaint();
    LongLineWindow::idle();
    for (auto _ : state) {
        TypeKeyAndDraw(e, QStringLiteral("x"), Qt::Key_X);
        LongLineWindow::idle();
        TypeKeyAndDraw(e, QString(), Qt::Key_Backspace);
        LongLineWindow::idle();
    }
    state.SetLabel("two keys per iteration");
}
BENCHMARK(KeyInLongLineBareComponent)->Unit(benchmark::kMillisecond);

// The floor of opening a 10 MB page that is one line: the bare component given the text and
// drawn (its colouring first, then its layout of the whole line), against OpenOneLineDocument.
void TenMegabyteLineInTheBareComponent(benchmark::State& state)
{
    const QString text = OneLine(10 << 20);
    for (auto _ : state) {
        QsciScintilla e;
        e.setUtf8(true);
        e.setLexer(new QsciLexerHTML(&e));
        e.resize(800, 600);
        e.show();
        e.setText(text);
        e.repaint();
        LongLineWindow::idle();
        state.PauseTiming();
        e.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(TenMegabyteLineInTheBareComponent)->Unit(benchmark::kMillisecond)->Iterations(1);

// The HTML colouring of a 1 MB line from its start: the component does it at every key in it.
void ColouriseLongLine(benchmark::State& state)
{
    LongLineWindow w(OneLine(1024 * 1024));
    for (auto _ : state) {
        w.editor().SendScintilla(QsciScintilla::SCI_STARTSTYLING, 0L, 0L);
        w.editor().SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    }
}
BENCHMARK(ColouriseLongLine)->Unit(benchmark::kMillisecond);

// Validation of an ordinary page by size, on the worker: after a save it runs by itself up to
// PageChecks::ValidateAfterSaveBytes, against the cost of opening the page.
void ValidateOrdinaryPage(benchmark::State& state)
{
    const QString page = BenchDocument(state.range(0) << 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPage(page).problems.size());
    state.SetLabel(std::to_string(state.range(0)) + " KB");
}
BENCHMARK(ValidateOrdinaryPage)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);

// The hostile pages.
QString NestedPage(int elements)
{
    return QStringLiteral("<HTML><BODY>\n") + QStringLiteral("<DIV><B>\n").repeated(elements / 2) +
        QStringLiteral("testo") + QStringLiteral("</B></DIV>\n").repeated(elements / 2) +
        QStringLiteral("</BODY></HTML>\n");
}

QString AnchorsPage(int anchors)
{
    QString page = QStringLiteral("<HTML><BODY>\n");
    for (int i = 0; i < anchors; ++i)
        page += QStringLiteral("<A NAME=\"n%1\">%1</A> <A HREF=\"#n%2\">via</A>\n")
                    .arg(i)
                    .arg(i % 2 ? i : i + anchors);  // every other one points nowhere
    return page + QStringLiteral("</BODY></HTML>\n");
}

QString MisspeltPage(int words)
{
    QString page = QStringLiteral("<HTML><BODY>\n<P>");
    for (int i = 0; i < words; ++i) {
        // Letters only: a token touching a digit is not a word to check.
        QString word = QStringLiteral("qzx");
        for (int n = i; n > 0; n /= 26)
            word += QChar(u'a' + n % 26);
        page += word + (i % 12 == 11 ? QStringLiteral("vrt\n") : QStringLiteral("vrt "));
    }
    return page + QStringLiteral("</P>\n</BODY></HTML>\n");
}

QString ManyAttributesPage(int attributes)
{
    QString tag = QStringLiteral("<IMG");
    for (int i = 0; i < attributes; ++i)
        tag += QStringLiteral(" A%1=\"%1\"").arg(i);
    return QStringLiteral("<HTML><BODY>\n<P>Prima</P>\n") + tag +
        QStringLiteral(">\n<P>Dopo</P>\n</BODY></HTML>\n");
}

// The page saved in the window's folder, so that the link check has a file to read from.
void saveAs(LongLineWindow& w, const QString& name)
{
    QFile f(w.dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(w.editor().text().toUtf8());
    w.frm->document().fileName = f.fileName();
}

// An arrow key in the middle of 100,000 nested elements, matching on, drawn.
void HostileNestedArrowKey(benchmark::State& state)
{
    LongLineWindow w(NestedPage(100000));
    w.goTo(w.editor().SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2);
    for (auto _ : state) {
        TypeKeyAndDraw(w.editor(), QString(), Qt::Key_Right);
        w.idle();
        TypeKeyAndDraw(w.editor(), QString(), Qt::Key_Left);
        w.idle();
    }
    state.SetLabel("two keys per iteration");
}
BENCHMARK(HostileNestedArrowKey)->Unit(benchmark::kMillisecond);

// "</" typed in the middle of 100,000 nested elements: auto-close and completion look back.
void HostileNestedEndTag(benchmark::State& state)
{
    LongLineWindow w(NestedPage(100000));
    w.goTo(w.editor().SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2);
    for (auto _ : state) {
        TypeKeyAndDraw(w.editor(), QStringLiteral("<"), Qt::Key_Less);
        TypeKeyAndDraw(w.editor(), QStringLiteral("/"), Qt::Key_Slash);
        w.idle();
        state.PauseTiming();
        w.editor().undo();
        w.editor().undo();
        w.idle();
        state.ResumeTiming();
    }
}
BENCHMARK(HostileNestedEndTag)->Unit(benchmark::kMillisecond);

// What validation costs the window's thread (the copy handed to the worker) and what the
// worker then takes, on the nested page and on the 10 MB line.
void HostileValidation(benchmark::State& state)
{
    LongLineWindow w(state.range(0) ? OneLine(10 << 20) : NestedPage(100000));
    qint64 workerMs = 0;
    for (auto _ : state) {
        QElapsedTimer all;
        all.start();
        w.checks().validate(false);
        state.PauseTiming();
        if (w.checks().isValidating())
            waitFor(&w.checks(), &PageChecks::validationListed);
        workerMs = all.elapsed();
        w.idle();
        state.ResumeTiming();
    }
    state.SetLabel((state.range(0) ? "10 MB line" : "100,000 nested") +
                   std::string(", worker until listed ") + std::to_string(workerMs) + " ms");
}
BENCHMARK(HostileValidation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The link check of a page of 20,000 anchors and 20,000 links, half of them to nowhere: the
// window's thread copies the text; the worker reads and checks; the marks come in slices.
void HostileLinkCheck(benchmark::State& state)
{
    LongLineWindow w(AnchorsPage(20000));
    saveAs(w, QStringLiteral("ancore.htm"));
    qint64 untilMarked = 0;
    for (auto _ : state) {
        QElapsedTimer all;
        all.start();
        w.checks().checkLinks();
        state.PauseTiming();
        waitFor(&w.checks(), &PageChecks::linksChecked);
        untilMarked = all.elapsed();
        w.idle();
        state.ResumeTiming();
    }
    state.SetLabel("until marked " + std::to_string(untilMarked) + " ms");
}
BENCHMARK(HostileLinkCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

// The spell check of a screen of misspelt words (a page of 50,000): the first slice on the
// window's thread, and the whole screen.
void HostileMisspeltWords(benchmark::State& state)
{
    LongLineWindow w(MisspeltPage(50000));
    w.goTo(w.editor().SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2);
    qint64 untilChecked = 0;
    for (auto _ : state) {
        QElapsedTimer all;
        all.start();
        w.spell().checkVisible();
        state.PauseTiming();
        if (w.spell().isChecking())
            waitFor(&w.spell(), &SpellCheck::checked);
        untilChecked = all.elapsed();
        state.ResumeTiming();
    }
    state.SetLabel("screen checked in " + std::to_string(untilChecked) + " ms, " +
                   std::to_string(w.spell().lastCheckSlices()) + " slices");
}
// Once: a second check would find every word in the speller's cache.
BENCHMARK(HostileMisspeltWords)->Unit(benchmark::kMillisecond)->Iterations(1);

// A key inside a tag of 10,000 attributes (a blank: completion looks at it), drawn, idle.
void HostileManyAttributesKey(benchmark::State& state)
{
    const QString page = ManyAttributesPage(10000);
    LongLineWindow w(page);
    w.goTo(long(page.indexOf(QStringLiteral(" A5000="))));
    for (auto _ : state) {
        TypeKeyAndDraw(w.editor(), QStringLiteral(" "), Qt::Key_Space);
        w.idle();
        TypeKeyAndDraw(w.editor(), QString(), Qt::Key_Escape);
        TypeKeyAndDraw(w.editor(), QString(), Qt::Key_Backspace);
        w.idle();
    }
    state.SetLabel("a blank and its backspace");
}
BENCHMARK(HostileManyAttributesKey)->Unit(benchmark::kMillisecond);

}  // namespace
