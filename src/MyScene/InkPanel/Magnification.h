#pragma once

#include <QTransform>

namespace MyScene::InkPanel {

/// The side of the square pad in pixels: 7.5 cells.
int GridMax();

/// Which part of the day fills the pad: one of `div` × `div` sub-cells, numbered row by row.
struct Magnification {
    static constexpr int Finest = 9;

    /// 1, which is the whole day, 3, 5, 7 or 9.
    int div = 1;
    int subCell = 0;
    /// The middle of the sub-cell chosen last, in fractions of the day. Zooming stays near it.
    QPointF point{0.5, 0.5};

    bool isOn() const { return div > 1; }
    int column() const { return subCell % div; }
    int row() const { return subCell / div; }

    /// After a step of `CONST::EDIT`: "mag_plus", "mag_minus" or "mag_normal". Any other changes nothing.
    Magnification after(const QString& step) const;
    /// The same division on another sub-cell.
    Magnification at(int otherSubCell) const;

    QTransform dayToPad() const;
    QPointF padToDay(QPointF padPoint) const;
};

} // namespace MyScene::InkPanel
