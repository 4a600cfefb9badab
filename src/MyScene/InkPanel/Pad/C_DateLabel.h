#pragma once

#include "MyInterface/IView.h"
#include "Platform/Display/Bitmap.h"

namespace MyScene::InkPanel {

/// The day's number in large pixel digits. It takes no input, so a stroke runs on beneath it.
class C_DateLabel : public MyInterface::SpriteView {
public:
    C_DateLabel(const QString& name, const QString& text);

    void UpdateLabel(const QString& text);
    void Resize() override;
    const QString& text() const { return text_; }

private:
    QString text_;
    Platform::Bitmap picture_;
};

} // namespace MyScene::InkPanel
