#pragma once

#include "CONST/Colors.h"
#include "MyInterface/IView.h"

namespace MyScene::InkPanel {

/// A pen of the toolbar: a disc in its colour, ringed while it is the selected one.
class B_MenuBtn : public Platform::Sprite, public MyInterface::IResize {
public:
    explicit B_MenuBtn(int id = 0) : id_(id) { draw(); }

    int GetId() const { return id_; }
    /// Shows with the next `SetState`.
    void SetColor(Platform::Rgb color) { color_ = color; }
    void SetState(bool on);
    bool IsOn() const { return on_; }
    void Resize() override { draw(); }

private:
    void draw();

    int id_;
    Platform::Rgb color_ = CONST::COLOR::RED;
    bool on_ = false;
};

} // namespace MyScene::InkPanel
