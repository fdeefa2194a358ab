#include "BenchDocument.h"
#include "sites/PriceListPages.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

// A price list in the list notation, `count` rows of the kind a shop writes.
const QString& priceList(int count)
{
    static std::map<int, QString> lists;
    QString& list = lists[count];
    if (list.isEmpty()) {
        const QString rows[] = {
            QStringLiteral("@ok@Stampante laser 600 dpi, 6 pagine al minuto, cavo parallelo|L. "
                           "450.000@info@\r\n"),
            QStringLiteral("@tele@Monitor 17 pollici a colori, 0,26 mm, schermo piatto|L. "
                           "620.000@noinfo@\r\n"),
            QStringLiteral(
                "@new@Modem esterno 56k con fax e segreteria telefonica|L. 189.000@info@\r\n"),
            QStringLiteral(
                "@no@Scanner piano A4 a 36 bit, 600x1200 dpi, porta SCSI|L. 280.000@noinfo@\r\n")};
        for (int i = 0; i < count; ++i)
            list += rows[i % 4];
    }
    return list;
}

const PriceIcons Icons{QStringLiteral("../images/tele.gif"), QStringLiteral("../images/ok.gif"),
                       QStringLiteral("../images/no.gif"), QStringLiteral("../images/info.gif"),
                       QStringLiteral("../images/new.gif")};

void PriceListPlainCopy(benchmark::State& state)
{
    RunPlainCopy(state, priceList(int(state.range(0))));
}
BENCHMARK(PriceListPlainCopy)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void PriceListRows(benchmark::State& state)
{
    const QString& list = priceList(int(state.range(0)));
    for (auto _ : state) {
        QString rows = ConvertPriceRows(list, Icons);
        benchmark::DoNotOptimize(rows.data());
    }
    SetTextBytes(state, list);
}
BENCHMARK(PriceListRows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The rows already converted, copied once: the floor for writing a text of the output's size.
// The rows come out about four times as long as the list, so at 100,000 rows the output lands
// in fresh pages and this floor, not the list's copy, is the one to read the conversion against.
void PriceListOutputCopy(benchmark::State& state)
{
    const QString rows = ConvertPriceRows(priceList(int(state.range(0))), Icons);
    RunPlainCopy(state, rows);
}
BENCHMARK(PriceListOutputCopy)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
