/*
 * Measures the year scene with Google Benchmark: opening it from the month, and stepping back
 * through the years. Both benchmarks use `expectTwelveMonths` to mark a run as failed if the grid
 * is missing or incomplete, so that a scene that shows nothing cannot pass as a fast one.
 */
#include "Diary.h"
#include "MyScene/YearPanel/View.h"

#include <benchmark/benchmark.h>

using namespace MyScene::YearPanel;
using Testing::findShown;

namespace {

void expectTwelveMonths(benchmark::State& state) {
    const auto* grid = findShown<C_Cals>();
    if (!grid || grid->numChildren() != 12)
        state.SkipWithError("The twelve months are not shown");
}

/// From the key to the scene's first picture.
void YearOverviewOpens(benchmark::State& state) {
    Bench::Diary app;
    for ([[maybe_unused]] auto pass : state) {
        app.key('Y');
        app.paint();
        // The check has to come before the Back key, while the grid is still shown.
        state.PauseTiming();
        expectTwelveMonths(state);
        app.key(Platform::KeyCode::Back);
        app.paint();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 100;
}
BENCHMARK(YearOverviewOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

/// From 2026 down to 2014, so that the steps have holiday tables to read.
void YearOverviewSteps(benchmark::State& state) {
    Bench::Diary app;
    app.key('Y');
    app.paint();
    const auto& earlier = *findShown<View>()->childByName(L::PrevButton);
    for ([[maybe_unused]] auto pass : state) {
        app.tap(earlier);
        app.paint();
    }
    // Checked once, after the last step, which keeps the lookup out of the timed loop.
    expectTwelveMonths(state);
    state.counters["target_ms"] = 100;
}
// The count sets the range of years: 12 steps from 2026 end in 2014, the first year with items.
BENCHMARK(YearOverviewSteps)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
