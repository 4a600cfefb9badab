#pragma once

#include "Platform/Display/Sprite.h"

namespace UI::Basic {

class IControl {
public:
    virtual ~IControl() = default;
    virtual void Refresh() = 0;
    virtual void Redraw() = 0;
    virtual void Resize() = 0;
    /// What shows the control.
    virtual Platform::Sprite& GetSprite() = 0;
    virtual void SetSize(double width, double height) = 0;
    virtual void AddOn(Platform::Sprite& parent) = 0;
    virtual void RemoveFromParent() = 0;
    virtual void Move(double x, double y) = 0;
};

/// A control that is its own sprite. It overrides those of the drawing operations that it needs.
class SpriteControl : public Platform::Sprite, public IControl {
public:
    void Refresh() override {}
    void Redraw() override {}
    void Resize() override {}
    Platform::Sprite& GetSprite() override { return *this; }
    void SetSize(double /*width*/, double /*height*/) override {}
    void AddOn(Platform::Sprite& parent) override { parent.addChild(*this); }
    void RemoveFromParent() override { removeFromParent(); }
    void Move(double x, double y) override { setPosition(x, y); }
};

} // namespace UI::Basic
