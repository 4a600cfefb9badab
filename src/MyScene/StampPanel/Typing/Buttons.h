#pragma once

#include "EVENT/CmdType.h"
#include "MyInterface/IHub.h"
#include "MyInterface/IView.h"
#include "MyScene/StampPanel/Model.h"
#include "Platform/Display/Bitmap.h"
#include "Platform/Text/TextField.h"
#include "UI/Basic/IControl.h"

namespace MyScene::StampPanel {

struct ButtonOptions {
    /// In cells.
    double w = 1;
    double h = 1;
    /// At a cell size of 72.
    double fontSize = 28;
    Platform::Rgb backColor = 0xF48FB1;
    Platform::Rgb fontColor = 0xFCE4EC;
};

/// A text button. A click sends its label.
class B_Btn : public UI::Basic::SpriteControl {
public:
    B_Btn(const QString& label, MyInterface::IHub& hub, const ButtonOptions& options = {});

    void SetCmdType(const QString& type) { cmdType_ = type; }
    void OnClick() { hub_.Send(cmdType_, name()); }
    /// In pixels, for the next drawing.
    void SetSize(double width, double height) override { size_ = {width, height}; }
    void Redraw() override { draw(1); }
    void Resize() override;

private:
    void draw(double opacity);

    MyInterface::IHub& hub_;
    ButtonOptions options_;
    QString cmdType_ = EVENT::CmdType::btnClick;
    QSizeF size_;
    Platform::TextField label_;
};

/// Shows the typed text as the stamp that it will be. While there is one, the disc trembles and a press on it
/// picks the stamp up.
class B_StampBtn : public Platform::Sprite, public MyInterface::IResize, public MyInterface::IOnNotified {
public:
    B_StampBtn(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
    void SetState(bool on);

private:
    void drawDisc(Platform::Rgb outline, Platform::Rgb fill, double shrink = 0);
    void drawState();
    void drawPicture();

    Model& model_;
    int diameter_ = 0;
    bool on_ = false;
    Platform::Bitmap picture_;
    Platform::Timer jitter_;
};

} // namespace MyScene::StampPanel
