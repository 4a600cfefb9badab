#include "support/Diary.h"
#include "support/app/StampApp.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using Bench::Diary;
using Testing::StampApp;

namespace {

void fillTheEmojiList() {
    QStringList stamps;
    for (char32_t face = U'😀'; stamps.size() < MyRes::MaxStamps; ++face)
        stamps << u'0' + QString::fromUcs4(&face, 1);
    MyRes::WriteStamps(MyRes::StampList::Emoji, stamps);
}

/// From the key to the scene's first picture, with a full list.
void EmojiSceneOpens(benchmark::State& state) {
    Diary app;
    fillTheEmojiList();
    for ([[maybe_unused]] auto pass : state) {
        app.key(StampApp::Emoji);
        app.paint();
        state.PauseTiming();
        if (Diary::scene() != CONST::SCENE::EMOJI)
            state.SkipWithError("The emoji scene did not open");
        app.key(KeyCode::Back);
        app.paint();
        state.ResumeTiming();
    }
}
BENCHMARK(EmojiSceneOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

/// One painted move of a held stamp, to and fro over the days.
void StampFollowsTheFinger(benchmark::State& state) {
    Diary app;
    app.key(StampApp::Emoji);
    app.press(StampApp::stamp(0));
    int step = 0;
    for ([[maybe_unused]] auto pass : state) {
        app.move({60.0 + 12 * std::abs(step++ % 100 - 50), 230});
        app.paint();
    }
}
BENCHMARK(StampFollowsTheFinger)->Unit(benchmark::kMillisecond)->Iterations(400);

/// From letting a label go to the picture that shows it stored.
void LabelIsDropped(benchmark::State& state) {
    Diary app;
    app.key(StampApp::Text);
    const QPointF finger(360, 230);
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        app.press(StampApp::stamp(0));
        app.move(finger);
        app.paint();
        state.ResumeTiming();
        app.release(finger);
        app.paint();
        state.PauseTiming();
        app.tapPopup("CANCEL");
        state.ResumeTiming();
    }
}
BENCHMARK(LabelIsDropped)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
