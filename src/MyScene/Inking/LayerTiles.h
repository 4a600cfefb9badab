#pragma once

#include "MyInterface/IHub.h"
#include "MyScene/InkPanel/Grid/C_BitmapTiles.h"
#include "Platform/Display/Bitmap.h"
#include "UI/Basic/IControl.h"

namespace MyScene::Inking {

/// Grid lines with a frame on the focused tile and a lighter one for the pointer. An index that names no tile
/// moves neither.
class C_GridSheet : public UI::Basic::SpriteControl {
public:
    C_GridSheet(double width, double height, int divX, int divY);

    void DrawGrid();
    /// Moves the lines, but not the two frames.
    void Move(double x, double y) override { lines_.setPosition(x, y); }

    int GetIndex() const { return focused_; }
    /// -1 outside the tiles.
    int GetIndexFromPoint(double x, double y) const { return grid_.indexAt({x, y}); }
    void FocusAt(int index);
    /// One tile in a direction of `CONST::DIR`, stopping at the edge.
    void MoveCursor(const QString& direction) { FocusAt(grid_.neighbourOf(focused_, direction)); }
    void HighlightAt(int index);
    void HighlightOff() { hover_.setVisible(false); }

private:
    Bar::CellGrid grid_;
    int focused_ = 0;
    Platform::Shape lines_;
    Platform::Shape hover_;
    Platform::Shape focus_;
};

/// Shows every layer in miniature. A click sends "btnClick" with the tile's index, or -1 on the rim.
class G_GridBitmap : public UI::Basic::SpriteControl {
public:
    G_GridBitmap(InkPanel::C_BitmapTiles& tiles, C_GridSheet& sheet, MyInterface::IHub& hub);

    void Draw(const Platform::BitmapData& source, int index) { tiles_.Draw(source, index); }
    void SetDrawScale(double x, double y) { tiles_.SetScale(x, y); }
    void SetBgColor(Platform::Rgb color);

    int GetIndex() const { return sheet_.GetIndex(); }
    void FocusAt(int index) { sheet_.FocusAt(index); }
    void MoveCursor(const QString& direction) { sheet_.MoveCursor(direction); }
    void HighlightOff() { sheet_.HighlightOff(); }

private:
    InkPanel::C_BitmapTiles& tiles_;
    C_GridSheet& sheet_;
    Platform::Bitmap picture_;
};

} // namespace MyScene::Inking
