#pragma once

#include "MyScene/Bar/BarStyle.h"
#include "MyScene/Bar/CellGrid.h"
#include "UI/Basic/IControl.h"

namespace MyScene::Bar {

/// Where a bar's cells are, which has the cursor (it shows nowhere), and the mark on the highlighted one.
/// `Move` says where the cells begin within the bar.
class C_GridSheet : public UI::Basic::SpriteControl {
public:
    C_GridSheet(double width, double height, int divX, int divY, BarType type);

    double W() const { return grid_.size.width(); }
    double H() const { return grid_.size.height(); }
    void SetSize(double width, double height) override { grid_.size = {width, height}; }
    void SetDivXY(int divX, int divY);
    /// Takes the cursor to cell 0. The highlight stays with its cell.
    void Resize() override;

    /// For a point of the bar; -1 outside the cells.
    int GetIndexFromPoint(double x, double y) const { return grid_.indexAt(QPointF(x, y) - position()); }

    int GetIndex() const { return cursor_; }
    void FocusAt(int index);
    /// One cell in a direction of `CONST::DIR`, stopping at the edge.
    void MoveCursor(const QString& direction);

    void HighlightAt(int index);
    void HighlightOff();

private:
    void drawHighlight();

    CellGrid grid_;
    BarType type_;
    int cursor_ = 0;
    int highlighted_ = -1;
};

} // namespace MyScene::Bar
