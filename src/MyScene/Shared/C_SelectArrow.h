#pragma once

#include "MyInterface/IView.h"

namespace MyScene::Shared {

/// The black pointer with a white rim that selects things. Its tip is its origin.
class C_SelectArrow : public Platform::Shape, public MyInterface::IResize {
public:
    /// At its design size, which is that for a cell of 96 pixels.
    C_SelectArrow();

    /// Scales it to the present cell size.
    void Resize() override;
    void SetOnTop() { raise(); }

    /// Move it within 0 to `limit`; true when it ran into an edge.
    bool MoveXWithin(double dx, double limit);
    bool MoveYWithin(double dy, double limit);
};

} // namespace MyScene::Shared
