#pragma once

#include "CONST/Icons.h"
#include "MyScene/Bar/CellGrid.h"
#include "MyScene/Bar/IconLook.h"
#include "Platform/Display/Bitmap.h"
#include "UI/Basic/IControl.h"

#include <span>

namespace MyScene::Bar {

/// A row or column of icons in one bitmap. Each icon's states are prepared once, so that a change of state
/// only copies pixels. It handles no input: its owner finds the tile and asks for a state of `CONST::STATE`.
/// An index outside the tiles is ignored everywhere.
class C_BmpTilesFromShape : public UI::Basic::SpriteControl {
public:
    C_BmpTilesFromShape(double width, double height, int divX, int divY, IconStyle style);

    /// Prepares the tile's pictures at the cell size of the last `Resize`, and shows nothing. Icons that are
    /// given the same `cacheKey` are taken to look alike, and are drawn once for all bars of a style.
    void CreateAt(MyInterface::IShape& icon, int index, const QString& cacheKey = {});
    struct Icon {
        MyInterface::IShape& shape;
        int index;
        QString cacheKey;
    };
    /// As `CreateAt` for each, but those that need drawing are drawn side by side.
    void CreateAll(std::span<const Icon> icons);
    /// Shows what `CreateAt` prepared: a bar's tile in its stored state, a strip's as normal.
    void DrawAt(MyInterface::IShape& icon, int index);

    /// An inactive tile refuses to be pressed or hovered over, a pressed one to be hovered over, and one that
    /// is toggled on refuses both and "normal" too. A strip's tile without pictures refuses everything.
    void SetState(unsigned state, int index);
    unsigned GetState(int index) const;
    /// Takes the hover look from every tile and gives it to `hovered`, if that accepts it.
    void ClearFocus(int hovered = -1);
    /// Makes every tile normal.
    void Clear();

    /// -1 outside the tiles.
    int GetIndexFromPoint(double x, double y) const { return grid_.indexAt({x, y}); }
    QRect GetRect(int index) const;
    QPoint GetPointFromIndex(int index) const { return GetRect(index).topLeft(); }
    double GetTileWidth() const { return grid_.cellSize().width(); }
    double GetTileHeight() const { return grid_.cellSize().height(); }

    /// These two take effect at the next `Resize`. The number of tiles never changes.
    void SetDivXY(int divX, int divY);
    void SetSize(double width, double height) override { wanted_.size = {width, height}; }
    /// Leaves the bitmap empty until the tiles are created and drawn again. Stored states stay.
    void Resize() override;

    /// As last set, not as drawn.
    double width() const { return wanted_.size.width(); }
    double height() const { return wanted_.size.height(); }
    Platform::BitmapData bitmapData() const { return bitmap_.bitmapData(); }

private:
    struct Tile {
        StateImages images;
        unsigned state = CONST::STATE::NORMAL;
        /// What the bitmap holds, so that no copy is made, and nothing repainted, for no change.
        Platform::BitmapData shown;
        QPoint shownAt;
    };

    bool isStrip() const { return style_ == IconStyle::StampStrip || style_ == IconStyle::InkStrip; }
    bool has(int index) const { return index >= 0 && index < static_cast<int>(tiles_.size()); }
    Tile& tile(int index) { return tiles_[static_cast<std::size_t>(index)]; }
    void show(int index, unsigned state, int offset);

    IconStyle style_;
    int cellSize_ = 0;
    IconLook look_;
    CellGrid wanted_;
    CellGrid grid_;
    std::vector<Tile> tiles_;
    Platform::Bitmap bitmap_;
};

} // namespace MyScene::Bar
