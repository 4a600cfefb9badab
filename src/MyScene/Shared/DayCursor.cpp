/*
 * Keeps the window, the grid's cursor and `App::SelectedDate` on the same day. Each choice of a
 * cell ends in `choose`, which places the cursor and derives the date from the window's shift and
 * the grid index together. `SelectPanelAtMN` scrolls first, because a cell outside the window has
 * no grid index. A step runs as an `X_MoveOnCalendar`, which either moves the cursor or scrolls
 * the window, and then selects again.
 */
#include "MyScene/Shared/DayCursor.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"

using namespace CONST;
using MyClass::App;

namespace MyScene::Shared {
namespace {

QString oppositeOf(const QString& direction) {
    if (direction == DIR::LEFT)
        return DIR::RIGHT;
    if (direction == DIR::RIGHT)
        return DIR::LEFT;
    return direction == DIR::UP ? DIR::DOWN : DIR::UP;
}

} // namespace

DayCursor::DayCursor(int extraLandscapeColumns)
    : window_(extraLandscapeColumns),
      grid_(window_.NumColShown() * App::CellSize(), window_.NumRowShown() * App::CellSize(),
            window_.NumColShown(), window_.NumRowShown()) {}

void DayCursor::Resize() {
    window_.Resize();
    grid_.SetDivXY(window_.NumColShown(), window_.NumRowShown());
    grid_.SetSize(window_.NumColShown() * App::CellSize(), window_.NumRowShown() * App::CellSize());
    grid_.Resize();
}

void DayCursor::SelectPanelAtMN(MyDataClass::CalPosMN cell) {
    window_.ScrollTo(cell);
    choose(window_.GridIndexOf(cell));
    dispatch(Placed);
}

void DayCursor::SelectPanelAt(int index) {
    choose(index);
    dispatch(Selected);
}

void DayCursor::choose(int index) {
    grid_.FocusAt(index);
    grid_.HighlightOff();
    // The date is read back from the grid's index, so `FocusAt` has to come first.
    App::SelectedDate = MyClass::aUtil::GetDateFromIndex(SelectAndDrawPanelData());
}

bool DayCursor::MoveCursor(const QString& direction) {
    const std::optional<QPoint> shift = window_.ShiftForStep(grid_.GetIndex(), direction);
    if (shift)
        X_MoveOnCalendar(*this, *shift, direction).Execute();
    return shift.has_value();
}

void X_MoveOnCalendar::Undo() {
    step(-shift_, oppositeOf(direction_));
}

// When the window scrolls, the grid index stays the same and another day comes to lie under it.
// Selecting that index again is what updates the date.
void X_MoveOnCalendar::step(QPoint shift, const QString& direction) {
    if (shift.isNull())
        cursor_.grid().MoveCursor(direction);
    else
        cursor_.window().Shift(shift);
    cursor_.SelectPanelAt(cursor_.grid().GetIndex());
}

} // namespace MyScene::Shared
