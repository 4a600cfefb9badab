/*
 * Stacks the pad from paper, finished pixels and the live trace, and enters it in the model, where
 * the pointer handling finds it.
 */
#include "MyScene/Inking/C_DrawingPad.h"

#include "CONST/Icons.h"
#include "MyScene/Inking/Extras.h"
#include "TILE/F_BmpData.h"

namespace MyScene::Inking {
namespace {

constexpr QRectF Surface(0, 0, InkPad_Model::GridMax, InkPad_Model::GridMax);

} // namespace

void GridSheet::DrawGrid() {
    const TILE::TileContext paper{
        .gridUnitSize = InkPad_Model::GridSize, .gridDivide = model_.GridDivide, .fillColor = 0xFFF9C4};
    graphics().clear();
    // The tile takes the present `GridDivide`, so a new division shows only after another call.
    graphics().beginBitmapFill(TILE::F_BmpData::Create(CONST::TILE::GridFine, paper));
    graphics().drawRect(Surface);
    graphics().endFill();
}

C_DrawingPad::C_DrawingPad(InkPad_Model& model, InkPad_Logic& logic)
    : paper_(model), interaction_(*this, canvas_.bitmapData(), model, logic) {
    addChild(paper_);
    addChild(canvas_);
    addChild(onlineShape_);
    Draw();
    // These are plain pointers to this object and to a member of it, so the pad must outlive their
    // use.
    model.DrawingPad = this;
    model.CanvasInteraction = &interaction_;
}

void C_DrawingPad::Draw() {
    graphics().clear();
    graphics().beginFill(0xDCE775);
    graphics().drawRect(Surface);
    graphics().endFill();
    DrawGrid();
}

void C_DrawingPad::ClearAnchors() {
    if (Anchors)
        Anchors->ClearAnchors();
}

} // namespace MyScene::Inking
