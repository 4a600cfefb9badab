/*
 * Shows a part of the month by masking the shared calendar panel and sliding the panel under the
 * mask. `A_CalendarLayout` works out how many columns and rows fit, `CalendarWindow` keeps those
 * counts with the shift of its top-left cell, and `C_Mask` draws the opening. Every change of the
 * shift goes through `setShift`, which keeps the window inside the month. The panel itself moves
 * only between `Move`, which sets `home_`, and `Release`, which clears it.
 */
#include "MyScene/Shared/CalendarWindow.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyClass/Storage/aUtil.h"
#include "MyScene/Bar/CellGrid.h"
#include "Platform/Core/Dates.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"

#include <algorithm>

using namespace MyClass;
using namespace MyDataClass;
using namespace Platform;

namespace MyScene::Shared {
namespace {

// Along the stage's longer side, in cells: what a scene needs besides the window.
constexpr double SceneLength = 10.5;

struct Counts {
    int columns = GridColumns;
    int rows = GridRows;
};

} // namespace

void A_CalendarLayout::Calc() {
    const int length = std::max(stage().stageWidth(), stage().stageHeight());
    const auto fitting = [](double pixels, int most) {
        // A length of 1600 with cells of 100 leaves 16 - 10.5 = 5.5, so 5 fit; 1920 leaves 8.7 and
        // is cut to the month's 7 columns. The lower bound of 1 also keeps `CellAt` from dividing
        // by zero.
        return std::clamp(floorToInt(pixels / App::CellSize() - SceneLength), 1, most);
    };
    perRun<Counts>() = App::IsLandscape()
                           ? Counts{fitting(length, GridColumns), GridRows}
                           : Counts{GridColumns, fitting(length - Layout::GetLogoSize(), GridRows)};
}

int A_CalendarLayout::GetNumColShown() {
    return perRun<Counts>().columns;
}

int A_CalendarLayout::GetNumRowShown() {
    return perRun<Counts>().rows;
}

void C_Mask::Resize(int rows, int columns) {
    const double s = App::CellSize();
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    if (App::IsLandscape()) {
        const int sliver = App::CellSize() / 10;
        const double top = std::max(0.0, (stage().stageHeight() - 7.5 * s) / 2);
        // The opening starts a sliver before the first column and is two slivers wider than the
        // columns, so both neighbours peep in equally.
        graphics().drawRect(s - sliver, top, columns * s + 2 * sliver, 7.5 * s);
    } else {
        graphics().drawRect(stage().stageWidth() / 2.0 - 3.5 * s, s, columns * s, rows * s);
    }
    graphics().endFill();
}

void C_Mask::DrawGradientUp(const QRectF& area) {
    drawFade(area, 175, -90);
}

void C_Mask::DrawGradientDown(const QRectF& area) {
    drawFade(area, 205, 90);
}

void C_Mask::drawFade(const QRectF& area, double fadedRatio, double angle) {
    constexpr Rgb White = 0xFFFFFF;
    // The ramp runs along the box's width before it is turned upright.
    QRectF box(0, 0, area.height(), area.width());
    // An area of 200 by 50 gets a box 50 wide and 200 high. With the centres together, a quarter
    // turn makes the box cover the area.
    box.moveCenter(area.center());
    graphics().beginGradientFill(
        {.stops = {{White, 0.5, 0}, {White, 0.25, 107}, {White, 0, fadedRatio}}, .box = box, .angle = angle});
    graphics().drawRect(area.x(), area.y(), area.width(), area.height());
    graphics().endFill();
}

CalendarWindow::CalendarWindow(int extraLandscapeColumns) : extraLandscapeColumns_(extraLandscapeColumns) {
    Resize();
}

void CalendarWindow::Borrow(Sprite& page) {
    page.addChild(*App::MainCalendarPanel);
    App::MainCalendarPanel->setMask(&mask_);
}

void CalendarWindow::Release() {
    // The panel is shared, so a mask that another page has put on it in the meantime must stay.
    if (App::MainCalendarPanel->mask() == &mask_)
        App::MainCalendarPanel->setMask(nullptr);
    // Without a home, later shifts change only this window's numbers and no longer move the panel.
    home_.reset();
}

void CalendarWindow::Resize() {
    A_CalendarLayout::Calc();
    // Portrait already shows all columns, so the cap at the month's width makes the extra ones
    // count in landscape only.
    columns_ = std::min(A_CalendarLayout::GetNumColShown() + extraLandscapeColumns_, GridColumns);
    rows_ = A_CalendarLayout::GetNumRowShown();
    mask_.Resize(rows_, columns_);
    // The counts may have grown, so the old shift is clamped again and the panel placed for the
    // new cell size.
    setShift(shift_);
}

void CalendarWindow::Move(double x, double y) {
    home_ = QPointF(x, y);
    setShift(shift_);
}

void CalendarWindow::ScrollTo(CalPosMN cell) {
    setShift({cell.m, cell.n});
}

void CalendarWindow::Shift(QPoint cells) {
    // The panel and the window's top-left cell move in opposite directions: with a shift of 2
    // columns, `Shift` by 1 leaves 1.
    setShift(shift_ - cells);
}

void CalendarWindow::setShift(QPoint shift) {
    // With 5 of 7 columns showing, the horizontal shift can be 0 to 2. This needs counts no larger
    // than the month's.
    shift_ = {std::clamp(shift.x(), 0, GridColumns - columns_), std::clamp(shift.y(), 0, GridRows - rows_)};
    if (home_)
        App::MainCalendarPanel->setPosition(*home_ - shift_ * App::CellSize());
}

std::optional<QPoint> CalendarWindow::ShiftForStep(int gridIndex, const QString& direction) const {
    const Bar::CellGrid month{{}, GridColumns, GridRows};
    const CalPosMN from = CellAt(gridIndex);
    // The step is taken in the whole month, not in the window, so a neighbour outside the window
    // is still found. An unchanged cell means the month ends there.
    const CalPosMN to = CalPosMN::fromIndex(month.neighbourOf(from.index(), direction));
    if (to == from)
        return std::nullopt;
    return Shows(to) ? QPoint() : QPoint(from.m - to.m, from.n - to.n);
}

bool CalendarWindow::Shows(CalPosMN cell) const {
    return QRect(shift_, QSize(columns_, rows_)).contains(cell.m, cell.n);
}

CalPosMN CalendarWindow::CellAt(int gridIndex) const {
    // With 5 columns and a shift of (2, 0), grid index 7 is column 7 % 5 + 2 = 4 in week row 7 / 5
    // + 0 = 1. `GridIndexOf` reverses it: 4 - 2 + 5 * 1 = 7.
    return {gridIndex % columns_ + shift_.x(), gridIndex / columns_ + shift_.y()};
}

int CalendarWindow::GridIndexOf(CalPosMN cell) const {
    return Shows(cell) ? cell.m - shift_.x() + columns_ * (cell.n - shift_.y()) : -1;
}

CalPosMN CalendarWindow::StartCell() {
    // A selected date without a cell in the month falls through to the choices below.
    if (const auto cell = App::SelectedDate ? aUtil::GetMNfromDate(*App::SelectedDate) : std::nullopt)
        return *cell;
    const QDate today = now().date();
    const CalendarMonth& shown = *App::Cal.month();
    return shown.GetYear() == today.year() && shown.GetMonth() == today.month() ? TodayCell()
                                                                                : CalPosMN{3, 2};
}

CalPosMN CalendarWindow::TodayCell() {
    return aUtil::GetMNfromDate(localTime(now().date())).value_or(CalPosMN{});
}

} // namespace MyScene::Shared
