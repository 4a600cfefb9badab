/*
 * Measures the memo scene with Google Benchmark: how long it takes to open, and how long each
 * frame of its moving list takes. Both list benchmarks share `scrollList` and differ only in the
 * push they hand it. Setting up, checking and pushing happen while the timer is paused or before
 * the loop, so that the reported time covers only the step in question.
 */
#include "CONST/Identifiers.h"
#include "Diary.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace Platform;
using Bench::Diary;

namespace {

constexpr int FrameMilliseconds = 17;
constexpr int FramesPerPush = 20;

void openMemos(Diary& app) {
    app.tapDay({2026, 3, 18});
    app.paint();
}

/// From the tap on a day to the scene's first picture.
void MemoSceneOpens(benchmark::State& state) {
    Diary app;
    for ([[maybe_unused]] auto pass : state) {
        openMemos(app);
        // Checking the scene and going back to the month are not part of opening it, but every
        // pass needs them to start from the main page.
        state.PauseTiming();
        if (Diary::scene() != CONST::SCENE::MEMO)
            state.SkipWithError("The memo scene did not open");
        app.key(KeyCode::Back);
        app.paint();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 100;
}
BENCHMARK(MemoSceneOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

/// One painted frame of a moving list. `push` sets it going again before it has come to rest.
void scrollList(benchmark::State& state, void (*push)(Diary& app, bool forward)) {
    Diary app;
    openMemos(app);
    bool forward = false;
    int frames = 0;
    double worst = 0;
    QElapsedTimer frame;
    for ([[maybe_unused]] auto pass : state) {
        // Pushes before frames 0, 20, 40 and so on; 400 iterations make 20 pushes. `forward`
        // starts false and is flipped first, so the first push goes forward.
        if (frames++ % FramesPerPush == 0) {
            state.PauseTiming();
            push(app, forward = !forward);
            app.paint();
            state.ResumeTiming();
        }
        frame.start();
        app.advance(FrameMilliseconds);
        app.paint();
        // The benchmark's own figure is a mean, which would hide a single slow frame, so the
        // longest is kept as well, converted from nanoseconds to milliseconds.
        worst = std::max(worst, static_cast<double>(frame.nsecsElapsed()) / 1e6);
    }
    state.counters["worst_ms"] = worst;
    state.counters["target_ms"] = 8;
}

void MemoListFling(benchmark::State& state) {
    scrollList(state, [](Diary& app, bool forward) {
        const QPointF low(360, 1000);
        const QPointF high(360, 500);
        app.drag(forward ? low : high, forward ? high : low);
    });
}
BENCHMARK(MemoListFling)->Unit(benchmark::kMillisecond)->Iterations(400);

void MemoListFollowsTheCursor(benchmark::State& state) {
    scrollList(state, [](Diary& app, bool forward) { app.key(forward ? KeyCode::Down : KeyCode::Up); });
}
BENCHMARK(MemoListFollowsTheCursor)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace
