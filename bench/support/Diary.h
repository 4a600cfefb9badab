#pragma once

#include "support/app/InkApp.h"

namespace Bench {

/// What a diary holds. Colour labels, texts and emoji take turns, and all of March 2026's have memos.
struct Contents {
    int firstYear = 2018;
    int lastYear = 2027;
    int itemsADay = 3;
    /// Every so many days have ink.
    int inkEvery = 3;
    int strokesADay = 20;
};

/// 3 items a day, and 20 strokes on ten days of each month.
inline constexpr Contents TenYears;
inline constexpr Contents Nothing{.itemsADay = 0, .strokesADay = 0};
inline constexpr Contents Crowded{.firstYear = 2025, .itemsADay = 10, .inkEvery = 1, .strokesADay = 50};
/// 51,000 items over fourteen years, 420 of them in the month shown.
inline constexpr Contents FiftyThousand{.firstYear = 2014, .itemsADay = 10};

/// The app, started on a diary that an earlier run has left, with March 2026 on the screen.
class Diary : public Testing::InkApp {
public:
    explicit Diary(const Contents& contents = TenYears, Testing::DeviceOptions options = {});

    /// Moves the clock by one frame and paints it.
    void nextFrame();
    void goBack();
};

inline constexpr int PointsPerStroke = 40;
/// A word's worth of loops, about 200 pad pixels long, in one of 84 places of the pad.
QPointF handwriting(int stroke, int point);
Testing::InkApp::Strokes handwritten(int strokes);

} // namespace Bench
