/*
 * Positions each part of the main page from the stage size and the cell size, with one table for
 * upright and one for landscape stages. Both take the room that the parts and the logo leave, put
 * about half of it before the parts, and give each part's offset in cells from that origin.
 * Nothing is remembered between calls, so a part has to be placed again when the stage or cell
 * size changes.
 */
#include "MyClass/MainPage/Layouts.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "Platform/Display/Stage.h"
#include "UTIL/LeftAndTop.h"

using namespace Platform;
namespace LeftAndTop = UTIL::LeftAndTop;

namespace MyClass {
namespace {

double logoTop() {
    return stage().stageHeight() - Layout::GetLogoSize();
}

} // namespace

void L_Port::Set(PagePart part, DisplayObject& object) {
    const double s = App::CellSize();
    const double middle = stage().stageWidth() / 2.0;
    // The parts take 10.75 cells above the logo. With a cell of 60 and the logo at 745, 100 pixels
    // are free and the top lies at about 50. When room is short the top stays at 0 and the parts
    // run towards the logo.
    const double free = logoTop() - 10.75 * s;
    const double gap = std::clamp(free, 0.0, 0.25);
    const double top = std::max(0.0, (free - gap) / 2);

    LeftAndTop::SetScale(s);
    switch (part) {
    // The arguments are the x origin in pixels, the x and y offsets in cells, and the y origin in
    // pixels. Starting 3.5 cells left of the middle centres the seven columns. The panel's seven
    // rows end at 9.875, just above the label bar at 10.25.
    case PagePart::MainCalendarPanel: return LeftAndTop::Set(object, middle, -3.5, 2.875, top + gap);
    case PagePart::PrevMonth: return LeftAndTop::Set(object, middle, -3.5, 1, top);
    case PagePart::YearMonth: return LeftAndTop::Set(object, middle, -1, 1, top);
    case PagePart::NextMonth: return LeftAndTop::Set(object, middle, 1.75, 1, top);
    case PagePart::PrevCalBorder: return LeftAndTop::Set(object, middle, -3.5, 1.25, top);
    case PagePart::NextCalBorder: return LeftAndTop::Set(object, middle, 1.5, 1.25, top);
    case PagePart::Logo: return LeftAndTop::Set(object, 0, 0, 0, logoTop());
    case PagePart::PrevArrow: return LeftAndTop::Set(object, middle, -1.25, 1.75, top);
    case PagePart::NextArrow: return LeftAndTop::Set(object, middle, 1, 1.75, top);
    case PagePart::ColorStampPanel: return LeftAndTop::Set(object, 0, 0, 10.25, top + gap);
    case PagePart::DotMenu: return LeftAndTop::Set(object, 0, 0, 0);
    }
}

void L_Land::Set(PagePart part, DisplayObject& object) {
    const double s = App::CellSize();
    const double top = std::max(0.0, (logoTop() - 6.5 * s) / 2);
    // Across, 3.5 cells go to the side column, 7 to the grid, and the label bar starts at 10.75,
    // which leaves it one cell of the 11.75.
    const double free = stage().stageWidth() - 11.75 * s;
    const double gap = std::clamp(free, 0.0, 0.5);
    const double left = std::max(0.0, (free - gap) / 2);

    LeftAndTop::SetScale(s);
    switch (part) {
    // The upper half of the weekday row is empty, so the panel starts half a cell higher and its
    // visible part fits the 6.5 cells counted above.
    case PagePart::MainCalendarPanel: return LeftAndTop::Set(object, left + gap, 3.5, -0.5, top);
    case PagePart::YearMonth: return LeftAndTop::Set(object, left, 1, 0, top);
    case PagePart::PrevMonth: return LeftAndTop::Set(object, left, 1.125, 2.5, top);
    case PagePart::NextMonth: return LeftAndTop::Set(object, left, 1.125, 4.625, top);
    case PagePart::PrevCalBorder: return LeftAndTop::Set(object, left, 1.125, 2.75, top);
    case PagePart::NextCalBorder: return LeftAndTop::Set(object, left, 1.125, 4.875, top);
    case PagePart::Logo: return LeftAndTop::Set(object, 0, 5.0 / 6, 0, logoTop());
    case PagePart::PrevArrow: return LeftAndTop::Set(object, left, 0.625, 3.25, top);
    case PagePart::NextArrow: return LeftAndTop::Set(object, left, 0.625, 5.375, top);
    case PagePart::ColorStampPanel: return LeftAndTop::Set(object, left + gap, 10.75, -0.5, top);
    case PagePart::DotMenu: return LeftAndTop::Set(object, 0, 0, 0);
    }
}

void placeOnPage(PagePart part, DisplayObject& object) {
    if (App::IsLandscape())
        L_Land::Set(part, object);
    else
        L_Port::Set(part, object);
}

} // namespace MyClass
