/*
 * Scales a picture into a scratch bitmap of one tile, then copies that into the target, so the
 * target must be set first.
 */
#include "MyScene/InkPanel/Grid/C_BitmapTiles.h"

using namespace Platform;

namespace MyScene::InkPanel {

QRect TileWriter::GetRect(int index) const {
    const QRectF tile = tiles_.cell(index);
    return {toInt(tile.x()), toInt(tile.y()), toInt(tile.width()), toInt(tile.height())};
}

void TileWriter::setTarget(const BitmapData& pixels, const Bar::CellGrid& tiles) {
    pixels_ = pixels;
    tiles_ = tiles;
    // The scratch size comes from `tiles_`, which must therefore be assigned before it.
    scratch_ = BitmapData(GetTileWidth(), GetTileHeight());
}

void TileWriter::write(const BitmapData& source, int index, QPoint offset) {
    // An index outside the tiles leaves the scratch untouched too, so `EncodeLastTile` still gives
    // the earlier tile.
    if (!tiles_.has(index))
        return;
    scratch_.clear();
    scratch_.draw(source, scale_);
    pixels_.copyPixels(scratch_, scratch_.rect(), GetPointFromIndex(index) + offset);
}

} // namespace MyScene::InkPanel
