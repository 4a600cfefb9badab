#pragma once

#include <QRectF>

namespace Platform {
class DisplayObject;
}

namespace MyScene::Shared {

/// The stage less its header bar, which runs down the left side in landscape and across the top in portrait.
QRectF roomBesideHeader();

/// Where a part that a layout puts at `position` goes so that it lies between `from` and `to`: where it
/// already does, it stays; where it sticks out, it moves in as far as it must; and where it is longer than
/// the room, it is centred on the room. So a stage smaller than its layout still shows every control at least
/// in part.
double keptWithin(double position, double length, double from, double to);

/// The same along both axes: the new top-left corner of the part.
QPointF keptWithin(const QRectF& part, const QRectF& room);

/// Moves a part of a page that lies at the stage's origin so, by its bounds.
void keepWithin(Platform::DisplayObject& part, const QRectF& room);

} // namespace MyScene::Shared
