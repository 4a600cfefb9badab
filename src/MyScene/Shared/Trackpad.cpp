/*
 * Steers an arrow by relative pointer movement and lets it glide after a fast release. Begin hooks
 * the stage's pointer events; each move passes a whole-pixel step to the steering object and
 * records the step in a history of five. The release judges the speed from that history and may
 * start a glide, which runs on frame events until it has slowed down. The glide has its own
 * listener, so it can still run while a new drag moves the arrow.
 */
#include "MyScene/Shared/Trackpad.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"

#include <algorithm>

using namespace Platform;

namespace MyScene::Shared {
namespace {

// Squared speeds: in pixels a move, then in pixels a frame.
constexpr double GlideAbove = 150;
constexpr double RestBelow = 0.5;
constexpr double Decay = 0.87;

QPointF wholePixels(QPointF point) {
    return QPoint(toInt(point.x()), toInt(point.y()));
}

double squared(QPointF vector) {
    return QPointF::dotProduct(vector, vector);
}

} // namespace

void Trackpad::Begin(QPointF stagePoint) {
    previous_ = wholePixels(stagePoint);
    lastMoves_ = {};
    moved_ = false;
    stage().on(Events::PointerMove, this, &Trackpad::onMove);
    stage().on(Events::PointerUp, this, &Trackpad::onRelease);
    stage().on(Events::PointerOut, this, &Trackpad::onRelease);
    stage().on(Events::PointerCancel, this, &Trackpad::Stop);
}

void Trackpad::Stop() {
    stage().off(this);
}

// Leaves the Frame listener in place, unlike Stop, so a glide from an earlier drag runs on.
void Trackpad::endDrag() {
    for (const auto type : {Events::PointerMove, Events::PointerUp, Events::PointerOut})
        stage().off(type, this);
    stage().off(Events::PointerCancel, this);
}

QPointF Trackpad::moveArrowWith(QPointF stagePoint) {
    const QPointF from = std::exchange(previous_, wholePixels(stagePoint));
    // Between whole pixels: cutting the step itself would lose a pixel on every move up or to the left.
    steering_.MoveArrow(toInt(previous_.x() - from.x()), toInt(previous_.y() - from.y()));
    steering_.TryToSelect();
    return stagePoint - from;
}

void Trackpad::onMove(const PointerEvent& event) {
    moved_ = true;
    std::shift_left(lastMoves_.begin(), lastMoves_.end(), 1);
    lastMoves_.back() = moveArrowWith(event.stage);
    if (glide_ == Glide::FollowsTheDrag)
        velocity_ = lastMoves_.back();
}

void Trackpad::onRelease(const PointerEvent& event) {
    endDrag();
    if (!moved_) {
        steering_.SelectShape();
        return;
    }
    double meanSquare = 0;
    // The sum is divided by five even after fewer moves, as unused entries are zero: a single move
    // of 30 pixels gives 900 / 5 = 180, just above the 150 needed.
    for (const QPointF move : lastMoves_)
        meanSquare += squared(move) / static_cast<double>(lastMoves_.size());
    if (glide_ != Glide::None && meanSquare > GlideAbove) {
        // The very last move is mostly the finger lifting off.
        velocity_ = lastMoves_[lastMoves_.size() - 2];
        stage().on(Events::Frame, this, &Trackpad::onFrame);
    }
    moveArrowWith(event.stage);
}

void Trackpad::onFrame() {
    if (steering_.MoveArrowX(velocity_.x()))
        velocity_.rx() *= -1;
    if (steering_.MoveArrowY(velocity_.y()))
        velocity_.ry() *= -1;
    steering_.TryToSelect();
    velocity_ *= Decay;
    // Compares squares, so no root is needed. A glide that starts at 15 pixels a frame ends after
    // 22 frames.
    if (squared(velocity_) < RestBelow)
        stage().off(Events::Frame, this);
}

} // namespace MyScene::Shared
