#pragma once

#include "MyInterface/IOnNotified.h"
#include "MyInterface/IView.h"
#include "Platform/Display/Bitmap.h"

namespace MyScene::YearPanel {

/// A rounded plate, one cell wide, with up to four characters in the pixel font.
class Plate : public MyInterface::SpriteView, public MyInterface::IOnNotified {
public:
    const QString& GetText() const { return text_; }
    /// The new text starts where the old one did.
    void UpdateLabel(const QString& text);

    void Resize() override;
    void OnNotified(const QString& /*name*/, const MyInterface::Notice& /*data*/) override {}

protected:
    struct Look {
        Platform::Rgb fill;
        Platform::Rgb outline;
        bool textHasShadow;
    };

    Plate(const QString& name, QString text, const Look& look);

private:
    Look look_;
    QString text_;
    Platform::Bitmap letters_;
};

class C_Label : public Plate {
public:
    C_Label(const QString& name, const QString& text);
};

/// Its owner listens for the clicks.
class C_Btn : public Plate {
public:
    C_Btn(const QString& name, const QString& text);

    void Resize() override;

private:
    void press();
    void release();
    void drawFace();

    Platform::Shape face_;
    bool pressed_ = false;
};

} // namespace MyScene::YearPanel
