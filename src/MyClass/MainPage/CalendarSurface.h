#pragma once

#include "MyDataClass/CalPos.h"
#include "Platform/Display/Bitmap.h"
#include "Platform/Display/Sprite.h"

namespace MyClass {

/// One of the two arrows that step the month.
class MonthArrow : public Platform::Sprite {
public:
    explicit MonthArrow(const QString& picture);
    void Resize();

private:
    Platform::Bitmap picture_;
};

/// Everything that shows the month: the panel with its layers, the pictures around it and the frames.
/// `MonthDrawing` fills the bitmaps.
struct CalendarSurface {
    CalendarSurface();

    /// Puts every part on the page; the panel comes back from whoever borrowed it.
    void Mount(Platform::Sprite& page);
    /// Sizes the parts for the present cell size. It leaves the panel where it is, so that may be lent.
    void Rescale();
    /// Where the label bitmap lies on the panel.
    static QPointF LabelsOrigin(double cellSize) { return {-0.5 * cellSize, 0}; }
    /// Places the parts for the present stage and frames the grid.
    void Place();

    void ShowToday();
    void HideToday() { TodayRect.setVisible(false); }
    /// Marks the cell under a dragged label; none hides the mark.
    void Hover(std::optional<MyDataClass::CalPosMN> cell);

    /// The weekday header is its row 0.
    Platform::Sprite panel;
    // The panel's layers, from the bottom.
    Platform::Bitmap mainCalBg;
    /// The dates of the months before and after.
    Platform::Bitmap mainCalendar1;
    /// Weekday heads, holiday names and the almanac.
    Platform::Bitmap mainCalendar2;
    /// The month's own dates.
    Platform::Bitmap mainCalendar3;
    Platform::Bitmap mainCalLabels;

    Platform::Bitmap PrevMonth;
    Platform::Bitmap YearMonth;
    Platform::Bitmap NextMonth;
    Platform::Shape PrevCalBorder;
    Platform::Shape NextCalBorder;
    MonthArrow btnPrevArrow;
    MonthArrow btnNextArrow;

    /// The frame behind the grid.
    Platform::Shape Waku;
    Platform::Shape TodayRect;
    Platform::Shape OverRect;

private:
    void showWaku();
};

} // namespace MyClass
