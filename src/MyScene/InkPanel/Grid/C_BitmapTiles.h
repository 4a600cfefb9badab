#pragma once

#include "MyScene/Bar/CellGrid.h"
#include "Platform/Display/BitmapData.h"

namespace MyScene::InkPanel {

/// Shrinks pictures into the equal tiles of somebody's pixels.
class TileWriter {
public:
    void SetScale(double x, double y) { scale_ = QTransform::fromScale(x, y); }
    Platform::BitmapData bitmapData() const { return pixels_; }

    double GetTileWidth() const { return tiles_.cellSize().width(); }
    double GetTileHeight() const { return tiles_.cellSize().height(); }
    QRect GetRect(int index) const;
    QPoint GetPointFromIndex(int index) const { return GetRect(index).topLeft(); }
    /// -1 outside the tiles.
    int GetIndexFromPoint(double x, double y) const { return tiles_.indexAt({x, y}); }
    /// The tile written last.
    QByteArray EncodeLastTile() const { return scratch_.encodePng(); }

protected:
    void setTarget(const Platform::BitmapData& pixels, const Bar::CellGrid& tiles);
    const Bar::CellGrid& tiles() const { return tiles_; }
    /// Replaces the tile's pixels, alpha included, by the scaled source.
    void write(const Platform::BitmapData& source, int index, QPoint offset);

private:
    Platform::BitmapData pixels_;
    Bar::CellGrid tiles_;
    QTransform scale_;
    Platform::BitmapData scratch_;
};

/// A whole bitmap seen as tiles, such as the 7 × 6 days of the month's ink.
class C_BitmapTiles : public TileWriter {
public:
    C_BitmapTiles(const Platform::BitmapData& pixels, int columns, int rows) {
        setTarget(pixels, {pixels.rect().size(), columns, rows});
    }

    /// The same number of tiles over other pixels, of any size.
    void ChangeBitmapData(const Platform::BitmapData& pixels) {
        setTarget(pixels, {pixels.rect().size(), tiles().columns, tiles().rows});
    }
    void Draw(const Platform::BitmapData& source, int index) { write(source, index, {}); }
};

/// One day's tile seen as sub-cells.
class C_SubBitmapTiles : public TileWriter {
public:
    void Reset(const Platform::BitmapData& pixels, double daySide, int div) {
        setTarget(pixels, {{daySide, daySide}, div, div});
    }
    /// `offset` is the top-left corner of the day's tile.
    void DrawOnMainBmp(const Platform::BitmapData& source, int subCell, QPoint offset) {
        write(source, subCell, offset);
    }
};

} // namespace MyScene::InkPanel
