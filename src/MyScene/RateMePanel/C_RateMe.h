#pragma once

#include "MyScene/RateMePanel/Texts.h"
#include "MyScene/Shared/TextButton.h"

namespace MyScene::RateMePanel {

/// What the card sends with "btnClick".
namespace Choice {
inline constexpr QLatin1String RateNow{"RateNow"};
inline constexpr QLatin1String NoThank{"NoThank"};
inline constexpr QLatin1String Later{"Later"};
} // namespace Choice

struct ButtonContext {
    double x = 0;
    double y = 0;
    double w = 300;
    double h = 100;
    Platform::Rgb backColor = 0xAB47BC;
    Platform::Rgb fontColor = 0xFF9933;
};

/// An outlined text button with a shadow. Its owner listens for the clicks.
class B_Btn : public Shared::TextButton {
public:
    B_Btn(const QString& name, MyInterface::IHub& hub, const ButtonContext& context = {});
};

/// The request and its three answers, in the app's language. It keeps the size that it was made at.
class C_RateMe : public Platform::Sprite {
public:
    explicit C_RateMe(MyInterface::IHub& hub);

private:
    void fitTexts();
    /// Returns where the last part ends.
    double stack();

    CardTexts texts_;
    Platform::TextField title_;
    Platform::TextField message_;
    B_Btn rateNow_;
    B_Btn noThanks_;
    B_Btn later_;
};

} // namespace MyScene::RateMePanel
