#pragma once

#include "Platform/Display/Sprite.h"

namespace MyScene::InkPanel {

/// Red handles on the points of a stroke. One can be dragged, and snaps to the grid when it is let go.
class A_Anchors : public Platform::Object {
public:
    /// Told where the handle of that point is now, so that its owner can move the point and draw again.
    using Moved = std::function<void(int pointIndex, QPointF position)>;

    A_Anchors(Platform::Sprite& container, double snapSize, Moved moved)
        : container_(container), snapSize_(snapSize), moved_(std::move(moved)) {}

    /// For the next point, counting from the last `ClearAnchors`.
    void AddAnchor(double x, double y);
    /// The handles are kept for reuse.
    void ClearAnchors();

private:
    void pickUp(int index, Platform::PointerEvent& press);
    void drop();
    Platform::Sprite& handle(int index) { return *handles_[static_cast<std::size_t>(index)]; }

    Platform::Sprite& container_;
    double snapSize_;
    Moved moved_;
    std::vector<std::unique_ptr<Platform::Sprite>> handles_;
    int shown_ = 0;
    int dragged_ = -1;
};

} // namespace MyScene::InkPanel
