#pragma once

#include "MyScene/Header/W_Header.h"
#include "MyScene/YearPanel/C_Cals.h"
#include "MyScene/YearPanel/Controls.h"

namespace MyClass {
class C_Logo;
}

namespace MyScene::YearPanel {

/// Where the parts stand, by their names.
struct L {
    static constexpr QLatin1String Grid{"Cals_12"};
    static constexpr QLatin1String PrevButton{"prevYearBtn"};
    static constexpr QLatin1String NextButton{"nextYearBtn"};
    static constexpr QLatin1String YearLabel{"theYearLabel"};
    static constexpr QLatin1String Logo{"LOGO"};

    /// Any other part, the header among them, goes to the stage's corner.
    static void Set(const QString& name, Platform::DisplayObject& part);
};

/// The scene's screen. It puts itself on the stage, and borrows the main page's logo band.
class View : public MyInterface::SpriteView, public MyInterface::IOnNotified {
public:
    View(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;

private:
    std::array<MyInterface::SpriteView*, 4> parts() { return {&grid_, &prev_, &next_, &year_}; }
    void layOut();

    const Model& model_;
    const int madeAtCell_;
    bool rescaled_ = false;
    Header::W_Header header_;
    C_Cals grid_;
    C_Btn prev_{L::PrevButton, "<"};
    C_Btn next_{L::NextButton, ">"};
    C_Label year_;
    Platform::Weak<MyClass::C_Logo> logo_;
};

} // namespace MyScene::YearPanel
