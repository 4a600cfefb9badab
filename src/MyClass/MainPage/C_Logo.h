#pragma once

#include "Platform/Display/Bitmap.h"
#include "UI/Basic/IControl.h"

namespace MyClass {

/// Saves the registered models, since the browser may take the app's place, and opens the address.
void saveAndOpenLink(const QString& address);

/// The pink band along the bottom edge. A tap on it opens our site.
class C_Logo : public UI::Basic::SpriteControl {
public:
    C_Logo();

    /// Draws the band for the present stage and scene, and makes it visible.
    void Resize() override;
    void SetSize(double width, double height) override;

    /// On the stage itself, above every page, and taking taps.
    void Show();
    /// Invisible and taking no taps; it stays where it is.
    void Hide();

private:
    void onClick(Platform::PointerEvent& click);

    Platform::Bitmap picture_;
};

} // namespace MyClass
