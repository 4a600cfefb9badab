#pragma once

#include "UI/Kit/Context.h"

namespace MyScene::Inking {

/// A bar with an arrow that points in its record's direction. A click sends its name.
class B_BtnArrow : public UI::Kit::Control {
public:
    B_BtnArrow(const QString& name, MyInterface::IHub& hub, UI::Kit::ContextPtr context = {});

    void SetCmdType(const QString& type) { cmdType_ = type; }
    void OnClick() { hub_.Send(cmdType_, name()); }
    void Redraw() override;
    /// Centres the bar on that point.
    void Move(double x, double y) override { setPosition(x - context().w / 2, y - context().h / 2); }

private:
    void draw(double alpha);

    MyInterface::IHub& hub_;
    QString cmdType_;
};

} // namespace MyScene::Inking
