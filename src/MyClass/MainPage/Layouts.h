#pragma once

#include "Platform/Display/DisplayObject.h"

namespace MyClass {

/// What the main page's layouts place.
enum class PagePart {
    MainCalendarPanel,
    PrevMonth,
    YearMonth,
    NextMonth,
    PrevCalBorder,
    NextCalBorder,
    Logo,
    PrevArrow,
    NextArrow,
    ColorStampPanel,
    DotMenu,
};

/// The mini calendars and the badge in a row above the grid, the label bar below it.
struct L_Port {
    static void Set(PagePart part, Platform::DisplayObject& object);
};

/// The badge and the mini calendars in a column left of the grid, the label bar right of it.
struct L_Land {
    static void Set(PagePart part, Platform::DisplayObject& object);
};

/// By the layout of the present orientation.
void placeOnPage(PagePart part, Platform::DisplayObject& object);

} // namespace MyClass
