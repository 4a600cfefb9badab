#pragma once

#include "Platform/Display/Bitmap.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/TextField.h"

/// The information page's buttons. They are as large at every cell size from 96 up, and smaller below.
namespace MyScene::Credit {

class FramedButton : public Platform::Sprite {
public:
    /// Draws the button for the present cell size.
    void Resize();

protected:
    /// Filled with pink checks, or plain pink.
    FramedButton(double unitsHigh, bool checked) : unitsHigh_(unitsHigh), checked_(checked) {}
    /// Adds a part in the middle, moved down by `shift` times its own height.
    void centre(Platform::DisplayObject& part, double shift = 0);

private:
    virtual void drawFace() = 0;

    double unitsHigh_;
    bool checked_;
    QSizeF size_;
};

class QuitButton : public FramedButton {
public:
    QuitButton() : FramedButton(2.5, false) {}

private:
    void drawFace() override;

    Platform::Bitmap word_;
};

class StoreButton : public FramedButton {
public:
    StoreButton() : FramedButton(1.5, true) {}

private:
    void drawFace() override;

    Platform::Bitmap stars_;
    Platform::Bitmap word_;
};

class SiteButton : public FramedButton {
public:
    SiteButton() : FramedButton(1.5, true) {}

private:
    void drawFace() override;

    Platform::TextField address_;
};

class PrivacyButton : public FramedButton {
public:
    PrivacyButton() : FramedButton(1.5, true) {}

private:
    void drawFace() override;

    Platform::Bitmap words_;
};

} // namespace MyScene::Credit
