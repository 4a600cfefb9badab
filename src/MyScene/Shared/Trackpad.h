#pragma once

#include "Platform/Display/InputEvents.h"

#include <array>

namespace MyScene::Shared {

/// Whoever owns the arrow that a `Trackpad` moves.
class IArrowSteering {
public:
    virtual ~IArrowSteering() = default;
    virtual void MoveArrow(int dx, int dy) = 0;
    /// True when the arrow ran into an edge.
    virtual bool MoveArrowX(double dx) = 0;
    virtual bool MoveArrowY(double dy) = 0;
    /// The arrow has moved.
    virtual void TryToSelect() = 0;
    /// A tap without movement.
    virtual void SelectShape() = 0;
};

/// Moves an arrow by the finger's movement, not to the finger. After a quick release the arrow glides on,
/// slows down and bounces off the edges.
class Trackpad : public Platform::Object {
public:
    /// What the moves of a new drag do to a glide that still runs. With `None` the arrow never glides.
    enum class Glide { KeepsItsSpeed, FollowsTheDrag, None };

    explicit Trackpad(IArrowSteering& steering, Glide glide = Glide::KeepsItsSpeed)
        : steering_(steering), glide_(glide) {}

    /// Follows a press until its release or until the pointer leaves any object.
    void Begin(QPointF stagePoint);
    /// Ends the drag and the glide where they are.
    void Stop();

private:
    void onMove(const Platform::PointerEvent& event);
    void onRelease(const Platform::PointerEvent& event);
    void onFrame();
    void endDrag();
    QPointF moveArrowWith(QPointF stagePoint);

    IArrowSteering& steering_;
    Glide glide_;
    /// In whole pixels.
    QPointF previous_;
    /// The newest last.
    std::array<QPointF, 5> lastMoves_;
    bool moved_ = false;
    QPointF velocity_;
};

} // namespace MyScene::Shared
