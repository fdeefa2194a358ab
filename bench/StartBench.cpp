// The program itself, started as a child process on the display the benchmark was started
// under (offscreen without one): start-up to the window's first expose, a 10 MB page given
// on the command line until the program is idle again (every deferred piece of work
// included), and the resident memory it then holds.
#include "BenchDocument.h"
#include "core/DocumentCodec.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

struct Child {
    QTemporaryDir home;
    QProcess process;
    QElapsedTimer clock;

    explicit Child(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A settings folder of its own: no recent files, no recovery copies to offer.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("ZENFO_EDITOR_REPORT_SHOWN"), QStringLiteral("1"));
        // With a display (xvfb-run), the program starts on it as an author meets it, not on
        // the benchmark's own offscreen platform.
        if (!env.value(QStringLiteral("DISPLAY")).isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clock.start();
        process.start(QStringLiteral(ZENFO_EDITOR_BINARY), arguments);
    }
    ~Child()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    // Milliseconds from the start to the window's first expose; -1 when it never came.
    double waitShown()
    {
        while (process.waitForReadyRead(20000)) {
            if (process.readAll().contains("shown"))
                return double(clock.nsecsElapsed()) / 1e6;
        }
        return -1;
    }
    // The process's own figures, from /proc.
    QByteArray proc(const char* file) const
    {
        QFile f(QStringLiteral("/proc/%1/%2").arg(process.processId()).arg(QLatin1String(file)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Processor time of every thread so far, in clock ticks.
    qint64 cpuTicks() const
    {
        const QByteArray stat = proc("stat");
        // The fields after the name in parentheses; utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
    }
    double statusKiB(const char* key) const
    {
        for (const QByteArray& line : proc("status").split('\n')) {
            if (line.startsWith(key))
                return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble();
        }
        return 0;
    }
    // Waits until the program has used no processor time (beyond one clock tick, a caret
    // blink) for `quietMs`; returns the milliseconds from the start to the last busy moment.
    double waitIdle(int quietMs = 600)
    {
        qint64 last = cpuTicks();
        double lastBusy = double(clock.nsecsElapsed()) / 1e6;
        qint64 ticksInQuiet = 0;
        for (;;) {
            QThread::msleep(10);
            const qint64 now = cpuTicks();
            const double at = double(clock.nsecsElapsed()) / 1e6;
            if (now - last > 1 || ticksInQuiet + (now - last) > 1) {
                lastBusy = at;
                ticksInQuiet = 0;
            } else {
                ticksInQuiet += now - last;
            }
            last = now;
            if (at - lastBusy >= quietMs || at > 60000)
                return lastBusy;
        }
    }
};

QString& pageFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("pagina.htm"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(EncodeDocument(BenchDocument10MB(), {}));
    }
    return path;
}

// From the start of the process to its window's first expose, with no page.
void StartUpToShownWindow(benchmark::State& state)
{
    for (auto _ : state) {
        double shown = 0;
        {
            Child child({});
            shown = child.waitShown();
            state.PauseTiming();
        }
        state.SetIterationTime(shown / 1000);
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToShownWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The 10 MB page given on the command line: until the window shows it, until the program is
// idle again, the processor time of all its threads meanwhile and the memory it then holds.
void OpenPageUntilIdle(benchmark::State& state)
{
    const QString& page = pageFile();
    const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    double shownSum = 0, cpuSum = 0, rssSum = 0, peakSum = 0;
    for (auto _ : state) {
        double idle = 0;
        {
            Child child({page});
            shownSum += child.waitShown();
            idle = child.waitIdle();
            cpuSum += double(child.cpuTicks()) * tick;
            rssSum += child.statusKiB("VmRSS:");
            peakSum += child.statusKiB("VmHWM:");
            state.PauseTiming();
        }
        state.SetIterationTime(idle / 1000);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["shown_ms"] = shownSum / n;
    state.counters["cpu_ms"] = cpuSum / n;
    state.counters["rss_MiB"] = rssSum / n / 1024;
    state.counters["peak_MiB"] = peakSum / n / 1024;
}
BENCHMARK(OpenPageUntilIdle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same program with no page, idle: what the page adds is the difference.
void EmptyProgramMemory(benchmark::State& state)
{
    double rssSum = 0;
    for (auto _ : state) {
        double idle = 0;
        {
            Child child({});
            child.waitShown();
            idle = child.waitIdle();
            rssSum += child.statusKiB("VmRSS:");
            state.PauseTiming();
        }
        state.SetIterationTime(idle / 1000);
        state.ResumeTiming();
    }
    state.counters["rss_MiB"] = rssSum / double(state.iterations()) / 1024;
}
BENCHMARK(EmptyProgramMemory)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
