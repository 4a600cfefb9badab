/*
 * Shows the model's pens, modes and selection as a toolbar and turns taps on it into hub messages.
 * A pressed pen is remembered in `pressed_` until it is lifted, held long enough or cancelled;
 * `report` then tells the hub which pen it was, except after a cancel. Tool taps are sent at once.
 * Notifications from the model and `UpdateBmpTiles` bring the tiles in line with the model again.
 */
#include "MyScene/InkPanel/Tools/C_Menu2.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyShape/ToolIcons.h"
#include "Platform/Display/Stage.h"
#include "TILE/Tiles.h"

using namespace CONST;
using namespace EVENT;
using namespace Platform;
using MyClass::App;

namespace MyScene::InkPanel {
namespace {

// One list serves both adding and removing listeners, so the two stay matched.
constexpr std::array Notifications{Notification::IconBtnSelected, Notification::LineColorChanged,
                                   Notification::StrokeSelected, Notification::StrokeDeselected};
// Indexed by `Tool`, so the order must follow that enum: `TrashTool` is 3 and sends `Delete`.
constexpr std::array ToolMessages{CmdType::Move, CmdType::Select, CmdType::RegionSelect, CmdType::Delete};

} // namespace

C_Menu2::C_Menu2(Model& model, MyInterface::IHub& hub) : model_(model), hub_(hub) {
    for (B_MenuBtn& pen : pens_) {
        addChild(pen);
        pen.on(Events::PointerDown, this, [this, &pen] { onPenPressed(pen); });
    }
    addChild(tools_);
    tools_.on(Events::Click, this, &C_Menu2::onToolClicked);
    RegisterEvents();
}

void C_Menu2::RegisterEvents() {
    for (const auto name : Notifications)
        model_.AddListener(this, name);
}

void C_Menu2::RemoveEvents() {
    forgetPress();
    for (const auto name : Notifications)
        model_.RemoveListener(this, name);
}

void C_Menu2::Resize() {
    forgetPress();
    const bool upright = App::IsLandscape();
    const double s = App::CellSize();
    const double shadow = Bar::shadowStrip(App::CellSize());
    const QSizeF bar =
        upright ? QSizeF(s - shadow, stage().stageHeight()) : QSizeF(stage().stageWidth(), s - shadow);
    graphics().clear();
    graphics().beginBitmapFill(::TILE::pinkChecks());
    graphics().drawRect({{}, bar});
    graphics().endFill();

    // A pen's id is also its place: with a cell size of 50, pen 2 starts at 100.
    for (B_MenuBtn& pen : pens_)
        pen.setPosition(upright ? QPointF(-0.75 * shadow, pen.GetId() * s) : QPointF(pen.GetId() * s, 0));

    tools_.SetDivXY(upright ? 1 : ToolCount, upright ? ToolCount : 1);
    // The four tools share three and a half cells, 175 for a cell size of 50, and the strip is set
    // at the far end of the bar.
    tools_.SetSize(upright ? s : 3.5 * s, upright ? 3.5 * s : s);
    tools_.Move(bar.width() - tools_.width(), bar.height() - tools_.height());
    // Every tile is normal again, and after a resize the trash too, until the selection next changes.
    drawTools();
    // Just the first `Resize` finds `isDrawn_` false and greys the trash.
    if (!std::exchange(isDrawn_, true))
        showTrash(false);
    // `SetColor` does not draw; the `SetState` calls inside `UpdateBmpTiles` make the colours
    // visible.
    for (B_MenuBtn& pen : pens_)
        pen.SetColor(model_.GetIconColorOf(pen.GetId()));
    UpdateBmpTiles();
}

void C_Menu2::drawTools() {
    tools_.Resize();
    MyShape::S_MoveCursor move;
    MyShape::S_SelectArrow arrow;
    MyShape::S_Region region;
    MyShape::S_Trash trash;
    const std::array<Bar::C_BmpTilesFromShape::Icon, ToolCount> icons{{
        {move, MoveTool, ToolMessages.at(MoveTool)},
        {arrow, ArrowTool, ToolMessages.at(ArrowTool)},
        {region, RegionTool, ToolMessages.at(RegionTool)},
        {trash, TrashTool, ToolMessages.at(TrashTool)},
    }};
    tools_.CreateAll(icons);
    for (const auto& icon : icons)
        tools_.DrawAt(icon.shape, icon.index);
    tools_.Clear();
}

void C_Menu2::UpdateBmpTiles() {
    // A pen under the finger shows as chosen before the hub has heard of it.
    const Mode mode = pressed_ ? Mode::Draw : model_.PadMode();
    // `NoPen` equals no pen's id, so passing it turns all of them off.
    showPens(mode == Mode::Draw ? (pressed_ ? pressed_->GetId() : model_.SelectedIcon()) : NoPen);
    light(ArrowTool, mode == Mode::ArrowSelect);
    light(RegionTool, mode == Mode::RegionSelect);
    light(MoveTool, model_.MoveMode());
}

void C_Menu2::OnNotified(const QString& name, const MyInterface::Notice& data) {
    if (name == Notification::IconBtnSelected) {
        showPens(data.index);
    } else if (name == Notification::LineColorChanged) {
        // The index is a place in `pens_`, equal to the pen's id, and one out of range throws.
        // `SetState` is what redraws the pen in the new colour.
        B_MenuBtn& pen = pens_.at(static_cast<std::size_t>(data.index));
        pen.SetColor(data.color);
        pen.SetState(true);
    } else if (name == Notification::StrokeSelected || name == Notification::StrokeDeselected) {
        showTrash(name == Notification::StrokeSelected);
    }
}

void C_Menu2::showPens(int chosen) {
    for (B_MenuBtn& pen : pens_)
        pen.SetState(pen.GetId() == chosen);
}

void C_Menu2::light(Tool tool, bool on) {
    tools_.SetState(on ? STATE::ACTIVE : STATE::NORMAL, tool);
}

void C_Menu2::showTrash(bool usable) {
    tools_.SetState(usable ? STATE::NORMAL : STATE::INABLED, TrashTool);
}

// The pen's bounds are relative to the menu, so the menu's own position is added. A pen with top 0
// and height 50 gives a point 42.5 down.
QPointF C_Menu2::GetTargetPoint() const {
    const QRectF pen = pens_.front().boundsInParent();
    return position() + QPointF(pen.center().x(), pen.top() + 0.85 * pen.height());
}

// An earlier press is dropped first, so its timer and listeners cannot report for this one.
// `pressed_` must be set before `UpdateBmpTiles`, which reads it.
void C_Menu2::onPenPressed(B_MenuBtn& pen) {
    forgetPress();
    pressed_ = &pen;
    UpdateBmpTiles();
    showTrash(false);
    // Lifting and the timer race: a lift after 100 ms reports a tap, and at 130 ms the hold is
    // reported instead. Whichever comes first forgets the press, which silences the other.
    pen.on(Events::PointerUp, this, [this] { report(Prop::LabelSelected); });
    hold_.start(HoldMilliseconds, [this] { report(Prop::LongPressed); });
    stage().on(Events::PointerCancel, this, [this] {
        // With the press forgotten, the tiles fall back to the model's state, and the trash is
        // usable again if there is a selection outside drawing mode.
        forgetPress();
        UpdateBmpTiles();
        showTrash(model_.PadMode() != Mode::Draw && model_.HasSelection());
    });
}

void C_Menu2::report(const QString& prop) {
    // The id is read before `forgetPress` clears the pointer, and the press is forgotten before
    // sending, so whatever the hub does in answer finds none pending.
    const int pen = pressed_->GetId();
    forgetPress();
    hub_.Send(CmdType::Menu2Click, MyInterface::PropChange{prop, pen});
}

// Harmless without a press. The pens' own `PointerDown` listeners remain, so the next press is
// still noticed.
void C_Menu2::forgetPress() {
    hold_.stop();
    stage().off(this);
    if (B_MenuBtn* pen = std::exchange(pressed_, nullptr))
        pen->off(Events::PointerUp, this);
}

// The move tile is flipped when the move tool is tapped and keeps the model's state for other
// tools: with move mode on, tapping it unlights the tile, while tapping the arrow leaves it lit. A
// point on no tile gives a negative index and sends nothing.
void C_Menu2::onToolClicked(const PointerEvent& click) {
    const QPointF point = tools_.globalToLocal(click.stage);
    const int tool = tools_.GetIndexFromPoint(point.x(), point.y());
    if (tool < 0)
        return;
    // The tiles show the tap at once; the hub's answer then shows the model.
    light(MoveTool, model_.MoveMode() != (tool == MoveTool));
    if (tool == ArrowTool || tool == RegionTool)
        showPens(NoPen);
    else if (tool == TrashTool)
        showTrash(false);
    hub_.Send(ToolMessages.at(static_cast<std::size_t>(tool)));
}

} // namespace MyScene::InkPanel
