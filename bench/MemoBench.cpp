#include "CONST/Identifiers.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Core/Dates.h"
#include "support/app/TestApp.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace MyClass;
using namespace Platform;
using Testing::TestApp;

namespace {

constexpr int AllItems = 50000;
constexpr int Cards = 400;
constexpr int FrameMilliseconds = 17;
constexpr int FramesPerPush = 20;

/// Fourteen years of items, of which `Cards` lie in the month shown, all of those with memos.
class Diary : public TestApp {
public:
    Diary() {
        run([] {
            App::sqlite->transaction(fill);
            App::mainPage->RedrawLabels();
        });
        paint();
    }

    void openMemos() {
        tapDay({2026, 3, 18});
        paint();
    }

private:
    static void fill(MySqlite::Edit& edit) {
        const QDate shown(2026, 3, 1);
        const QDate first(2014, 1, 1);
        const qint64 otherDays = first.daysTo({2028, 1, 1}) - MyDataClass::GridCells;
        for (int i = 0; i < AllItems; ++i) {
            QDate day = i < Cards ? shown.addDays(i % MyDataClass::GridCells) : first.addDays(i % otherDays);
            if (i >= Cards && day >= shown)
                day = day.addDays(MyDataClass::GridCells);

            MyDataClass::MyData item;
            item.Layer = i % 3;
            item.Label = item.Layer == 0 ? i / 3 % 6 : item.Layer * MyDataClass::ItemLabel::Text;
            item.Text = item.Layer == MyDataClass::ItemLayer::Emoji ? "🎂" : "Dentist";
            item.Date = item.Now = localTime(day);
            item.X = 0.5;
            item.Y = 0.2 + 0.15 * (i % 5);
            const int id = edit.insert2(item);
            if (i < Cards)
                edit.updateMemo(id, QString("Lunch %1 with Ann 🍜, then the long way home by the river.\n"
                                            "Remember the tickets 🎫 and call the garage.")
                                        .arg(i));
        }
    }
};

/// From the tap on a day to the scene's first picture.
void MemoSceneOpens(benchmark::State& state) {
    Diary app;
    for ([[maybe_unused]] auto pass : state) {
        app.openMemos();
        state.PauseTiming();
        if (TestApp::scene() != CONST::SCENE::MEMO)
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
    app.openMemos();
    bool forward = false;
    int frames = 0;
    double worst = 0;
    QElapsedTimer frame;
    for ([[maybe_unused]] auto pass : state) {
        if (frames++ % FramesPerPush == 0) {
            state.PauseTiming();
            push(app, forward = !forward);
            app.paint();
            state.ResumeTiming();
        }
        frame.start();
        app.advance(FrameMilliseconds);
        app.paint();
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
