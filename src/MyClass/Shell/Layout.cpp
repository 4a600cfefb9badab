/*
 * Turns the stage size into a cell size and an orientation. `CalcScale` works out both and records
 * them in `LastResult`, from which the getters read. `Measure` copies them into `App`, so a direct
 * call of `CalcScale` changes the getters' answers but not what the pages use.
 */
#include "MyClass/Shell/Layout.h"

#include "CONST/Identifiers.h"
#include "MyClass/Shell/App.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"

#include <array>

namespace MyClass {

using namespace CONST;

namespace {

/// The smallest stage that holds a cell size.
struct Fit {
    int cell;
    int longSide;
    int shortSide;
};
constexpr int SmallestCell = 64;
// Must stay in ascending order, because `CalcScale` lets the last match win.
constexpr std::array<Fit, 6> Fits{{{72, 882, 540},
                                   {96, 1146, 720},
                                   {128, 1498, 960},
                                   {144, 1674, 1080},
                                   {192, 2202, 1440},
                                   {256, 2906, 1920}}};

struct LogoBand {
    int highestStage;
    int height;
};
// Ascending, with inclusive limits, as the first match wins: a stage 640 high gets 50, one of 641
// gets 75.
constexpr std::array<LogoBand, 5> LogoBands{{{320, 32}, {640, 50}, {960, 75}, {1280, 100}, {1920, 150}}};
constexpr int TallestLogoBand = 175;

struct LastResult {
    QString scale = "064";
    QString orientation = LAYOUT::PORTRAIT;
};

LastResult& last() {
    return Platform::perRun<LastResult>();
}

} // namespace

Measurement Layout::Measure() {
    auto& stage = Platform::stage();
    App::Scale = CalcScale(stage.stageWidth(), stage.stageHeight());
    App::Orientaion = GetOrientation();
    // Needs the new `App::Scale`, which `CellSize` reads: a cell of 128 gives 64.
    stage.setSwipeDistance(App::CellSize() / 2.0);
    return Current();
}

Measurement Layout::Current() {
    return {App::Scale, App::Orientaion};
}

QString Layout::CalcScale(int width, int height) {
    int cell = SmallestCell;
    for (const Fit& fit : Fits) {
        // Both sides must fit: 1600 × 1000 gives 128, but 1600 × 700 only 72, because 96 needs a
        // short side of 720.
        if (std::max(width, height) >= fit.longSide && std::min(width, height) >= fit.shortSide)
            cell = fit.cell;
    }
    // A square stage counts as portrait.
    last().orientation = width > height ? LAYOUT::LANDSCAPE : LAYOUT::PORTRAIT;
    last().scale = QString::number(cell).rightJustified(3, u'0');
    return last().scale;
}

QString Layout::GetScale() {
    return last().scale;
}

QString Layout::GetOrientation() {
    return last().orientation;
}

int Layout::GetLogoSize() {
    for (const LogoBand& band : LogoBands) {
        if (Platform::stage().stageHeight() <= band.highestStage)
            return band.height;
    }
    return TallestLogoBand;
}

QString Layout::GetCalendarLayout() {
    return LAYOUT::CENTER;
}

QString Layout::GetInkpadCalendarStyle() {
    return "normal";
}

} // namespace MyClass
