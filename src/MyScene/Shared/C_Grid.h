#pragma once

#include "MyInterface/IView.h"
#include "MyScene/Bar/CellGrid.h"

namespace MyScene::Shared {

/// Lies over the calendar window and draws its frame, the day cursor and the hover cursor. Indexes are grid
/// indexes; one outside the grid moves nothing.
class C_Grid : public MyInterface::SpriteView {
public:
    C_Grid(double width, double height, int divX, int divY);

    /// From now on the whole grid takes the pointer: the hover cursor follows it from when it comes over the
    /// grid until it leaves any object on the stage, and a click on a cell is reported.
    void TakeInput(std::function<void(int index)> clicked);

    void FocusAt(int index);
    void FocusOff() { cursor_.setVisible(false); }
    void HighlightAt(int index);
    void HighlightOff() { highlight_.setVisible(false); }
    /// One cell in a direction of `CONST::DIR`, stopping at the edge. It shows at the next `FocusAt`.
    void MoveCursor(const QString& direction) { index_ = grid_.neighbourOf(index_, direction); }
    int GetIndex() const { return index_; }
    int Count() const { return grid_.count(); }

    /// -1 outside the cells.
    int GetIndexFromPoint(double x, double y) const { return grid_.indexAt({x, y}); }
    QPointF GetPointFromGridIndex(int index) const { return grid_.cell(index).topLeft(); }
    double W() const { return grid_.size.width(); }
    double H() const { return grid_.size.height(); }

    /// These two show at the next `Resize`.
    void SetSize(double width, double height) { grid_.size = {width, height}; }
    void SetDivXY(int divX, int divY);
    /// Shows the day cursor too.
    void Resize() override;

protected:
    /// Line widths are in pixels. There are no lines between the cells at width 0.
    struct Look {
        double frame = 0;
        double cursor = 0;
        double inner = 0;
        double hoverAlpha = 0.5;
    };

    /// In place of the day grid's look, which grows with the cell size. It shows at the next `Resize`.
    void SetLook(const Look& look) { look_ = look; }

private:
    void DrawGrid();
    void drawInnerLines(double lineWidth);
    int indexUnder(const Platform::PointerEvent& event) const;
    void followPointer();
    void stopFollowing();

    Bar::CellGrid grid_;
    int index_;
    std::optional<Look> look_;
    std::function<void(int)> clicked_;
    bool following_ = false;
    Platform::Shape frame_;
    Platform::Shape highlight_;
    Platform::Shape cursor_;
};

} // namespace MyScene::Shared
