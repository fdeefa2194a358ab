// Entity replacement, line ends and replace-all over the 10 MB and 20 MB page, each read
// against a plain copy of the same text; and the cost of one typed key with the accent
// conversion on and off.
#include "BenchDocument.h"
#include "core/AppState.h"
#include "editing/AccentTyping.h"
#include "editing/CharacterEntities.h"
#include "editing/LineEnds.h"
#include "editing/ReplaceText.h"
#include "kit/EditorText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const QString& page(qsizetype megabytes)
{
    static std::map<qsizetype, QString> pages;
    auto it = pages.find(megabytes);
    if (it == pages.end())
        it = pages.emplace(megabytes, BenchDocument(megabytes * 1024 * 1024)).first;
    return it->second;
}

template <typename Convert> void run(benchmark::State& state, Convert convert)
{
    const QString& doc = page(state.range(0));
    for (auto _ : state) {
        QString out = convert(doc);
        benchmark::DoNotOptimize(out.data());
    }
    SetTextBytes(state, doc);
}

void PlainCopyBySize(benchmark::State& state)
{
    RunPlainCopy(state, page(state.range(0)));
}

void EntityAccentedVowels(benchmark::State& state)
{
    run(state, ReplaceAccentedVowels);
}

void EntityAmpersandsAndQuotes(benchmark::State& state)
{
    run(state, ReplaceAmpersandsAndQuotes);
}

void LineEndsDosToUnix(benchmark::State& state)
{
    run(state, DosToUnix);
}

void LineEndsUnixToDos(benchmark::State& state)
{
    const QString unixPage = DosToUnix(page(state.range(0)));
    for (auto _ : state) {
        QString out = UnixToDos(unixPage);
        benchmark::DoNotOptimize(out.data());
    }
    SetTextBytes(state, unixPage);
}

void SostituisciTestoManyMatches(benchmark::State& state)
{
    const ReplaceTextFields fields{QStringLiteral("<B>"), QStringLiteral("<STRONG>")};
    run(state, [&fields](const QString& doc) { return ReplaceEveryOccurrence(doc, fields); });
}

#define SIZES ->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)
BENCHMARK(PlainCopyBySize) SIZES->Arg(50);
BENCHMARK(EntityAccentedVowels) SIZES;
BENCHMARK(EntityAmpersandsAndQuotes) SIZES;
BENCHMARK(LineEndsDosToUnix) SIZES;
BENCHMARK(LineEndsUnixToDos) SIZES;
BENCHMARK(SostituisciTestoManyMatches) SIZES;
#undef SIZES

// One key typed into the document editor: range(0) is the option, range(1) whether the key
// is a letter the conversion turns into an entity.
void TypeOneKey(benchmark::State& state)
{
    AppState appState;
    appState.settings.options.accentConversion.set(state.range(0) != 0);
    EditorText editor;
    editor.addBehaviour(std::make_unique<AccentTyping>(appState, &editor));
    const bool accented = state.range(1) != 0;
    const QString text = accented ? QString(QChar(0xE8)) : QStringLiteral("e");
    const int key = accented ? Qt::Key_Egrave : Qt::Key_E;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&editor, &press);
    }
}
BENCHMARK(TypeOneKey)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
