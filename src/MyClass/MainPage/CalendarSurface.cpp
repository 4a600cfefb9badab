/*
 * Builds, sizes and places the month view of the main page: a panel of stacked bitmaps, the frame
 * behind it, the neighbouring months and two marks. Mount puts the parts on a page, Rescale
 * redraws what depends on the cell size, and Place positions them for the stage. Rescale takes the
 * today mark off the panel, so ShowToday has to follow before that mark can be seen again.
 */
#include "MyClass/MainPage/CalendarSurface.h"

#include "MyClass/MainPage/Layouts.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Core/Dates.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace MyClass {
namespace {

constexpr Rgb FrameColor = 0x928559;

// Cut down to whole pixels: a cell of 96 gives 6, a cell of 40 gives 2, and a cell below 16 gives
// 0.
int todayLineWidth() {
    return 6 * App::CellSize() / 96;
}

} // namespace

MonthArrow::MonthArrow(const QString& picture) : picture_(Pictures::builtIn(picture)) {
    addChild(picture_);
}

void MonthArrow::Resize() {
    picture_.setWidth(0.25 * App::CellSize());
    picture_.setHeight(0.5 * App::CellSize());
}

CalendarSurface::CalendarSurface()
    : btnPrevArrow(MyRes::Pictures::PrevArrow), btnNextArrow(MyRes::Pictures::NextArrow) {
    for (Bitmap* layer : {&mainCalBg, &mainCalendar1, &mainCalendar2, &mainCalendar3, &mainCalLabels})
        panel.addChild(*layer);
    TodayRect.setVisible(false);
    OverRect.setVisible(false);
}

void CalendarSurface::Mount(Sprite& page) {
    panel.setMask(nullptr);
    // Later parts lie over earlier ones. The frame is a filled rectangle, so the panel has to come
    // after it, or the grid would be covered.
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{&PrevMonth, &YearMonth, &NextMonth, &PrevCalBorder,
                                               &NextCalBorder, &btnPrevArrow, &btnNextArrow, &Waku, &panel})
        page.addChild(*part);
}

void CalendarSurface::Rescale() {
    const double s = App::CellSize();

    // Half a cell of margin lets labels in the outer columns reach past the grid.
    mainCalLabels.setPosition(LabelsOrigin(s));

    for (Shape* border : {&PrevCalBorder, &NextCalBorder}) {
        border->graphics().clear();
        border->graphics().lineStyle(2, FrameColor, 1, Caps::None);
        border->graphics().moveTo(0, 0);
        border->graphics().lineTo(1.75 * s, 0);
    }

    const int line = todayLineWidth();
    TodayRect.removeFromParent();
    TodayRect.graphics().clear();
    TodayRect.graphics().lineStyle(line, 0xFF0000);
    // The stroke straddles its path. With a cell of 96 and a line of 6, ShowToday puts this 102 by
    // 90 path 3 left of and 3 below the cell's corner, so the stroke fills the cell's height
    // exactly and runs just outside it at the sides.
    TodayRect.graphics().drawRect(0, 0, s + line, s - line);

    OverRect.graphics().clear();
    OverRect.graphics().lineStyle(1, 0x333333);
    OverRect.graphics().beginFill(0x333333, 0.1);
    OverRect.graphics().drawRect(0, 0, s, s);
    OverRect.graphics().endFill();

    btnPrevArrow.Resize();
    btnNextArrow.Resize();
}

void CalendarSurface::Place() {
    placeOnPage(PagePart::MainCalendarPanel, panel);
    // The frame is positioned from the panel, so the panel must have its new place first.
    showWaku();
    placeOnPage(PagePart::PrevMonth, PrevMonth);
    placeOnPage(PagePart::YearMonth, YearMonth);
    placeOnPage(PagePart::NextMonth, NextMonth);
    placeOnPage(PagePart::PrevCalBorder, PrevCalBorder);
    placeOnPage(PagePart::NextCalBorder, NextCalBorder);
    placeOnPage(PagePart::PrevArrow, btnPrevArrow);
    placeOnPage(PagePart::NextArrow, btnNextArrow);
}

// The upper half of the weekday row is empty, and stays outside the frame.
void CalendarSurface::showWaku() {
    const double s = App::CellSize();
    const double margin = s / 16;
    Waku.graphics().clear();
    Waku.graphics().beginFill(FrameColor);
    // With a cell of 96 the margin is 6 and the frame 684 by 636. It starts 42 below the panel's
    // top and ends at 678, which is 6 below the seventh row.
    Waku.graphics().drawRect(0, 0, 7 * s + 2 * margin, 6.5 * s + 2 * margin);
    Waku.graphics().endFill();
    Waku.setPosition(panel.position() + QPointF(-margin, 0.5 * s - margin));
}

void CalendarSurface::ShowToday() {
    const auto cell = aUtil::GetMNfromDate(localTime(now().date()));
    // The size that the layers have, which lags behind `App::Scale` until the month is drawn again.
    const int s = mainCalBg.bitmapData().width() / MyDataClass::GridColumns;
    const auto corner = cell ? aUtil::GetXYfromMN(*cell, s) : std::nullopt;
    TodayRect.setVisible(corner.has_value());
    if (!corner)
        return;
    const double halfLine = todayLineWidth() / 2.0;
    TodayRect.setPosition(corner->X - halfLine, corner->Y + halfLine);
    // Adding it again undoes the removal in Rescale and puts it above the layers.
    panel.addChild(TodayRect);
}

// The mark is a child of the page, not of the panel, so the panel's position is added to the
// cell's corner.
void CalendarSurface::Hover(std::optional<MyDataClass::CalPosMN> cell) {
    const auto corner = cell ? aUtil::GetXYfromMN(*cell, App::CellSize()) : std::nullopt;
    OverRect.setVisible(corner.has_value());
    if (corner)
        OverRect.setPosition(panel.position() + QPointF(corner->X, corner->Y));
}

} // namespace MyClass
