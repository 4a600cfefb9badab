/*
 * Times single frames of the app's animations, each function on a diary of its own. A function
 * first sets something moving, untimed, and then samples one frame after another. `timeFrames`
 * does the sampling wherever a movement ends by itself; the dragged label has its own loop,
 * because there each frame needs a new pointer position.
 */
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyScene/StatPanel/Counting.h"
#include "MyWidget/Popup/B_Btn.h"
#include "Platform/Core/Dates.h"
#include "support/Diary.h"
#include "support/Figure.h"

#include <random>

using namespace MyClass;
using namespace Platform;

namespace Bench {
namespace {

constexpr double FrameTarget = 8;
constexpr QDate Day = Diary::Today;

// The first paint stays untimed and the app must then be in motion, so a movement that never
// started fails instead of yielding cheap frames. Sampling ends when nothing listens for frames
// any more, or at the cap: 60 frames of 17 ms cover about one second.
void timeFrames(Diary& app, Samples& samples, int atMost) {
    app.paint();
    require(!app.isIdle(), "something moves");
    for (int i = 0; i < atMost && app.stage().hasListener(Events::Frame); ++i)
        samples.time([&] { app.nextFrame(); });
}

void dragLabel(Samples& samples) {
    Diary app;
    app.dragLabel(0, Diary::dayCentre(Day));
    app.paint();
    for (int i = 0; i < 300; ++i) {
        samples.time([&] {
            // The two sines differ in pace, so the label sweeps an area, x from 60 to 660 and y
            // from 450 to 950, and not a single line.
            app.move({360 + 300 * std::sin(i * 0.05), 700 + 250 * std::sin(i * 0.08)});
            app.nextFrame();
        });
    }
}

void openPopUp(Samples& samples) {
    Diary app;
    for (int i = 0; i < 5; ++i) {
        app.dropLabel(i, Day.addDays(i));
        timeFrames(app, samples, 60);
        app.tapPopup("OK");
    }
}

void slideEditor(Samples& samples) {
    Diary app;
    for (int i = 0; i < 3; ++i) {
        app.dropLabel(i, Day.addDays(i));
        // Gives the pop-up a second to open, so that its frames do not mix with the editor's.
        app.advance(1000);
        for (const auto* button : Testing::findAll<MyWidget::Popup::B_Btn>(app.stage())) {
            if (button->name() == "+ MEMO")
                app.tap(*button);
        }
        timeFrames(app, samples, 60);
        app.tapHeader(0);
        timeFrames(app, samples, 60);
    }
}

/// `push` sets the list going again before it has come to rest.
auto moveMemoList(void (*push)(Diary& app, bool forward)) {
    return [push](Samples& samples) {
        Diary app(FiftyThousand);
        app.tapDay(Day);
        // Twenty pushes in alternating directions, with up to 20 frames each, give at most 400
        // samples.
        for (int i = 0; i < 20; ++i) {
            push(app, i % 2 == 0);
            timeFrames(app, samples, 20);
        }
    };
}

void fling(Diary& app, bool forward) {
    const QPointF low(360, 1000);
    const QPointF high(360, 500);
    app.drag(forward ? low : high, forward ? high : low);
}

void moveCursor(Diary& app, bool forward) {
    app.key(forward ? KeyCode::Down : KeyCode::Up);
}

/// These make the lines of the last 90 days jagged, and costly to draw.
void addBursts(MySqlite::Edit& edit) {
    std::mt19937 random(1);
    for (int i = 0; i < 6 * 91; ++i) {
        // The division truncates towards zero: `i` from 0 to 5 gives `Day` itself, 6 to 11 the day
        // before, and 545 the 90th day before. Each day meets all six labels once, with 0 to 8
        // items apiece.
        const QDateTime date = localTime(Day.addDays(-i / 6));
        for (auto count = random() % 9; count > 0; --count)
            edit.insert({.Label = i % 6, .Date = date, .Now = date});
    }
}

auto raiseChart(int period, bool totals) {
    return [=](Samples& samples) {
        Diary app(FiftyThousand);
        app.run([] { App::sqlite->transaction(addBursts); });
        for (int i = 0; i < 2; ++i) {
            // Both settings are written before the key opens the scene, so that the chart is built
            // with them.
            Diary::setSetting(Setting::PeriodIdx, QString::number(period));
            Diary::setSetting(Setting::IsAccumulate, totals ? "T" : "F");
            app.key('G');
            app.nextFrame();
            timeFrames(app, samples, 200);
            app.goBack();
        }
    };
}

} // namespace

void addFrameFigures() {
    measure({"Frame: a label dragged", FrameTarget}, dragLabel);
    measure({"Frame: the pop-up opening", FrameTarget}, openPopUp);
    measure({"Frame: the memo editor sliding in and out", FrameTarget}, slideEditor);
    measure({"Frame: 420 memo cards flung", FrameTarget}, moveMemoList(fling));
    measure({"Frame: 420 memo cards following the cursor", FrameTarget}, moveMemoList(moveCursor));
    for (const int period : {2, 6}) {
        const QString name =
            "Frame: the chart rising, " + QString(MyScene::StatPanel::Periods.at(period).text);
        measure({name, FrameTarget}, raiseChart(period, false));
        measure({name + ", running totals", FrameTarget}, raiseChart(period, true));
    }
}

} // namespace Bench
