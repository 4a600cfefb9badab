/*
 * Lays a bar out as one row or column of equal cells and keeps its two layers of cells congruent.
 * The constructor registers the shapes for the ids, then measures. Measuring gives both layers the
 * same area and division before it resizes the grid built on them. Drawing is a separate step that
 * has to follow each later measuring.
 */
#include "MyScene/Bar/View.h"

#include "CONST/Identifiers.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"

namespace MyScene::Bar {

using Platform::stage;

View::View(MyInterface::IHub& hub, QStringList ids, BarStyle style)
    : ids_(std::move(ids)), style_(style), tiles_(1, 1, cellCount(), 1, style.icons()),
      sheet_(1, 1, cellCount(), 1, style.type), grid_(tiles_, sheet_, hub, style.type) {
    F_ShapeRes::Register(ids_, shapes_, style_.isHeader());
    Resize();
}

void View::Resize() {
    const int cellSize = MyClass::App::CellSize();
    const int strip = style_.isHeader() || style_.hasShadow ? shadowStrip(cellSize) : 0;
    // The header's strip comes after it, a menu's before.
    const double start = style_.isHeader() ? 0 : strip;
    // At a cell of 96 the strip is 16: a menu with a shadow starts at 16 and is 80 thick.
    const double thickness = cellSize - strip;

    const bool across = liesAcross();
    const QRectF area = across ? QRectF(0, start, stage().stageWidth(), thickness)
                               : QRectF(start, 0, thickness, stage().stageHeight());
    const auto fit = [&](auto& part) {
        part.SetSize(area.width(), area.height());
        // An empty id list still makes one cell, since `cellCount` never goes below 1.
        part.SetDivXY(across ? cellCount() : 1, across ? 1 : cellCount());
        part.Move(area.x(), area.y());
        part.Resize();
    };
    fit(tiles_);
    fit(sheet_);
    grid_.Resize();
}

void View::Draw() {
    std::vector<C_BmpTilesFromShape::Icon> icons;
    for (int index = 0; index < ids_.size(); ++index)
        icons.push_back({*shapes_.at(ids_.at(index)), index, ids_.at(index)});
    grid_.DrawAll(icons);
}

G_GridBmpFromShape* View::GetViewById(const QString& id) {
    return id == CONST::RID::GridShape ? &grid_ : nullptr;
}

} // namespace MyScene::Bar
