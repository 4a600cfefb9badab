#pragma once

#include "MyInterface/IView.h"
#include "MyScene/Bar/IconBar.h"

namespace MyScene::Header {

/// The olive bar at the top of a screen, or at its left in landscape. It sends "HeadrClick" unless told
/// otherwise.
class W_Header : public Bar::IconBar, public MyInterface::IView {
public:
    W_Header(Platform::Sprite& page, MyInterface::IHub& hub, QStringList ids);

    /// A back arrow and five empty cells.
    static QStringList BackOnly();

    /// Draws the bar for the present stage and puts it on top of its page. Call it after construction too.
    void Resize() override { rebuild(); }
    /// Makes the undo and redo cells follow the command stack.
    void CheckUndoRedo();

    void AddOn(Platform::Sprite& parent) override { grid().AddOn(parent); }
    void RemoveFromParent() override { grid().RemoveFromParent(); }
    void Move(double x, double y) override { grid().Move(x, y); }
    void Rotate() override {}
    void Refresh() {}
    void Redraw() {}
    void SetSize(double /*width*/, double /*height*/) {}

    const QString& name() const override { return name_; }
    void setName(const QString& name) override { name_ = name; }

    /// The page, not the bar; the sizes below are the page's too.
    Platform::Sprite& GetSprite() { return page(); }
    double width() const override { return page().width(); }
    void setWidth(double width) override { page().setWidth(width); }
    double height() const override { return page().height(); }
    void setHeight(double height) override { page().setHeight(height); }

private:
    QString name_;
};

} // namespace MyScene::Header
