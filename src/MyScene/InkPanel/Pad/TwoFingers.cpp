/*
 * Follows touch points from the first finger down to the last one up. The first finger is merely
 * recorded; a further one turns the gesture on, dims the pad and calls `began_`. Moves are then
 * judged until one gives a decision, which is held back until no finger is down and handed to
 * `ended_`.
 */
#include "MyScene/InkPanel/Pad/TwoFingers.h"

#include "CONST/Identifiers.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"

#include <QLineF>

using namespace CONST;
using namespace Platform;

namespace MyScene::InkPanel {
namespace {

// Splits the circle into quarters at about 45 and 135 degrees, in radians, with y growing
// downwards. Fingers moving up by (0, -50) give -1.57 and so `DOWN`. A move to the left lies where
// the angle jumps between plus and minus pi, hence the two tests for `RIGHT`.
QString directionAgainst(QPointF move) {
    constexpr double Eighth = 0.79;
    constexpr double ThreeEighths = 2.36;
    const double angle = std::atan2(move.y(), move.x());
    if (angle < -ThreeEighths || angle >= ThreeEighths)
        return DIR::RIGHT;
    if (angle < -Eighth)
        return DIR::DOWN;
    return angle > Eighth ? DIR::UP : DIR::LEFT;
}

} // namespace

TwoFingers::Decision TwoFingers::Judge(const Track& first, const Track& second, double reach) {
    constexpr double Parallel = 0.8;
    const double firstLength = QLineF(first.start, first.latest).length();
    const double secondLength = QLineF(second.start, second.latest).length();
    // With a `reach` of zero or more this also keeps the division below from meeting a zero
    // length.
    if (firstLength <= reach || secondLength <= reach)
        return {};
    const QPointF move = first.latest - first.start;
    // Near 1 the fingers go the same way, near -1 against each other. Moves of (40, 0) and (40,
    // 10) give 0.97, a cursor step; (40, 0) and (0, 40) give 0 and stay undecided, so `onMove`
    // tries again.
    const double cosine =
        QPointF::dotProduct(move, second.latest - second.start) / (firstLength * secondLength);
    if (cosine > Parallel)
        return {.direction = directionAgainst(move)};
    if (cosine >= -Parallel)
        return {};
    // Starting 100 apart and ending 180 apart is a step in; an equal distance counts as apart too.
    const bool apart =
        QLineF(first.latest, second.latest).length() >= QLineF(first.start, second.start).length();
    return {.zoom = apart ? EDIT::mag_plus : EDIT::mag_minus};
}

void TwoFingers::RegisterEvent() {
    stage().setTouchMode(TouchMode::Points);
    pad_.on(Events::TouchBegin, this, &TwoFingers::onBegin);
    // On the stage, because a finger may be lifted anywhere.
    stage().on(Events::TouchEnd, this, &TwoFingers::onLift);
    stage().on(Events::PointerCancel, this, &TwoFingers::cancel);
}

void TwoFingers::RemoveEvent() {
    cancel();
    pad_.off(this);
    stage().off(this);
    stage().setTouchMode(TouchMode::Gestures);
}

void TwoFingers::onBegin(TouchEvent& touch) {
    touch.stopPropagation();
    tracks_[touch.id] = {touch.stage, touch.stage};
    down_.insert(touch.id);
    if (touch.primary)
        return;
    isOn_ = true;
    pad_.setAlpha(0.5);
    pad_.on(Events::TouchMove, this, &TwoFingers::onMove);
    pad_.on(Events::TouchOut, this, &TwoFingers::onLift);
    began_();
}

void TwoFingers::onMove(const TouchEvent& touch) {
    // Without this the lookup below would create a track for a finger that never began here.
    if (!down_.contains(touch.id))
        return;
    tracks_[touch.id].latest = touch.stage;
    // Only the ids 0 and 1 are judged, and the first decision stands whatever the fingers do
    // later.
    if (!decision_.isMade() && tracks_.contains(0) && tracks_.contains(1))
        decision_ = Judge(tracks_[0], tracks_[1], MyClass::App::CellSize() / 2.0);
}

void TwoFingers::onLift(const TouchEvent& touch) {
    down_.erase(touch.id);
    if (down_.empty())
        end();
}

void TwoFingers::cancel() {
    // Emptied first, so that `ended_` is still called but reports no decision.
    decision_ = {};
    end();
}

void TwoFingers::end() {
    down_.clear();
    tracks_.clear();
    // A single finger ends here unreported, as does a second call for a gesture that has already
    // ended.
    if (!std::exchange(isOn_, false))
        return;
    pad_.setAlpha(1);
    pad_.off(Events::TouchMove, this);
    pad_.off(Events::TouchOut, this);
    ended_(std::exchange(decision_, {}));
}

} // namespace MyScene::InkPanel
