/*
 * Stacks background, icons and highlight into one control and turns pointer events into looks and
 * messages. A press lights a cell and listens on the stage for its end, a release puts a cell back
 * to normal, and a click goes to the hub with the message type. Moves pass the hover look from
 * cell to cell. The tiles and the sheet are held by reference and must outlive the bar; `Resize`
 * reads the sheet's size but resizes neither.
 */
#include "MyScene/Bar/G_GridBmpFromShape.h"

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"
#include "TILE/Tiles.h"

namespace MyScene::Bar {

using namespace Platform;

G_GridBmpFromShape::G_GridBmpFromShape(C_BmpTilesFromShape& tiles, C_GridSheet& sheet, MyInterface::IHub& hub,
                                       BarType type)
    : tiles_(tiles), sheet_(sheet), hub_(hub), type_(type),
      cmdType_(type == BarType::Header ? EVENT::CmdType::HeadrClick : EVENT::CmdType::btnClick) {
    addChild(background_);
    tiles_.AddOn(*this);
    sheet_.AddOn(*this);
    // The bar itself then handles the pointer, and works out the cell from the point.
    setChildrenInputEnabled(false);
    G_GridBmpFromShape::Resize();

    on(Events::PointerDown, this, &G_GridBmpFromShape::onPress);
    on(Events::PointerUp, this, &G_GridBmpFromShape::onRelease);
    on(Events::Click, this, &G_GridBmpFromShape::onClick);
    on(Events::PointerMove, this, &G_GridBmpFromShape::onMove);
    on(Events::PointerLeave, this, &G_GridBmpFromShape::endHover);
    on(Events::RemovedFromStage, this, &G_GridBmpFromShape::endHover);
    on(Events::PointerOver, this, [](PointerEvent& event) { event.stopPropagation(); });
}

void G_GridBmpFromShape::DrawAt(MyInterface::IShape& shape, int index, const QString& cacheKey) {
    tiles_.CreateAt(shape, index, cacheKey);
    tiles_.DrawAt(shape, index);
}

void G_GridBmpFromShape::DrawAll(std::span<const C_BmpTilesFromShape::Icon> icons) {
    tiles_.CreateAll(icons);
    for (const C_BmpTilesFromShape::Icon& icon : icons)
        tiles_.DrawAt(icon.shape, icon.index);
}

// The cell that had the cursor before keeps its look.
void G_GridBmpFromShape::FocusAt(int index) {
    sheet_.FocusAt(index);
    SetOnAt(index);
}

void G_GridBmpFromShape::Resize() {
    const int cellSize = MyClass::App::CellSize();
    QRectF area(0, 0, sheet_.W(), sheet_.H());
    if (type_ == BarType::Menu)
        area.moveTo(shadowStrip(cellSize) * (liesAcross() ? QPointF(0, 1) : QPointF(1, 0)));

    Graphics& canvas = background_.graphics();
    canvas.clear();
    if (type_ == BarType::Header) {
        // For a cell of 48 pixels `u` is 0.5, so the shadow lies 2 pixels off with a blur of 4.
        const double u = cellSize / 96.0;
        canvas.beginBitmapFill(
            TILE::TileDot03(70, 90, 0, CONST::_colors::HeaderBg1, CONST::_colors::HeaderBg2));
        background_.setFilters({DropShadowFilter{.distance = 4 * u,
                                                 .angle = liesAcross() ? 90.0 : 0.0,
                                                 .color = 0x5D4037,
                                                 .alpha = 0.3,
                                                 .blurX = 8 * u,
                                                 .blurY = 8 * u}});
    } else {
        canvas.beginBitmapFill(TILE::pinkChecks());
    }
    canvas.drawRect(area);
    canvas.endFill();
}

int G_GridBmpFromShape::indexOf(const PointerEvent& event) const {
    const QPointF point = globalToLocal(event.stage);
    return sheet_.GetIndexFromPoint(point.x(), point.y());
}

void G_GridBmpFromShape::onPress(PointerEvent& event) {
    if (!listening_)
        return;
    const int index = indexOf(event);
    // A cell that was lit before this press is not noted, so `cancelPress` leaves it lit.
    pressed_ = GetStateAt(index) == CONST::STATE::ACTIVE ? -1 : index;
    holdsPress_ = true;
    SetOnAt(index);
    stage().on(Events::PointerUp, this, &G_GridBmpFromShape::endPress);
    stage().on(Events::PointerCancel, this, &G_GridBmpFromShape::cancelPress);
}

void G_GridBmpFromShape::onRelease(PointerEvent& event) {
    const int index = indexOf(event);
    // An inactive cell accepts normal, so without the state test a release would bring it back to
    // normal. `holdsPress_` must still be set, so this handler has to run before `endPress`.
    if (holdsPress_ && GetStateAt(index) != CONST::STATE::INABLED)
        SetNormalAt(index);
}

// A finger lifted off the bar leaves the cell that it pressed lit, until a release over the bar.
void G_GridBmpFromShape::endPress() {
    stage().off(this);
    pressed_ = -1;
    holdsPress_ = false;
}

// A press that the system takes away, as on going to the background, leaves nothing lit.
void G_GridBmpFromShape::cancelPress() {
    // Without a noted cell the index is -1, whose state reads as normal, so nothing changes.
    if (GetStateAt(pressed_) == CONST::STATE::ACTIVE)
        SetNormalAt(pressed_);
    endPress();
}

void G_GridBmpFromShape::onClick(PointerEvent& event) {
    if (!listening_)
        return;
    event.stopPropagation();
    // A copy: the message may be the end of this bar.
    const QString type = cmdType_;
    // Nothing of the bar is used after this call. The index is -1 for a click outside the cells.
    hub_.Send(type, indexOf(event));
}

void G_GridBmpFromShape::onMove(PointerEvent& event) {
    // A drag that began elsewhere goes on across the bar.
    if ((!listening_ && !hovering_) || (event.buttonDown && !holdsPress_))
        return;
    hovering_ = true;
    event.stopPropagation();
    if (const int index = indexOf(event); index >= 0)
        tiles_.ClearFocus(index);
}

void G_GridBmpFromShape::endHover() {
    // Without a hover nothing is done, as `ClearFocus` would also turn toggled-off cells into
    // normal ones.
    if (std::exchange(hovering_, false))
        HighlightOff();
}

} // namespace MyScene::Bar
