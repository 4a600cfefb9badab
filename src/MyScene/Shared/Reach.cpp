/*
 * Keeps display parts inside a given room, moving them no further than needed. Both axes go
 * through the same one-dimensional rule, and `roomBesideHeader` supplies the stage without its
 * header strip.
 */
#include "MyScene/Shared/Reach.h"

#include "MyClass/Shell/App.h"
#include "MyScene/Bar/IconLook.h"
#include "Platform/Display/Stage.h"

#include <algorithm>

using MyClass::App;

namespace MyScene::Shared {

QRectF roomBesideHeader() {
    const QRectF stage({}, Platform::stage().size());
    const double header = App::CellSize() - Bar::shadowStrip(App::CellSize());
    return App::IsLandscape() ? stage.adjusted(header, 0, 0, 0) : stage.adjusted(0, header, 0, 0);
}

double keptWithin(double position, double length, double from, double to) {
    // Within 0 to 100, a length of 30 at 90 moves to 70. A length of 120 is centred at -10
    // instead, as `std::clamp` needs bounds in order.
    if (length > to - from)
        return from + (to - from - length) / 2;
    return std::clamp(position, from, to - length);
}

QPointF keptWithin(const QRectF& part, const QRectF& room) {
    return {keptWithin(part.left(), part.width(), room.left(), room.right()),
            keptWithin(part.top(), part.height(), room.top(), room.bottom())};
}

void keepWithin(Platform::DisplayObject& part, const QRectF& room) {
    const QRectF bounds = part.boundsInParent();
    part.setPosition(part.position() + keptWithin(bounds, room) - bounds.topLeft());
}

} // namespace MyScene::Shared
