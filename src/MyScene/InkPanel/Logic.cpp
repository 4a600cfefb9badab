/*
 * Carries out what the hub and the pad ask for, on the model and the view. Whatever should become
 * a command goes through Run, which refuses while a stroke is being drawn; modes, menus and
 * redrawing act directly. A switch of days that is still waiting is finished before undo, redo or
 * suspending, so that these work on the day under the cursor. Model, view and logic refer to each
 * other, and the model and view have to outlive the logic.
 */
#include "MyScene/InkPanel/Logic.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/Shell/App.h"
#include "MyScene/InkPanel/View.h"

using namespace CONST;
using namespace EVENT;

namespace MyScene::InkPanel {

Logic::Logic(Model& model, View& view)
    : model_(model), view_(view), interaction_(view.DrawingPad(), model, *this) {}

// The command gets the model and this logic whatever the caller put there, and a type for which no
// command is made does nothing.
void Logic::Run(const QString& type, CommandContext context) {
    if (IsDrawing())
        return;
    context.model = &model_;
    context.logic = this;
    if (const auto command = F_Command::Create(type, context))
        command->Execute();
}

// The day is shown and the bars are set before the pad's events are registered, so no stroke can
// begin on a pad without its day.
void Logic::Resume() {
    navigation_.Resume();
    ShowColorMenu(false);
    CheckUndoRedo();
    interaction_.RegisterEvents();
}

// The stroke has to end first: finishing the day switch goes through Run, which would do nothing
// while drawing.
void Logic::Suspend() {
    interaction_.RemoveEvents();
    navigation_.FinishDaySwitch();
    selection_.Clear();
}

void Logic::CheckUndoRedo() {
    view_.Header().CheckUndoRedo();
}

void Logic::UndoRedo(const QString& type) {
    if (IsDrawing())
        return;
    // Comes before the stack is asked, because the switch runs a command of its own and may change
    // which steps there are.
    navigation_.FinishDaySwitch();
    const auto& stack = CommandStack::GetInstance();
    // Each step keeps or drops what is picked, as its change of the day allows.
    if (type == CmdType::Undo ? stack.HasPrev() : stack.HasNext())
        StopSelecting();
    RunUndoRedo(type, this);
}

void Logic::SetSelectMode() {
    if (model_.PadMode() != Mode::ArrowSelect)
        Run(CmdType::ChangeSelectMode);
}

void Logic::SetRegionSelectMode() {
    if (model_.PadMode() != Mode::RegionSelect)
        Run(CmdType::ChangeRegionSelectMode);
}

// A drag is ended while its own mode still holds, and the old mode is compared before it is
// overwritten.
void Logic::EnterMode(Mode mode) {
    StopSelecting();
    // The stroke picked with the arrow stays picked for the rectangle, unmarked: the trash still takes it.
    const bool keepsPick = model_.PadMode() == Mode::ArrowSelect && mode == Mode::RegionSelect;
    model_.SetPadMode(mode);
    if (keepsPick)
        selection_.HideMarks();
    else
        selection_.RetrySelect();
    view_.Menu2().UpdateBmpTiles();
}

void Logic::DeleteSelected() {
    // An index of 0 or more means one stroke picked with the arrow; otherwise the pick is the
    // rectangle's list.
    if (model_.HasSelection())
        Run(model_.SelectedIndex() >= 0 ? CmdType::DeleteStroke : CmdType::DeleteStrokeMulti);
}

// Choosing a pen while selecting also means going back to drawing.
void Logic::SelectColorIconBtn(int pen) {
    model_.SetSelectedIcon(pen);
    if (model_.SelectMode())
        Run(CmdType::ChangeDrawMode);
}

void Logic::UpdateLineColor(int colorIndex) {
    if (colorIndex >= 0 && colorIndex < MyDataClass::InkStyle::ColorCount)
        Run(model_.SelectedIndex() >= 0 ? CmdType::ChangeStyle_Color : CmdType::UpdateLineColor,
            {.index = colorIndex});
}

// Hiding the colours picks the footer by the move mode, so passing false also serves to refresh
// the footer after that mode changes.
void Logic::ShowColorMenu(bool show) {
    view_.ShowBottomBar(show                ? View::BottomBar::Colors
                        : model_.MoveMode() ? View::BottomBar::ZoomAndCursor
                                            : View::BottomBar::Scenes);
}

void Logic::ShowMoveMenu() {
    model_.SetMoveMode(!model_.MoveMode());
    ShowColorMenu(false);
    view_.Menu2().UpdateBmpTiles();
}

void Logic::ThumbnailsUpdate() {
    const Platform::BitmapData pad = view_.DrawingPad().CanvasData();
    const int day = model_.CurrLayerIndex();
    // The zoomed pad shows a single sub-cell, so only that part of the day's tile may be
    // overwritten.
    if (model_.Zoom().isOn())
        view_.VMSub().DrawOnMainBmp(pad, model_.Zoom().subCell, view_.GridBitmap().GetPointFromIndex(day));
    else
        view_.GridBitmap().Draw(pad, day);
}

void Logic::RedrawStrokes(const QRectF& area) {
    C_DrawingPad& pad = view_.DrawingPad();
    pad.RedrawBitmap(model_.CurrLayer(), model_.Zoom(), area);
    // A stroke may reach beyond the sub-cell that the pad shows.
    view_.GridBitmap().Draw(model_.Zoom().isOn() ? pad.PictureOf(model_.CurrLayer()) : pad.CanvasData(),
                            model_.CurrLayerIndex());
}

int Logic::GetCalPosToday() {
    static constexpr std::array<int, MyDataClass::GridRows> FirstRows{0, 1, 2, 3, 3, 3};
    Shared::CalendarWindow& window = view_.GridBitmap().window();
    const int todayRow = Shared::CalendarWindow::TodayCell().n;
    // With today in row 4 the window is asked to start at row 3. The focus is set afterwards,
    // since its index counts from the window's new corner.
    window.ScrollTo({window.CalShiftX(), FirstRows.at(static_cast<std::size_t>(todayRow))});
    view_.GridBitmap().grid().FocusAt(
        window.GridIndexOf(MyDataClass::CalPosMN::fromIndex(model_.CurrLayerIndex())));
    return window.CalShiftY() * MyClass::App::CellSize();
}

void Logic::Reload() {
    // Saving clears the marks of the days it could write; a day still marked is refused by
    // ReloadCurrLayer.
    model_.Save();
    if (!model_.ReloadCurrLayer())
        return;
    RedrawStrokes(QRectF(QPointF(), QSizeF(GridMax(), GridMax())));
    selection_.RetrySelect();
}

void Logic::BackToMainPage() {
    Run(CmdType::ChangeScene, {.change = {SCENE::MAIN, SCENE::INK}});
}

} // namespace MyScene::InkPanel
