/*
 * Converts between the whole day and the part of it that fills the pad.
 */
#include "MyScene/InkPanel/Magnification.h"

#include "CONST/Identifiers.h"
#include "MyClass/Shell/App.h"
#include "Platform/Core/Numbers.h"

using namespace CONST;
using namespace Platform;

namespace MyScene::InkPanel {

int GridMax() {
    // Whole pixels, rounded down: cells of 33 give 495 / 2 = 247.
    return MyClass::App::CellSize() * 15 / 2;
}

Magnification Magnification::after(const QString& step) const {
    Magnification next = *this;
    if (step == EDIT::mag_plus)
        next.div = std::min(div + 2, Finest);
    else if (step == EDIT::mag_minus)
        next.div = std::max(div - 2, 1);
    else if (step == EDIT::mag_normal)
        next.div = 1;
    // The kept point decides the new sub-cell: (0.5, 0.5) at division 3 gives 1 + 3 * 1 = 4, the
    // middle one.
    next.subCell = floorToInt(point.x() * next.div) + next.div * floorToInt(point.y() * next.div);
    return next;
}

Magnification Magnification::at(int otherSubCell) const {
    Magnification next = *this;
    next.subCell = otherSubCell;
    // Sub-cell 5 of division 3 is column 2, row 1, so the point becomes (2.5 / 3, 1.5 / 3).
    next.point = QPointF(next.column() + 0.5, next.row() + 0.5) / div;
    return next;
}

QTransform Magnification::dayToPad() const {
    return scaleThenMove(div, div, -column() * GridMax(), -row() * GridMax());
}

QPointF Magnification::padToDay(QPointF padPoint) const {
    return (padPoint + QPointF(column(), row()) * GridMax()) / div;
}

} // namespace MyScene::InkPanel
