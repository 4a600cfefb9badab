/*
 * Draws a grid of cells as a frame with two movable outlines on it, one on the chosen cell and one
 * on the hovered cell. All cell arithmetic goes through `grid_`, and `index_` remembers the chosen
 * cell. The setters only change numbers, so `Resize` has to follow them to redraw the outlines and
 * place the cursor again. Pointer input starts with `TakeInput`, after which `following_` decides
 * whether a move shows the hover outline.
 */
#include "MyScene/Shared/C_Grid.h"

#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"

using namespace Platform;

namespace MyScene::Shared {
namespace {

constexpr Rgb FrameColor = 0xBCAAA4;
constexpr Rgb CursorColor = 0x795548;

void drawOutline(Shape& shape, QSizeF size, double lineWidth, Rgb color, double alpha = 1) {
    shape.graphics().clear();
    shape.graphics().lineStyle(lineWidth, color, alpha);
    shape.graphics().drawRect({{}, size});
}

} // namespace

C_Grid::C_Grid(double width, double height, int divX, int divY)
    : grid_{{width, height}, divX, divY}, index_(grid_.count() / 2) {
    addChild(frame_);
    addChild(highlight_);
    addChild(cursor_);
    HighlightOff();
    // Named with its class because a virtual call would not reach a derived override from a
    // constructor anyway.
    C_Grid::Resize();
}

void C_Grid::TakeInput(std::function<void(int)> clicked) {
    clicked_ = std::move(clicked);
    // Drawn again because the constructor drew the grid while `clicked_` was still empty, and so
    // without the fill that takes the pointer.
    DrawGrid();
    on(Events::PointerOver, this, &C_Grid::followPointer);
    on(Events::PointerMove, this, [this](const PointerEvent& move) {
        if (following_)
            HighlightAt(indexUnder(move));
    });
    on(Events::Click, this, [this](const PointerEvent& click) {
        if (const int index = indexUnder(click); index >= 0)
            clicked_(index);
    });
}

// Until the pointer leaves anything at all, this grid included.
void C_Grid::followPointer() {
    following_ = true;
    stage().on(Events::PointerOut, this, &C_Grid::stopFollowing);
}

void C_Grid::stopFollowing() {
    following_ = false;
    stage().off(Events::PointerOut, this);
    HighlightOff();
}

int C_Grid::indexUnder(const PointerEvent& event) const {
    return grid_.indexAt(globalToLocal(event.stage));
}

void C_Grid::FocusAt(int index) {
    cursor_.setVisible(true);
    // An index outside the grid still shows the cursor, but leaves it on its last cell.
    if (!grid_.has(index))
        return;
    index_ = index;
    cursor_.setPosition(GetPointFromGridIndex(index));
}

void C_Grid::HighlightAt(int index) {
    if (!grid_.has(index))
        return;
    highlight_.setVisible(true);
    highlight_.setPosition(GetPointFromGridIndex(index));
}

void C_Grid::SetDivXY(int divX, int divY) {
    grid_.columns = divX;
    grid_.rows = divY;
}

void C_Grid::Resize() {
    DrawGrid();
    HighlightOff();
    // The chosen cell may be gone after the grid shrank: index 41 of 7 by 6 cells becomes 27 in 7
    // by 4.
    FocusAt(qMin(index_, grid_.count() - 1));
}

void C_Grid::DrawGrid() {
    graphics().clear();
    if (clicked_) {
        graphics().beginFill(0, 0);
        graphics().drawRect({{}, grid_.size});
        graphics().endFill();
    }
    const double scale = MyClass::App::CellSize() / 96.0;
    // At a cell size of 96 the frame is 2 wide and the cursor 6; at 48 they are 1 and 3. `inner`
    // stays 0, so this look has no lines between cells.
    const Look look = look_.value_or(Look{std::floor(2 * scale), std::floor(6 * scale)});
    if (look.inner > 0)
        drawInnerLines(look.inner);
    drawOutline(frame_, grid_.size, look.frame, FrameColor);
    drawOutline(highlight_, grid_.cellSize(), look.cursor, CursorColor, look.hoverAlpha);
    drawOutline(cursor_, grid_.cellSize(), look.cursor, CursorColor);
}

void C_Grid::drawInnerLines(double lineWidth) {
    graphics().lineStyle(lineWidth, FrameColor, 0.4);
    for (int column = 1; column < grid_.columns; ++column) {
        graphics().moveTo(column * grid_.cellSize().width(), 0);
        graphics().lineTo(column * grid_.cellSize().width(), H());
    }
    for (int row = 1; row < grid_.rows; ++row) {
        graphics().moveTo(0, row * grid_.cellSize().height());
        graphics().lineTo(W(), row * grid_.cellSize().height());
    }
}

} // namespace MyScene::Shared
