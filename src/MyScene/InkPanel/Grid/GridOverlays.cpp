/*
 * Links the month's ink bitmap and the two calendar grids to the hub. A chosen cell goes out as a
 * message, and pictures of the pad come in and are scaled down to a tile. The scale depends on
 * both tile and pad size, so each path that changes the bitmap or the division ends by fitting it
 * again.
 */
#include "MyScene/InkPanel/Grid/GridOverlays.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyScene/InkPanel/Magnification.h"

using namespace EVENT;
using namespace Platform;
using MyClass::App;

namespace MyScene::InkPanel {
namespace {

// Tile width over pad side: a tile 40 pixels wide and a pad of 300 give a scale of about 0.133.
void fitPadIntoTiles(TileWriter& tiles) {
    const double scale = static_cast<double>(tiles.GetRect(0).width()) / GridMax();
    tiles.SetScale(scale, scale);
}

} // namespace

G_GridBMP::G_GridBMP(MyInterface::IHub& hub)
    : tiles_(App::InkBitmapData, MyDataClass::GridColumns, MyDataClass::GridRows) {
    fitPadIntoTiles(tiles_);
    grid().TakeInput([&hub](int cell) { hub.Send(CmdType::btnClick, cell); });
}

void G_GridBMP::ChangeBitmapData() {
    tiles_.ChangeBitmapData(App::InkBitmapData);
    fitPadIntoTiles(tiles_);
}

G_SubGridBMP::G_SubGridBMP(MyInterface::IHub& hub) : C_Grid(App::CellSize(), App::CellSize(), 1, 1) {
    SetLook({.frame = 5, .cursor = 5, .inner = 2, .hoverAlpha = 0.4});
    TakeInput([&hub](int subCell) { hub.Send(CmdType::btnClick_2, subCell); });
    for (const auto type : {Events::PointerMove, Events::Click})
        on(type, this, [](PointerEvent& event) { event.stopPropagation(); });
}

void G_SubGridBMP::FocusAt(int subCell) {
    if (subCell >= 0 && subCell < Count())
        HighlightOff();
    C_Grid::FocusAt(subCell);
}

void G_SubGridBMP::RedrawGrid(int div) {
    SetSize(App::CellSize(), App::CellSize());
    SetDivXY(div, div);
    Resize();
    tiles_.Reset(App::InkBitmapData, App::CellSize(), div);
    fitPadIntoTiles(tiles_);
}

} // namespace MyScene::InkPanel
