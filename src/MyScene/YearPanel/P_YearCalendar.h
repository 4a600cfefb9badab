#pragma once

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
    void Resume() override;

private:
    Model model_;
    Logic logic_;
    Hub hub_{logic_};
    Shared::SceneKey key_{hub_};
    Shared::SceneFrame frame_{key_, [this] { view_.Resize(); }};
    View view_{model_, hub_};
};

} // namespace MyScene::YearPanel
