#pragma once

#include "MyClass/Calendar/CalendarMini.h"
#include "MyInterface/IView.h"
#include "MyScene/YearPanel/Logic.h"
#include "Platform/Display/Bitmap.h"

namespace MyScene::YearPanel {

/// The twelve mini calendars of the model's year. A click on one sends "btnClick" with its year and month.
/// The grid is empty until all twelve are drawn.
class C_Cals : public MyInterface::SpriteView, public MyInterface::IOnNotified {
public:
    C_Cals(const QString& name, const Model& model, MyInterface::IHub& hub);

    /// Starts again with the present year and cell size; a set that is still drawing is abandoned.
    void Update();
    void Resize() override { Update(); }
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
    /// Three columns in portrait, four in landscape.
    void Rotate() override;

    /// A button's face under the months, and a way to put a part in the middle of the grid.
    void DrawFace(bool pressed);
    void Centre(Platform::DisplayObject& part) const;

private:
    /// Named by the month's number.
    struct Month : Platform::Sprite {
        void drawBackground(bool hovered);

        std::unique_ptr<MyClass::CalendarMini> calendar;
        Platform::Bitmap picture;
    };

    void onDrawComplete();

    const Model& model_;
    std::array<Month, 12> months_;
    std::size_t drawn_ = 0;
};

} // namespace MyScene::YearPanel
