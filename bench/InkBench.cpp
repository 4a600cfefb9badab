#include "support/Diary.h"
#include "support/Figure.h"

#include <cmath>

namespace Bench {
namespace {

struct DayOpen : Diary {
    explicit DayOpen(int strokes) {
        store(Today, handwritten(strokes));
        open();
        paint();
    }
};

/// From a pointer sample to its pixels, within one stroke that grows to thousands of samples.
void drawLongStroke(int strokes, Samples& samples) {
    DayOpen app(strokes);
    const QPointF origin = Diary::onPad({});
    const auto pointAt = [origin](int sample) {
        return origin + QPointF(360 + 300 * std::sin(sample * 0.013), 360 + 300 * std::sin(sample * 0.031));
    };
    app.press(pointAt(0));
    app.paint();
    for (int sample = 1; sample < 3000; ++sample) {
        samples.time([&] {
            app.move(pointAt(sample));
            app.paint();
        });
    }
}

/// From lifting the pen to the textured stroke on the pad and in the month.
void liftPen(int strokes, Samples& samples) {
    DayOpen app(strokes);
    for (int stroke = 1; stroke <= 40; ++stroke) {
        app.press(Diary::onPad(handwriting(stroke, 0)));
        for (int point = 1; point < PointsPerStroke; ++point) {
            app.advance(12);
            app.move(Diary::onPad(handwriting(stroke, point)));
        }
        app.paint();
        samples.time([&] {
            app.release(app.stage().pointerPosition());
            app.paint();
        });
    }
}

/// From the tap on the main page to the scene on screen, with no stroke built before.
void openFullDay(Samples& samples) {
    Diary app;
    app.store(Diary::Today, handwritten(200));
    for (int i = 0; i < 10; ++i) {
        samples.time([&] {
            app.open();
            app.paint();
        });
        app.goBack();
    }
}

} // namespace

void addInkFigures() {
    for (const int strokes : {0, 500}) {
        const QString day = QString(", on a day of %1 strokes").arg(strokes);
        measure({"Ink: a pointer sample" + day, 2},
                [=](Samples& samples) { drawLongStroke(strokes, samples); });
        measure({"Ink: lifting the pen" + day, 16}, [=](Samples& samples) { liftPen(strokes, samples); });
    }
    measure({"Ink: opening a day of 200 strokes", 100}, openFullDay);
}

} // namespace Bench
