/*
 * Draws an icon through a pen that takes each colour from the caller or the icon's own.
 */
#include "MyShape/IconShape.h"

#include "MyShape/IconPen.h"

namespace MyShape {

void IconShape::DrawOn(Platform::Graphics& graphics, QPointF point, double size, Color color0, Color color1) {
    size_ = size;
    IconPen pen(graphics, point, size, grid_, color0.value_or(color0_), color1.value_or(color1_));
    draw(pen);
}

} // namespace MyShape
