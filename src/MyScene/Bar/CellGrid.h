/*
 * Turns a cell's index into its place and a point back into an index, by arithmetic on the size
 * and the numbers of columns and rows. Both numbers must be above zero, since they serve as
 * divisors.
 */
#pragma once

#include "CONST/Identifiers.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Numbers.h"

namespace MyScene::Bar {

/// An area divided into equal cells, numbered row by row.
struct CellGrid {
    QSizeF size;
    int columns = 1;
    int rows = 1;

    int count() const { return columns * rows; }
    bool has(int index) const { return index >= 0 && index < count(); }
    QSizeF cellSize() const { return {size.width() / columns, size.height() / rows}; }

    QRectF cell(int index) const {
        // With 7 columns and 2 rows in 700 by 200 pixels, index 9 is column 2 of row 1, at (200,
        // 100).
        const int column = index % columns;
        const int row = index / columns;
        return {QPointF(column * cellSize().width(), row * cellSize().height()), cellSize()};
    }

    /// The next cell in a direction of `CONST::DIR`; at the edge, the same one.
    int neighbourOf(int index, const QString& direction) const {
        const int column = index % columns;
        if (direction == CONST::DIR::UP && has(index - columns))
            return index - columns;
        if (direction == CONST::DIR::DOWN && has(index + columns))
            return index + columns;
        // Left and right test the column, as `has` alone would let the step run on into the
        // neighbouring row.
        if (direction == CONST::DIR::LEFT && column > 0)
            return index - 1;
        if (direction == CONST::DIR::RIGHT && column < columns - 1)
            return index + 1;
        return index;
    }

    /// -1 outside the area.
    int indexAt(QPointF point) const {
        if (!Platform::contains({{}, size}, point))
            return -1;
        // Should the quotient reach 7 in a row of 7, it would name the first cell of the next row;
        // the limit makes it 6.
        const int column = qMin(Platform::floorToInt(point.x() / cellSize().width()), columns - 1);
        const int row = qMin(Platform::floorToInt(point.y() / cellSize().height()), rows - 1);
        return column + row * columns;
    }
};

} // namespace MyScene::Bar
