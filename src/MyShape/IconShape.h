#pragma once

#include "MyInterface/IShape.h"

#include <limits>

namespace MyShape {

class IconPen;

/// What the icons share: a square design grid and two colours of their own.
class IconShape : public MyInterface::IShape {
public:
    void DrawOn(Platform::Graphics& graphics, QPointF point, double size, Color color0 = {},
                Color color1 = {}) override;

    /// The size last drawn; not a number before that.
    double GetWidth() const { return size_; }
    double GetHeight() const { return size_; }

protected:
    static constexpr Platform::Rgb White = 0xFFFFFF;
    static constexpr Platform::Rgb Charcoal = 0x444444;
    static constexpr Platform::Rgb Olive = 0x928559;
    static constexpr Platform::Rgb Brown = 0x795548;

    explicit IconShape(int grid, Platform::Rgb color0 = White, Platform::Rgb color1 = Charcoal)
        : grid_(grid), color0_(color0), color1_(color1) {}

private:
    virtual void draw(IconPen& pen) const = 0;

    int grid_;
    Platform::Rgb color0_;
    Platform::Rgb color1_;
    double size_ = std::numeric_limits<double>::quiet_NaN();
};

/// Draws nothing: an empty cell of a bar.
class S_Null : public IconShape {
public:
    S_Null() : IconShape(1) {}

private:
    void draw(IconPen& /*pen*/) const override {}
};

} // namespace MyShape
