#include "Diary.h"
#include "MyScene/StatPanel/C_LineChart.h"
#include "MyScene/StatPanel/Counting.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace MyClass;
using namespace MyScene::StatPanel;
using namespace Testing;

namespace {

/// The diary's items are spread evenly. These make the lines of the last 90 days jagged, and costly to draw.
void addBursts(TestApp& app) {
    App::sqlite->transaction([](MySqlite::Edit& edit) {
        std::mt19937 random(1);
        for (int i = 0; i < 6 * 91; ++i) {
            const QDateTime date = Platform::localTime(Platform::now().date().addDays(-i / 6));
            for (auto count = random() % 9; count > 0; --count)
                edit.insert({.Label = i % 6, .Date = date, .Now = date});
        }
    });
    app.settle();
}

void choosePeriod(benchmark::State& state) {
    TestApp::setSetting(Setting::PeriodIdx, QString::number(state.range(0)));
    state.SetLabel(Periods.at(state.range(0)).text.data());
}

/// From the key on the main page to the first frame of the rise on the screen.
void StatOpen(benchmark::State& state) {
    Bench::Diary app;
    choosePeriod(state);
    for ([[maybe_unused]] auto iteration : state) {
        app.key('G');
        app.advance(17);
        app.paint();

        state.PauseTiming();
        if (!findShown<C_LineChart>()->chart().collection().HasFrame())
            state.SkipWithError("the chart shows nothing");
        app.key(Platform::KeyCode::Backspace);
        app.paint();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 100;
}

/// The mean frame of whole rises, with running totals or the more jagged counts per period.
void StatRiseFrame(benchmark::State& state) {
    Bench::Diary app;
    addBursts(app);
    choosePeriod(state);
    TestApp::setSetting(Setting::IsAccumulate, state.range(1) != 0 ? "T" : "F");
    app.key('G');
    app.paint();
    C_LineChart& chart = *findShown<C_LineChart>();
    for ([[maybe_unused]] auto iteration : state) {
        chart.UpdateLines();
        app.paint();
    }
    state.counters["target_ms"] = 8;
}

} // namespace

BENCHMARK(StatOpen)->ArgName("period")->DenseRange(0, 8)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StatRiseFrame)
    ->ArgNames({"period", "totals"})
    ->ArgsProduct({{2, 6}, {0, 1}})
    ->Iterations(2LL * LIB::GRAPH::DataCollectionForMotion::Duration)
    ->Unit(benchmark::kMillisecond);
