/*
 * Stacks paper, finished strokes and live line under one mask, and turns a day's strokes into
 * pixels. Strokes pass through `virtual_`, a shape that is not on the pad itself: the day draws
 * into it, and it is then drawn into a bitmap, magnified for the screen or plain for a picture.
 */
#include "MyScene/InkPanel/Pad/C_DrawingPad.h"

#include "CONST/Colors.h"
#include "CONST/Icons.h"
#include "MyScene/InkPanel/Strokes/D_Layer.h"
#include "TILE/F_BmpData.h"

using namespace Platform;

namespace MyScene::InkPanel {
namespace {

constexpr int SquaresAcross = 10;

void fillPad(Graphics& graphics) {
    graphics.drawRect(0, 0, GridMax(), GridMax());
    graphics.endFill();
}

} // namespace

void C_SimpleGridSheet::RedrawGrid(const Magnification& zoom) {
    const int square = GridMax() / SquaresAcross * zoom.div;
    // Finds where the first line falls on a magnified pad. With `GridMax()` 400, `div` 3 and one
    // sub-cell before, a square is 120, 400 % 120 leaves 40, and the line stands at 80, which is
    // 480 of the magnified day. The outer remainder turns a full square into 0.
    const auto firstLine = [square](int subCellsBefore) {
        return (square - subCellsBefore * GridMax() % square) % square;
    };
    graphics().clear();
    graphics().beginBitmapFill(
        TILE::F_BmpData::Create(CONST::TILE::GridFine,
                                {square, GridDivide, CONST::_colors::InkPad_PaperColor}),
        QTransform::fromTranslate(firstLine(zoom.column()), firstLine(zoom.row())));
    fillPad(graphics());
}

C_DrawingPad::C_DrawingPad() {
    surfaces_.setInputEnabled(false);
    surfaces_.setChildrenInputEnabled(false);
    surfaces_.addChild(paper_);
    surfaces_.addChild(canvas_);
    surfaces_.addChild(online_);
    surfaces_.setMask(&mask_);
    addChild(surfaces_);
    addChild(mask_);
}

void C_DrawingPad::Resize() {
    // The black shows through while a gesture fades the pad.
    for (Shape* square : std::initializer_list<Shape*>{this, &mask_}) {
        square->graphics().clear();
        square->graphics().beginFill(CONST::COLOR::BLACK);
        fillPad(square->graphics());
    }
    // The new bitmap is empty, so the strokes have to be redrawn after a resize.
    canvas_.setBitmapData(BitmapData(GridMax(), GridMax()));
    paper_.DrawGrid();
}

void C_DrawingPad::RedrawBitmap(D_Layer& day, const Magnification& zoom, const std::optional<QRectF>& area) {
    BitmapData pixels = CanvasData();
    const QTransform toPad = zoom.dayToPad();
    // Rounded outwards to whole pixels and cut to the pad. At `div` 2 with no offset, 10.2 to 20.2
    // becomes 20 to 41.
    const QRect clip = area ? toPad.mapRect(*area).toAlignedRect() & pixels.rect() : pixels.rect();
    if (clip.isEmpty())
        return;
    pixels.fillRect(clip, 0);
    // Asks for the cleared pixels mapped back to the day, not for `area`, since rounding may have
    // cleared slightly more. The clip below keeps strokes that reach outside from being laid over
    // themselves there.
    day.DrawAll(toPad.inverted().mapRect(QRectF(clip)));
    pixels.draw(virtual_, toPad, {.clip = clip});
}

BitmapData C_DrawingPad::PictureOf(D_Layer& day) {
    BitmapData picture(GridMax(), GridMax());
    day.DrawAll();
    picture.draw(virtual_);
    return picture;
}

} // namespace MyScene::InkPanel
