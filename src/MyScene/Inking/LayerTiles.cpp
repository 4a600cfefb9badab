/*
 * Draws the layer tiles' grid and turns the pointer's position into a tile index. The sheet holds
 * the lines and two frames that are moved from tile to tile, and the grid bitmap lays it over the
 * picture of the layers. A click only sends the index to the hub; the focus moves when the logic
 * calls back with `FocusAt`.
 */
#include "MyScene/Inking/LayerTiles.h"

#include "EVENT/CmdType.h"
#include "Platform/Display/InputEvents.h"

using namespace Platform;

namespace MyScene::Inking {
namespace {

constexpr Rgb DeepBlue = 0x1565C0;
constexpr Rgb LightBlue = 0x64B5F6;

// Drawn from the shape's own origin, so that `setPosition` alone can bring it to another tile.
void drawFrame(Shape& shape, QSizeF size, Rgb color) {
    shape.graphics().lineStyle(5, color);
    shape.graphics().drawRect({{}, size});
}

} // namespace

C_GridSheet::C_GridSheet(double width, double height, int divX, int divY)
    : grid_{{width, height}, divX, divY} {
    addChild(lines_);
    addChild(hover_);
    // Added last, so the focus frame stays visible when the pointer is on the same tile. It starts
    // at the origin, on tile 0, as `focused_` does.
    addChild(focus_);
    DrawGrid();
}

void C_GridSheet::DrawGrid() {
    // Without this, calling `DrawGrid` again would draw over the old lines.
    for (Shape* shape : {&lines_, &hover_, &focus_})
        shape->graphics().clear();
    const QSizeF tile = grid_.cellSize();
    Graphics& inner = lines_.graphics();
    inner.lineStyle(2, LightBlue, 0.4);
    // Starts at 1 because the outer frame covers the edges: 7 columns need 6 lines.
    for (int column = 1; column < grid_.columns; ++column) {
        inner.moveTo(column * tile.width(), 0);
        inner.lineTo(column * tile.width(), grid_.size.height());
    }
    for (int row = 1; row < grid_.rows; ++row) {
        inner.moveTo(0, row * tile.height());
        inner.lineTo(grid_.size.width(), row * tile.height());
    }
    drawFrame(lines_, grid_.size, DeepBlue);
    drawFrame(hover_, tile, LightBlue);
    drawFrame(focus_, tile, DeepBlue);
}

void C_GridSheet::FocusAt(int index) {
    // Keeps `focused_` on a real tile, which `MoveCursor` starts from.
    if (!grid_.has(index))
        return;
    focused_ = index;
    focus_.setPosition(grid_.cell(index).topLeft());
}

void C_GridSheet::HighlightAt(int index) {
    if (!grid_.has(index))
        return;
    hover_.setPosition(grid_.cell(index).topLeft());
    hover_.setVisible(true);
}

G_GridBitmap::G_GridBitmap(InkPanel::C_BitmapTiles& tiles, C_GridSheet& sheet, MyInterface::IHub& hub)
    : tiles_(tiles), sheet_(sheet), picture_(tiles.bitmapData()) {
    addChild(picture_);
    sheet_.AddOn(*this);
    // The pointer events then arrive at this control and not at the sheet or picture above it.
    setChildrenInputEnabled(false);

    const auto tileUnder = [this](const PointerEvent& event) {
        return sheet_.GetIndexFromPoint(event.local.x(), event.local.y());
    };
    on(Events::PointerMove, this,
       [this, tileUnder](const PointerEvent& move) { sheet_.HighlightAt(tileUnder(move)); });
    on(Events::PointerOut, this, &G_GridBitmap::HighlightOff);
    // Keeps a reference to the hub, which must outlive this control, and its own copy of
    // `tileUnder`, a local of the constructor.
    on(Events::Click, this, [&hub, tileUnder](const PointerEvent& click) {
        hub.Send(EVENT::CmdType::btnClick, tileUnder(click));
    });
}

void G_GridBitmap::SetBgColor(Rgb color) {
    graphics().clear();
    graphics().beginFill(color);
    // Takes its size from the picture, so the colour lies behind all the tiles.
    graphics().drawRect(picture_.localBounds());
    graphics().endFill();
}

} // namespace MyScene::Inking
