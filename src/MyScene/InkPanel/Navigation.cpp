/*
 * Moves between days and between the sub-cells of a magnified day. When the cursor moves, the
 * sub-cell grid follows at once, but the day itself changes only after a delay, through a command.
 * Sub-cell and zoom requests first finish a waiting switch, so they apply to the day under the
 * cursor. ShowDay and ShowZoom do the visible work: they update the model, then the grids, then
 * the pad, and last the selection.
 */
#include "MyScene/InkPanel/Navigation.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "MyScene/InkPanel/Logic.h"
#include "MyScene/InkPanel/View.h"

using namespace EVENT;
using MyDataClass::CalPosMN;

namespace MyScene::InkPanel {

Navigation::Navigation(Model& model, View& view, Logic& logic) : model_(model), view_(view), logic_(logic) {
    view_.GridBitmap().on(G_GridBMP::Selected, this, &Navigation::onCursorMoved);
}

void Navigation::Resume() {
    // An undo step, because the steps before it expect their sub-cell.
    if (model_.Zoom().isOn())
        logic_.Run(CmdType::ChangeSubgrid, {.text = CONST::EDIT::mag_normal});
    showGrids();
    view_.GridBitmap().SetCalendarPosition();
    // Shown without a day switch on the stack: that would drop the redo steps, so turning the device would
    // lose a stroke that was just undone.
    ShowDay(view_.GridBitmap().SelectAndDrawPanelData());
}

void Navigation::SelectPanelAt(int gridIndex) {
    if (gridIndex >= 0)
        view_.GridBitmap().SelectPanelAt(gridIndex);
}

void Navigation::SelectSubPanelAt(int subCell) {
    FinishDaySwitch();
    if (subCell >= 0)
        logic_.Run(CmdType::SelectSubLayer, {.index = subCell});
}

// The arrows have two meanings: while magnified they choose a neighbouring sub-cell, otherwise
// they move through the calendar.
void Navigation::MoveCursor(const QString& direction) {
    const Magnification& zoom = model_.Zoom();
    if (zoom.isOn())
        SelectSubPanelAt(Bar::CellGrid{{}, zoom.div, zoom.div}.neighbourOf(zoom.subCell, direction));
    else
        logic_.Run(CmdType::MoveOnCalendar, {.text = direction});
}

void Navigation::SetEditMode(const QString& step) {
    FinishDaySwitch();
    logic_.Run(CmdType::ChangeSubgrid, {.text = step});
}

void Navigation::StepOnCalendar(const QString& direction) {
    view_.GridBitmap().MoveCursor(direction);
}

void Navigation::onCursorMoved() {
    placeSubGrid();
    // Loading waits, so that a cursor passing over several days need not load each of them.
    daySwitch_.start(SwitchDelay, [this] { selectLayerUnderCursor(); });
}

void Navigation::FinishDaySwitch() {
    if (daySwitch_.isRunning())
        selectLayerUnderCursor();
}

void Navigation::selectLayerUnderCursor() {
    // Stopped before the command runs, so that FinishDaySwitch no longer finds a switch waiting.
    daySwitch_.stop();
    logic_.Run(CmdType::SelectLayer, {.index = view_.GridBitmap().SelectAndDrawPanelData()});
}

void Navigation::ShowDay(int index) {
    // Picking ends and marked days are written while the old day is still current, because picked
    // strokes are indices into that day.
    logic_.StopSelecting();
    model_.Save();
    model_.SetCurrLayerIndex(index);
    const QDateTime date = MyClass::aUtil::GetDateFromIndex(index);
    MyClass::App::SelectedDate = date;
    view_.DateLabel().UpdateLabel(QString::number(MyClass::displayedDay(date).day()));

    const auto cell = CalPosMN::fromIndex(index);
    Shared::CalendarWindow& window = view_.GridBitmap().window();
    // Scrolls only as far as needed to show the day. With three columns shown, column 5 allows
    // shifts from 3 to 5: a shift of 1 becomes 3, and 4 stays.
    window.ScrollTo({std::clamp(window.CalShiftX(), cell.m - window.NumColShown() + 1, cell.m),
                     std::clamp(window.CalShiftY(), cell.n - window.NumRowShown() + 1, cell.n)});
    // Follows the scrolling, because the index counts within the window; the sub-cell grid in turn
    // takes its place from this focus.
    view_.GridBitmap().grid().FocusAt(window.GridIndexOf(cell));
    placeSubGrid();

    redrawPad();
    logic_.selection().RetrySelectOnDay();
}

void Navigation::ShowZoom(const Magnification& zoom) {
    // Set first, as both the grids and the pad read the zoom from the model.
    model_.SetZoom(zoom);
    showGrids();
    redrawPad();
    logic_.selection().RetrySelectRect();
}

void Navigation::placeSubGrid() {
    const Shared::C_Grid& days = view_.GridBitmap().grid();
    view_.VMSub().setPosition(days.GetPointFromGridIndex(days.GetIndex()));
}

void Navigation::showGrids() {
    const Magnification& zoom = model_.Zoom();
    view_.DrawingPad().RedrawGrid(zoom);
    // The division has to be in place before the focus, whose sub-cell number is only meaningful
    // within it.
    view_.VMSub().RedrawGrid(zoom.div);
    view_.VMSub().FocusAt(zoom.subCell);
    view_.VMSub().setVisible(zoom.isOn());
    view_.ShowZoomLimits(zoom);
}

void Navigation::redrawPad() {
    view_.DrawingPad().RedrawBitmap(model_.CurrLayer(), model_.Zoom());
}

} // namespace MyScene::InkPanel
