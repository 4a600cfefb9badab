#include "support/app/InkApp.h"

#include <benchmark/benchmark.h>

#include <cmath>

using MyDataClass::InkStroke;
using Testing::InkApp;

namespace {

constexpr int SamplesPerStroke = 40;

/// A word's worth of loops, about 200 pad pixels long, in one of 84 places of the pad.
QPointF handwriting(int stroke, int sample) {
    const double phase = sample * 0.55 + stroke;
    return {40 + stroke % 7 * 70 + sample * 5 + 14 * std::cos(phase),
            60 + stroke % 12 * 54 + 30 * std::sin(phase)};
}

InkApp::Strokes dayOf(int count) {
    InkApp::Strokes strokes;
    for (int stroke = 0; stroke < count; ++stroke) {
        InkStroke ink{{0, 12, stroke % 4 * 5, 12}, {}};
        for (int sample = 0; sample < SamplesPerStroke; ++sample) {
            const QPoint point = handwriting(stroke, sample).toPoint();
            ink.points.push_back({point.x(), point.y(), 12 * sample});
        }
        strokes.push_back(ink);
    }
    return strokes;
}

void openDayOf(InkApp& app, int strokes) {
    app.store(InkApp::Today, dayOf(strokes));
    app.open();
    app.paint();
}

void writeWord(InkApp& app, int stroke) {
    app.press(InkApp::onPad(handwriting(stroke, 0)));
    for (int sample = 1; sample < SamplesPerStroke; ++sample) {
        app.advance(12);
        app.move(InkApp::onPad(handwriting(stroke, sample)));
    }
    app.paint();
}

/// From a pointer sample to its pixels, within one stroke that grows to thousands of samples.
void InkSample(benchmark::State& state) {
    InkApp app;
    openDayOf(app, static_cast<int>(state.range(0)));
    const QPointF origin = InkApp::onPad({});
    const auto pointAt = [origin](int sample) {
        return origin + QPointF(360 + 300 * std::sin(sample * 0.013), 360 + 300 * std::sin(sample * 0.031));
    };
    int sample = 0;
    app.press(pointAt(sample));
    for ([[maybe_unused]] auto round : state) {
        app.move(pointAt(++sample));
        app.paint();
    }
    state.counters["target_ms"] = 2;
}
BENCHMARK(InkSample)->ArgName("strokes")->Arg(0)->Arg(500)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// From lifting the pen to the textured stroke on the pad and in the month.
void InkPenLift(benchmark::State& state) {
    InkApp app;
    openDayOf(app, static_cast<int>(state.range(0)));
    int stroke = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        writeWord(app, ++stroke);
        const QPointF last = InkApp::onPad(handwriting(stroke, SamplesPerStroke - 1));
        state.ResumeTiming();
        app.release(last);
        app.paint();
    }
    state.counters["target_ms"] = 16;
}
BENCHMARK(InkPenLift)->ArgName("strokes")->Arg(0)->Arg(500)->Iterations(40)->Unit(benchmark::kMillisecond);

/// From the tap on the main page to the scene on screen, with no stroke built before.
void InkOpenDay(benchmark::State& state) {
    InkApp app;
    app.store(InkApp::Today, dayOf(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto round : state) {
        app.open();
        app.paint();
        state.PauseTiming();
        app.key(Platform::KeyCode::Back);
        app.paint();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 100;
}
BENCHMARK(InkOpenDay)->ArgName("strokes")->Arg(200)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
