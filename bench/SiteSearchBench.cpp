// Find in a site of 20,000 pages of 10 KB: the time to the first result and to the end, read
// against reading the same files plainly.
#include "core/DocumentCodec.h"
#include "sitesearch/SiteFiles.h"
#include "sitesearch/SiteSearch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Folders = 200;
constexpr int PagesPerFolder = 100;
constexpr int PageBytes = 10 * 1024;

// The site, made on first use: one page in 50 names the word searched for.
struct Site {
    QTemporaryDir dir;
    QStringList files;

    Site()
    {
        QString filler;
        while (filler.size() < PageBytes)
            filler += QStringLiteral("<p>Il caffè della piazza, aperto dalle 7 alle 20.</p>\r\n");
        for (int f = 0; f < Folders; ++f) {
            const QString folder = dir.filePath(
                QStringLiteral("cartella%1").arg(f, 3, 10, QChar(u'0')));
            QDir().mkpath(folder);
            for (int p = 0; p < PagesPerFolder; ++p) {
                QString page = filler.left(PageBytes);
                if ((f * PagesPerFolder + p) % 50 == 7)
                    page.replace(PageBytes / 2, 6, QStringLiteral("Zenfo "));
                const QString path = folder + QStringLiteral("/pagina%1.htm").arg(p);
                QFile file(path);
                if (file.open(QIODevice::WriteOnly))
                    file.write(EncodeDocument(page, {}));
                files.append(path);
            }
        }
    }
};

Site& site()
{
    static const std::unique_ptr<Site> s = std::make_unique<Site>();
    return *s;
}

// The floor: every page read whole, nothing else.
void SiteReadPlain(benchmark::State& state)
{
    Site& s = site();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& path : s.files) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(SiteReadPlain)->Unit(benchmark::kMillisecond);

// Listing, reading, decoding and matching every page; the first file found is timed too.
void SiteFind(benchmark::State& state)
{
    Site& s = site();
    SiteQuery query;
    query.folder = s.dir.path();
    query.filePatterns = QString::fromLatin1(DefaultFilePatterns);
    query.pattern = QStringLiteral("zenfo");
    query.options.regex = state.range(0) != 0;
    if (query.options.regex)
        query.pattern = QStringLiteral("zen\\w+");
    const std::atomic_bool cancel{false};
    double firstMs = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 first = -1;
        SiteSearchSink sink;
        sink.found = [&](FileMatches&&) {
            if (first < 0)
                first = clock.nsecsElapsed();
        };
        found = SearchSite(query, cancel, sink).filesMatched;
        firstMs += double(first) / 1e6;
    }
    state.counters["first_ms"] = firstMs / double(state.iterations());
    state.counters["files_found"] = double(found);
}
BENCHMARK(SiteFind)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
