#pragma once

#include "MyInterface/IView.h"
#include "Platform/Display/Bitmap.h"
#include "Platform/Text/TextField.h"

namespace MyScene::Shared {

enum class ColorBtnStyle {
    /// Cream, always upright; the name is framed, and inverted while the button is on.
    Naming,
    /// Brown, and lying on its side in landscape.
    Statistics,
};

/// One colour label as a button of one by two cells: its name, its dot and an on/off switch.
/// Its owner listens for the clicks.
class B_ColorBtn : public Platform::Sprite, public MyInterface::IResize {
public:
    B_ColorBtn(int id, Platform::Rgb color, ColorBtnStyle style);

    int GetId() const { return id_; }
    bool IsOn() const { return on_; }
    void SetState(bool on);
    const QString& GetText() const { return caption_.text(); }
    void SetText(const QString& text) { caption_.setText(text); }

    /// The name and the state stay.
    void Resize() override;

private:
    bool isNaming() const { return style_ == ColorBtnStyle::Naming; }
    void drawDot();
    void drawState();
    Platform::Argb pictureGround() const;
    void arrange();

    int id_;
    Platform::Rgb color_;
    ColorBtnStyle style_;
    int cell_ = 0;
    bool on_ = false;

    Platform::TextField caption_;
    Platform::Bitmap dot_;
    Platform::Bitmap switch_;
};

} // namespace MyScene::Shared
