#pragma once

#include "Platform/Display/Graphics.h"

#include <optional>

namespace MyInterface {

/// An icon that draws itself at any size.
class IShape {
public:
    using Color = std::optional<Platform::Rgb>;

    virtual ~IShape() = default;

    /// Adds the icon to what `graphics` holds, in the square of side `size` whose top-left corner is `point`.
    /// A colour that is left out is the icon's own.
    virtual void DrawOn(Platform::Graphics& graphics, QPointF point, double size, Color color0 = {},
                        Color color1 = {}) = 0;
};

} // namespace MyInterface
