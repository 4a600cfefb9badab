#pragma once

#include "MyInterface/IView.h"
#include "Platform/Display/Bitmap.h"

namespace MyClass {

/// Angles are in degrees unless the name says otherwise, and are brought into no range.
namespace Vector2 {
QPointF rotateP(QPointF point, double angle);
double radianBetween(QPointF first, QPointF second);
double angleBetween(QPointF first, QPointF second);
} // namespace Vector2

/// The pin that carries a dragged label beside the finger. It points down in portrait, right in landscape.
class StampSprite : public Platform::Sprite, public MyInterface::IResize {
public:
    StampSprite();
    void Resize() override;

    /// Takes up that picture, and stands off from it so that the finger will not cover it.
    void PickUp(const Platform::BitmapData& picture, QPointF pictureOnPage);
    const Platform::Bitmap& BitmapBase() const { return carried_; }

protected:
    Platform::Bitmap& carried() { return carried_; }
    /// With the outline.
    QSizeF size() const { return size_; }

private:
    void drawArc(QPointF centre, double radius, double from, double sweep);

    Platform::Bitmap carried_;
    QSizeF size_;
};

/// The outline of the 42 days, shown on the calendar panel while a label is dragged.
class C_DropZone : public Platform::Shape, public MyInterface::IResize {
public:
    explicit C_DropZone(Platform::Sprite& panel);
    /// Also puts it on top of the panel's layers.
    void Resize() override;

private:
    Platform::Sprite& panel_;
};

} // namespace MyClass
