#pragma once

#include "Platform/Display/Bitmap.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/TextField.h"

/// The information page's buttons. Each is drawn once, for the cell size `c`.
namespace MyScene::Credit {

class FramedButton : public Platform::Sprite {
protected:
    /// Filled with pink checks, or plain pink.
    FramedButton(int c, double cellsHigh, bool checked);
    /// Adds a part in the middle, moved down by `shift` times its own height.
    void centre(Platform::DisplayObject& part, double shift = 0);

private:
    QSizeF size_;
};

class QuitButton : public FramedButton {
public:
    explicit QuitButton(int c);

private:
    Platform::Bitmap word_;
};

class StoreButton : public FramedButton {
public:
    explicit StoreButton(int c);

private:
    Platform::Bitmap stars_;
    Platform::Bitmap word_;
};

class SiteButton : public FramedButton {
public:
    explicit SiteButton(int c);
    /// The address alone follows the cell size, as far as it fits the button.
    void SetTextSize(double size);

private:
    Platform::TextField address_;
};

class PrivacyButton : public FramedButton {
public:
    explicit PrivacyButton(int c);

private:
    Platform::Bitmap words_;
};

} // namespace MyScene::Credit
