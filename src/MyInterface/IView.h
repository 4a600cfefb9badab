#pragma once

#include "Platform/Display/Sprite.h"

namespace MyInterface {

class IResize {
public:
    virtual ~IResize() = default;
    /// Draws again for the present `App::Scale` and `App::Orientaion`.
    virtual void Resize() = 0;
};

class IDispose {
public:
    virtual ~IDispose() = default;
    /// Drops listeners and children.
    virtual void Dispose() = 0;
};

class IView {
public:
    virtual ~IView() = default;
    virtual void Resize() = 0;
    virtual void AddOn(Platform::Sprite& parent) = 0;
    virtual void RemoveFromParent() = 0;
    virtual void Move(double x, double y) = 0;
    /// The orientation changed, the cell size did not.
    virtual void Rotate() = 0;

    virtual const QString& name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double height) = 0;
};

/// A view that is a display object itself, as most are. Only `Resize` is left to write.
class SpriteView : public Platform::Sprite, public IView {
public:
    void AddOn(Platform::Sprite& parent) override { parent.addChild(*this); }
    void RemoveFromParent() override { removeFromParent(); }
    void Move(double x, double y) override { setPosition(x, y); }
    void Rotate() override {}

    const QString& name() const override { return Sprite::name(); }
    void setName(const QString& name) override { Sprite::setName(name); }
    double width() const override { return Sprite::width(); }
    void setWidth(double width) override { Sprite::setWidth(width); }
    double height() const override { return Sprite::height(); }
    void setHeight(double height) override { Sprite::setHeight(height); }
};

} // namespace MyInterface
