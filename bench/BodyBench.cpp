#include "BenchDocument.h"
#include "style/BodyMarkup.h"

#include <benchmark/benchmark.h>

namespace {

const QString& document()
{
    return BenchDocument10MB();
}

// The page body dialog on a 10 MB page: read the colours, then rewrite the whole document.
void BodyRewriteWhole(benchmark::State& state)
{
    const QString& doc = document();
    BodyFields fields;
    fields.write = {true, true, true, true};
    for (int i = 0; i < BodyColor::Count; ++i)
        fields.colorText[i] = DefaultBodyColor(i).text;
    const QString tag = BodyTag(fields);
    for (auto _ : state) {
        const auto colors = ReadBodyColors(doc);
        benchmark::DoNotOptimize(colors[0].value.text.data());
        const ::BodyRewrite out = RewriteBody(doc, tag);
        benchmark::DoNotOptimize(out.document.data());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(BodyRewriteWhole)->Unit(benchmark::kMillisecond);

// A page whose BODY tag is repeated on every paragraph: many removals in one pass.
void BodyRewriteManyTags(benchmark::State& state)
{
    QString doc = document();
    doc.replace(QStringLiteral("<P>"), QStringLiteral("<BODY><P>"));
    const QString tag = BodyTag(BodyFields{});
    for (auto _ : state) {
        const ::BodyRewrite out = RewriteBody(doc, tag);
        benchmark::DoNotOptimize(out.document.data());
    }
    SetTextBytes(state, doc);
}
BENCHMARK(BodyRewriteManyTags)->Unit(benchmark::kMillisecond);

}  // namespace
