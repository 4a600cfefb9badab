/*
 * Keeps a cursor and a highlighted cell, both as indices into one grid. Moving the cursor changes
 * only a number, whereas a change of the highlight, or `Resize`, draws the mark again from the
 * grid's present measures.
 */
#include "MyScene/Bar/C_GridSheet.h"

namespace MyScene::Bar {

C_GridSheet::C_GridSheet(double width, double height, int divX, int divY, BarType type)
    : grid_{{width, height}, divX, divY}, type_(type) {}

void C_GridSheet::SetDivXY(int divX, int divY) {
    grid_.columns = divX;
    grid_.rows = divY;
}

void C_GridSheet::Resize() {
    cursor_ = 0;
    drawHighlight();
}

void C_GridSheet::FocusAt(int index) {
    if (grid_.has(index))
        cursor_ = index;
}

void C_GridSheet::MoveCursor(const QString& direction) {
    FocusAt(grid_.neighbourOf(cursor_, direction));
}

void C_GridSheet::HighlightAt(int index) {
    if (!grid_.has(index))
        return;
    highlighted_ = index;
    drawHighlight();
}

void C_GridSheet::HighlightOff() {
    highlighted_ = -1;
    drawHighlight();
}

void C_GridSheet::drawHighlight() {
    graphics().clear();
    if (highlighted_ < 0 || type_ == BarType::Header)
        return;

    constexpr Platform::Rgb Pink = 0xEC407A;
    const QRectF cell = grid_.cell(highlighted_);
    if (type_ == BarType::Plain) {
        graphics().lineStyle(4, Pink);
        // Half the line's width lies on each side of its path, so an inset of 2 keeps a line of 4
        // inside the cell.
        graphics().drawRect(cell.adjusted(2, 2, -2, -2));
        return;
    }

    // Along the edge that faces the page's content.
    const QRectF inner = cell.adjusted(4, 4, -4, -4);
    const bool footer = type_ == BarType::Footer;
    const QPointF from = footer ? inner.topLeft() : inner.bottomRight();
    // In portrait a footer gets its top edge and a menu its bottom edge; otherwise a footer gets
    // its left edge and a menu its right one.
    const QPointF to = footer == liesAcross() ? inner.topRight() : inner.bottomLeft();
    graphics().lineStyle(8, Pink);
    graphics().moveTo(from.x(), from.y());
    graphics().lineTo(to.x(), to.y());
}

} // namespace MyScene::Bar
