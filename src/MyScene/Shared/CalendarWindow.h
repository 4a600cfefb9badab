#pragma once

#include "MyDataClass/CalPos.h"
#include "Platform/Display/Sprite.h"

#include <optional>

namespace MyScene::Shared {

/// How much of the month fits beside an input scene's own parts: all columns and some week rows in
/// portrait, all week rows and some columns in landscape.
struct A_CalendarLayout {
    A_CalendarLayout() = delete;

    static void Calc();
    static int GetNumColShown();
    static int GetNumRowShown();
};

/// What shows of the borrowed calendar panel, in stage coordinates. In landscape that includes the weekday
/// header and a sliver of the neighbouring columns.
class C_Mask : public Platform::Shape {
public:
    explicit C_Mask(int rows, int columns = MyDataClass::GridColumns) { Resize(rows, columns); }
    void Resize(int rows, int columns = MyDataClass::GridColumns);

    /// White fading out from the bottom of `area` up, and from its top down. Nothing draws them yet.
    void DrawGradientUp(const QRectF& area);
    void DrawGradientDown(const QRectF& area);

private:
    void drawFade(const QRectF& area, double fadedRatio, double angle);
};

/// The part of the main page's calendar panel that an input scene shows. The mask stays where it is and the
/// panel moves under it.
///
/// A cell index counts the 7 × 6 days of the month; a grid index counts the window's cells, row by row.
class CalendarWindow {
public:
    explicit CalendarWindow(int extraLandscapeColumns = 0);

    /// Puts the panel on top of the page and masks it.
    void Borrow(Platform::Sprite& page);
    /// Takes the mask off. The panel stays where it is, for the next page to fetch.
    void Release();
    /// Counts the columns and rows for the present stage and redraws the mask.
    void Resize();
    /// Where the panel lies while the window is not shifted. A layout table places the window with it.
    void Move(double x, double y);

    int NumColShown() const { return columns_; }
    int NumRowShown() const { return rows_; }
    /// The month's column and week row in the window's top-left cell.
    int CalShiftX() const { return shift_.x(); }
    int CalShiftY() const { return shift_.y(); }

    /// Brings the cell to the top left, as far as the month reaches.
    void ScrollTo(MyDataClass::CalPosMN cell);
    /// Moves the panel by whole cells: 1 shows the column to the left, or the row above.
    void Shift(QPoint cells);
    /// The `Shift` that a cursor step in a direction of `CONST::DIR` needs: (0, 0) inside the window, and
    /// none at the month's edge.
    std::optional<QPoint> ShiftForStep(int gridIndex, const QString& direction) const;

    bool Shows(MyDataClass::CalPosMN cell) const;
    MyDataClass::CalPosMN CellAt(int gridIndex) const;
    /// -1 for a cell outside the window.
    int GridIndexOf(MyDataClass::CalPosMN cell) const;

    /// The day on which a scene opens: `App::SelectedDate`, else today in the current month, else one in the
    /// middle.
    static MyDataClass::CalPosMN StartCell();
    /// The first cell when the month does not show today.
    static MyDataClass::CalPosMN TodayCell();

private:
    void setShift(QPoint shift);

    int extraLandscapeColumns_;
    int columns_ = MyDataClass::GridColumns;
    int rows_ = MyDataClass::GridRows;
    QPoint shift_;
    std::optional<QPointF> home_;
    C_Mask mask_{MyDataClass::GridRows};
};

} // namespace MyScene::Shared
