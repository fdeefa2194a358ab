#include "BenchDocument.h"
#include "elements/TableMarkup.h"

#include <benchmark/benchmark.h>

namespace {

// The largest table the dialog builds: 99 rows of 99 cells, every option that adds text on.
TableFields largestTable()
{
    TableFields f;
    f.rows = QStringLiteral("99");
    f.columns = QStringLiteral("99");
    f.hAlign = TableHAlign::Center;
    f.vAlign = TableVAlign::Top;
    f.cellWidthOn = true;
    f.cellWidth = QStringLiteral("100");
    f.captionOn = true;
    f.caption = QStringLiteral("Listino");
    f.bordersOn = true;
    f.border = QStringLiteral("1");
    f.widthOn = true;
    f.width = QStringLiteral("80");
    return f;
}

void PlainCopyLargestTable(benchmark::State& state)
{
    RunPlainCopy(state, TableText(largestTable()));
}
BENCHMARK(PlainCopyLargestTable)->Unit(benchmark::kMicrosecond);

// One row built and repeated: read against a plain copy of the same text.
void TableTextLargest(benchmark::State& state)
{
    const TableFields fields = largestTable();
    for (auto _ : state) {
        QString text = TableText(fields);
        benchmark::DoNotOptimize(text.data());
    }
    SetTextBytes(state, TableText(fields));
}
BENCHMARK(TableTextLargest)->Unit(benchmark::kMicrosecond);

}  // namespace
