#pragma once

#include "MyClass/Shell/Layout.h"
#include "MyInterface/IPage.h"
#include "MyScene/Shared/SceneKeys.h"
#include "MyScene/YearPanel/View.h"

namespace MyScene::YearPanel {

/// The year overview: twelve months, of which a tap shows one on the main page. It puts itself on the stage.
class P_YearCalendar : public Platform::Sprite, public MyInterface::IPage {
public:
    /// Whoever makes a page without the scene switcher passes `goBack`. It runs in place of the change to the
    /// main scene, after a month has been chosen too, and may dispose of the page and drop its `Owned`.
    explicit P_YearCalendar(int year, std::function<void()> goBack = {});

    void Dispose() override;
    /// Lays the page out again when the cell size or the orientation is not the one it was last laid out
    /// for, then listens again.
    void Resume() override;

private:
    void layOut();

    Model model_;
    Logic logic_;
    Hub hub_{logic_};
    Shared::SceneKey key_{hub_};
    Shared::SceneFrame frame_{key_, [this] { layOut(); }};
    MyClass::Measurement laidOutFor_ = MyClass::Layout::Current();
    View view_{model_, hub_};
};

} // namespace MyScene::YearPanel
