/*
 * Builds the ink pad's page and connects its input. The constructor adds the pad, the layer tiles,
 * the arrow bars, the colour picker and the selection marks, then paints the page and starts
 * listening for resizes and keys. Bars and keys both reach the logic through the hub in the model.
 * The order of the members matters: the logic stores that hub, and the members after it use it.
 */
#include "MyScene/Inking/InkPad_View.h"

#include "EVENT/CmdType.h"
#include "Platform/Display/Stage.h"

using namespace CONST;
using namespace Platform;
using UI::Kit::makeContext;

namespace MyScene::Inking {
namespace {

// 480 pixels.
constexpr double Side = InkPad_Model::GridMax;
constexpr double BarThickness = 48;
constexpr QSizeF TilesSize(500, 200);
// With the rows this gives 21 tiles, and `addLayerTiles` makes one layer for each.
constexpr int TileColumns = 7;
constexpr int TileRows = 3;
constexpr int SwatchColumns = 10;

} // namespace

InkPad_View::InkPad_View()
    : tiles_(BitmapData(TilesSize.width(), TilesSize.height(), 0xFFFFFFFF), TileColumns, TileRows),
      sheet_(TilesSize.width(), TilesSize.height(), TileColumns, TileRows),
      colorPicker_({}, std::nullopt, SwatchColumns,
                   makeContext({.w = 540, .h = 110, .hub = model_.Hub, .itemWidth = 48, .itemHeight = 48})) {
    stage().addChild(*this);
    pad_.AddOn(*this);
    pad_.Move(64, 498);
    addLayerTiles();
    addArrowBars();
    colorPicker_.AddOn(*this);
    colorPicker_.Move(32, 290);
    addSelectionMarks();
    Draw();

    watcher_.listen();
    stage().on(Events::KeyDown, this, [this](const KeyEvent& key) {
        // Keys are dropped while a stroke is being drawn, so none can change the layer or undo a
        // step halfway through it.
        if (!pad_.IsDrawing())
            key_.Exec(key);
    });
}

void InkPad_View::Draw() {
    graphics().clear();
    graphics().beginFill(COLOR::BLACK);
    graphics().drawRect({QPointF(), stage().size()});
    graphics().endFill();
    pad_.Draw();
}

void InkPad_View::addLayerTiles() {
    const QRect tile = tiles_.GetRect(0);
    // Shrinks the pad's surface to one tile: a tile 72 pixels wide would give a scale of 0.15.
    gridBitmap_.SetDrawScale(tile.width() / Side, tile.height() / Side);
    gridBitmap_.SetBgColor(COLOR::OFFWHITE);
    gridBitmap_.AddOn(*this);
    gridBitmap_.Move(48, 48);
    for (int layer = 0; layer < TileColumns * TileRows; ++layer)
        logic_.AddGraphicsLayer();
    // Layer 0 becomes current, matching the tile that has the focus at the start.
    logic_.SetupLayer();
}

void InkPad_View::addArrowBars() {
    // In the pad's coordinates, each bar lying just outside one edge of the surface.
    const std::pair<QString, QRectF> places[] = {
        {DIR::UP, {0, -BarThickness, Side, BarThickness}},
        {DIR::DOWN, {0, Side, Side, BarThickness}},
        {DIR::LEFT, {-BarThickness, 0, BarThickness, Side}},
        {DIR::RIGHT, {Side, 0, BarThickness, Side}},
    };
    for (const auto& [direction, area] : places) {
        const auto look = makeContext(
            {.w = area.width(), .h = area.height(), .backColor = 0x212121, .direction = direction});
        B_BtnArrow& bar =
            *arrowBars_.emplace_back(std::make_unique<B_BtnArrow>(direction, *model_.Hub, look));
        bar.SetCmdType(EVENT::CmdType::MoveCursor);
        // Placed by its centre: the upper bar goes to (240, -24).
        bar.Move(area.center().x(), area.center().y());
        bar.AddOn(pad_);
    }
}

void InkPad_View::addSelectionMarks() {
    selectArrow_.setPosition(250, 250);
    for (Shape* mark : std::initializer_list<Shape*>{&selectArrow_, &selectedShape_, &selectedRegion_}) {
        mark->setVisible(false);
        // Children of the pad, so their positions are in the same pixels as the strokes.
        pad_.addChild(*mark);
    }
}

void InkPad_View::onResize() {
    pad_.RemoveEvent();
    Draw();
}

} // namespace MyScene::Inking
