// Engine and store speed: conversions per second without the store, the latency of one
// store read, and one full conversion that reads the rounding preference as the window
// does at every keystroke. The store lives in a temporary folder.

#include "convert/ConversionEngine.h"
#include "prefs/Preferences.h"
#include "stored/StoredRounding.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace uc;

namespace {

// Gives the store a user's six preferences, so a timed read finds its key among typical neighbours
// instead of in an empty store.
void StoreSixValues() {
    prefs::WritePreference(prefs::kTopMost, QStringLiteral("0"));
    prefs::WritePreference(prefs::kSavePositionOnScreen, QStringLiteral("1"));
    prefs::WritePreference(prefs::kRunManyCopies, QStringLiteral("1"));
    prefs::WritePreference(prefs::kRoundResult, QStringLiteral("1"));
    prefs::WritePreference(prefs::kMainLeft, QStringLiteral("4530"));
    prefs::WritePreference(prefs::kMainTop, QStringLiteral("2880"));
}

// Times Convert with a FixedRounding in place of the stored preference, so no store read is
// counted. Items processed turns the loop into conversions per second.
void EngineConversion(benchmark::State& state) {
    convert::ConversionEngine engine;
    const convert::FixedRounding round(true);
    const QString quantity = QStringLiteral("1,5");
    for (auto _ : state) {
        convert::ConversionOutcome outcome =
            engine.Convert(u"mtLenght", u"Верста [русская]", u"Дюйм", quantity, round, u',');
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EngineConversion);

void ReadTextValue(benchmark::State& state) {
    StoreSixValues();
    for (auto _ : state) {
        std::optional<QString> value = prefs::ReadPreference(prefs::kRoundResult);
        benchmark::DoNotOptimize(value);
    }
}
// Only the aggregates of five repetitions are reported, because a single read is short and noisy.
BENCHMARK(ReadTextValue)->Repetitions(5)->ReportAggregatesOnly(true);

void FullConversion(benchmark::State& state) {
    StoreSixValues();
    convert::ConversionEngine engine;
    // This is the same call as EngineConversion, but with the rounding taken from the store. The
    // gap between the two results is the cost of that read.
    const stored::StoredRounding rounding;
    const QString quantity = QStringLiteral("1,5");
    for (auto _ : state) {
        convert::ConversionOutcome outcome =
            engine.Convert(u"mtLenght", u"Верста [русская]", u"Дюйм", quantity, rounding, u',');
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(FullConversion)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // The folder and all its contents are removed when main returns.
    QTemporaryDir config;
    // Set before any benchmark runs, so every preference they write or read lives in the temporary
    // folder and never in the user's own store.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
