/*
 * Times style-sheet edits on the 10 MB page: writing a style block over one already in the head,
 * and removing link underlining both from a page stripped of its title and from the plain page.
 * document() builds the styled page once and shares it with its plain-copy floor and with the byte
 * count of the style-block run, so that run's throughput reads against PlainCopyStyledPage.
 */
#include "BenchDocument.h"
#include "core/TextOps.h"
#include "style/StyleSheetMarkup.h"

#include <benchmark/benchmark.h>

namespace {

// A 10 MB page that already has a style block in its head.
const QString& document()
{
    // Built on the first call and kept for the rest of the run, so the replacement is never timed.
    static const QString doc = [] {
        const QString& base = BenchDocument10MB();
        // The block ends with </HEAD> again, so the head still closes after the style block put in
        // its place.
        const QString old = QStringLiteral("<STYLE>\r\n<!--\r\n  P {\r\n      color:red;\r\n  }\r\n"
                                           "//-->\r\n</STYLE>\r\n</HEAD>");
        return ReplaceAll(QStringLiteral("</HEAD>"), base, old);
    }();
    return doc;
}

// Counts the styled page's bytes, the same text PlainCopyStyledPage copies.
void setBytes(benchmark::State& state)
{
    SetTextBytes(state, document());
}

void PlainCopyStyledPage(benchmark::State& state)
{
    RunPlainCopy(state, document());
}
BENCHMARK(PlainCopyStyledPage)->Unit(benchmark::kMillisecond);

void WriteStyleBlockReplacingOld(benchmark::State& state)
{
    const QString& doc = document();
    const QStringList rules{StyleRule({{QStringLiteral("Arial"), QStringLiteral("Verdana")},
                                       {QStringLiteral("H1"), QStringLiteral("P")},
                                       QStringLiteral("12")})};
    for (auto _ : state) {
        std::optional<QString> out = WriteStyleBlock(doc, rules);
        benchmark::DoNotOptimize(out->data());
    }
    setBytes(state);
}
BENCHMARK(WriteStyleBlockReplacingOld)->Unit(benchmark::kMillisecond);

// A page without a title: both searches run to the end and nothing is copied.
void RemoveLinkUnderlineNoTitle(benchmark::State& state)
{
    // Static, so the title-less page is made once however many times the benchmark runs.
    static const QString doc = ReplaceAll(QStringLiteral("</TITLE>"), BenchDocument10MB(),
                                          QString());
    const QString block = UnderlineBlock();
    for (auto _ : state) {
        UnderlineResult out = RemoveLinkUnderline(doc, block);
        benchmark::DoNotOptimize(out.text.data());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(RemoveLinkUnderlineNoTitle)->Unit(benchmark::kMillisecond);

void RemoveLinkUnderlineInserted(benchmark::State& state)
{
    const QString& doc = BenchDocument10MB();
    const QString block = UnderlineBlock();
    for (auto _ : state) {
        UnderlineResult out = RemoveLinkUnderline(doc, block);
        benchmark::DoNotOptimize(out.text.data());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(RemoveLinkUnderlineInserted)->Unit(benchmark::kMillisecond);

}  // namespace
