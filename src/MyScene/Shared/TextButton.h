#pragma once

#include "MyInterface/IHub.h"
#include "Platform/Text/TextField.h"
#include "UI/Basic/IControl.h"

namespace MyScene::Shared {

/// A rounded push button that shows its name. Its fill fades under the pointer, and further when pressed.
class TextButton : public UI::Basic::SpriteControl {
public:
    void SetCmdType(const QString& type) { cmdType_ = type; }
    /// Sends the command type, at first "btnClick", with the name.
    void OnClick();

    /// For the next drawing.
    void SetSize(double width, double height) override { look_.area.setSize({width, height}); }
    void Redraw() override;

    /// The size asked for, or less if the name would not fit.
    double GetTextSize() const { return caption_.style().size; }
    void SetTextSize(double size);

protected:
    struct Look {
        QRectF area;
        Platform::Rgb backColor;
        Platform::TextStyle text;
        bool outlined;
    };

    TextButton(const QString& name, MyInterface::IHub& hub, Look look);

private:
    void drawFace(double opacity);

    MyInterface::IHub& hub_;
    QString cmdType_;
    Look look_;
    Platform::TextField caption_;
};

} // namespace MyScene::Shared
