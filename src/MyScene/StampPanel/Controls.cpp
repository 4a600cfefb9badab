/*
 * Draws the arrow strip with the tile at its end, the outlines of the drop places and the holder
 * that carries a dragged stamp. Sizes derive from the cell size and the orientation, so Resize has
 * to run again when either changes. Clicks on the add tile and the arrows go to the hub as
 * messages, while the delete tile and the outlines send nothing themselves.
 */
#include "MyScene/StampPanel/Controls.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyShape/ToolIcons.h"
#include "Platform/Display/Stage.h"
#include "TILE/Tiles.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::StampPanel {
namespace {

namespace DIR = CONST::DIR;

constexpr Rgb DropColor = 0x4DD0E1;
constexpr int TileLength = 3;
constexpr int ArrowCount = 4;
constexpr std::array<QLatin1String, ArrowCount> Arrows{DIR::DOWN, DIR::UP, DIR::LEFT, DIR::RIGHT};

int stripThickness() {
    return App::CellSize() - Bar::shadowStrip(App::CellSize());
}

// Strips lie across the stage in portrait, and down it in landscape.
QSizeF stripOf(double length) {
    const QSizeF across(length, stripThickness());
    return App::IsLandscape() ? across.transposed() : across;
}

} // namespace

IconTile::IconTile(int id, std::unique_ptr<MyInterface::IShape> icon, Rgb color, double iconShare)
    : id_(id), icon_(std::move(icon)), color_(color), iconShare_(iconShare) {
    IconTile::Resize();
}

void IconTile::Resize() {
    size_ = stripOf(TileLength * App::CellSize());
    // A share above 1 makes the icon overhang evenly on both sides: with a thickness of 60 and a
    // share of 1.2 the side is 72, and the icon starts at -6 across the strip.
    const int side = toInt(iconShare_ * stripThickness());
    graphics().clear();
    graphics().beginFill(color_);
    graphics().drawRect({{}, size_});
    graphics().endFill();
    icon_->DrawOn(graphics(), QPointF(size_.width() - side, size_.height() - side) / 2, side);
}

B_AddBtn::B_AddBtn(MyInterface::IHub& hub) : IconTile(0, std::make_unique<MyShape::S_Plus>(), 0xB260E8, 1.2) {
    // The listener keeps a reference, so the hub must outlive this button.
    on(Events::Click, this, [&hub] { hub.Send(EVENT::CmdType::btnClick, Button::Add); });
}

B_DelBtn::B_DelBtn() : IconTile(1, std::make_unique<MyShape::S_Trash>(), DropColor, 0.8) {}

C_Menu2::C_Menu2(MyInterface::IHub& hub) : tiles_(1, 1, ArrowCount, 1, Bar::IconStyle::StampStrip) {
    addChild(tiles_);
    tiles_.on(Events::Click, this, [this, &hub](PointerEvent& click) {
        click.preventDefault();
        const QPointF point = tiles_.globalToLocal(click.stage);
        if (const int tile = tiles_.GetIndexFromPoint(point.x(), point.y()); tile >= 0)
            hub.Send(EVENT::CmdType::MoveCursor, QString(Arrows.at(static_cast<std::size_t>(tile))));
    });
    C_Menu2::Resize();
}

void C_Menu2::Resize() {
    const int s = App::CellSize();
    const bool landscape = App::IsLandscape();
    const int room =
        landscape ? stage().stageHeight() - MyClass::Layout::GetLogoSize() : stage().stageWidth();
    // Three cells are left free at the end of the strip for the IconTile.
    const QSizeF size = stripOf(room - TileLength * s);
    graphics().clear();
    graphics().beginBitmapFill(TILE::pinkChecks());
    graphics().drawRect({{}, size});
    graphics().endFill();

    const QSizeF arrows = stripOf(ArrowCount * s);
    tiles_.SetDivXY(landscape ? 1 : ArrowCount, landscape ? ArrowCount : 1);
    tiles_.SetSize(arrows.width(), arrows.height());
    tiles_.Resize();
    // In portrait both heights equal the strip's thickness, so this gives 0. In landscape it
    // pushes the four arrow cells down to the foot of the strip.
    tiles_.Move(0, size.height() - arrows.height());
    // Portrait draws tiles 0 and 1, DOWN and UP; landscape draws 2 and 3, LEFT and RIGHT. The
    // click listener reads the same array by tile index, so reordering Arrows changes both.
    const int first = landscape ? 2 : 0;
    for (const int tile : {first, first + 1}) {
        const QString direction = Arrows.at(static_cast<std::size_t>(tile));
        MyShape::S_CursorArrow arrow(direction, "simple");
        tiles_.CreateAt(arrow, tile, direction);
        tiles_.DrawAt(arrow, tile);
    }
}

void C_DropZone::Resize(const QRectF& calendarWindow, const QRectF& favourites) {
    graphics().clear();
    graphics().lineStyle(5.0 * App::CellSize() / 72, DropColor);
    for (const QRectF& zone : {calendarWindow, favourites})
        graphics().drawRect(toInt(zone.x()), toInt(zone.y()), zone.width(), zone.height());
}

QPointF B_StampHolder::centre() const {
    // The shorter side gives the square end at the top left: a holder of 80 by 120 has its centre
    // at (40, 40), and so does one of 120 by 80.
    const double half = std::min(size().width(), size().height()) / 2;
    return {half, half};
}

void B_StampHolder::Hold(const BitmapData& picture, QPointF tip) {
    carried().setBitmapData(picture);
    carried().setPosition(centre() - QRectF(picture.rect()).center());
    // The tip is the middle of the right edge in landscape and of the bottom edge in portrait. An
    // 80 by 120 holder with its tip at (200, 300) goes to (160, 180) in portrait, so DropPoint
    // gives (200, 220), 80 above the finger.
    setPosition(tip - (App::IsLandscape() ? QPointF(size().width(), centre().y())
                                          : QPointF(centre().x(), size().height())));
}

} // namespace MyScene::StampPanel
