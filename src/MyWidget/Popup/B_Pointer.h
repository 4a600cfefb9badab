#pragma once

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Sprite.h"

namespace MyWidget::Popup {

/// The wedge from the card's centre to the place where the item was dropped.
class B_Pointer : public Platform::Shape {
public:
    /// Its base runs through `centre`: across in portrait, down in landscape.
    void Draw(QPointF centre, QPointF target, bool landscape) {
        const int reach = 3 * MyClass::App::CellSize() / 4;
        const QPointF half = landscape ? QPointF(0, reach) : QPointF(reach, 0);
        QPainterPath wedge(centre - half);
        wedge.lineTo(target);
        wedge.lineTo(centre + half);
        graphics().clear();
        graphics().beginFill(CONST::COLOR::OFFWHITE);
        graphics().drawPath(wedge);
        graphics().endFill();
    }
};

} // namespace MyWidget::Popup
