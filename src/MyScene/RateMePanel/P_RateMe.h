#pragma once

#include "MyInterface/ILogic.h"
#include "MyInterface/IPage.h"
#include "MyInterface/IView.h"
#include "MyScene/RateMePanel/C_RateMe.h"
#include "MyScene/Shared/SceneKeys.h"

namespace MyScene::RateMePanel {

/// The scene's only state is the setting "rate_me", so it has no model of its own.
class Logic : public MyInterface::ILogic {
public:
    void RateNow();
    void NoThank();
    void Later() { BackToMainPage(); }
    static void BackToMainPage();

    void CheckUndoRedo() override {}
    void Dispose() override {}
};

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    Logic& logic_;
};

/// The card in the middle of a pink veil.
class View : public UI::Basic::SpriteControl, public MyInterface::IDispose {
public:
    explicit View(MyInterface::IHub& hub);

    void Resize() override;
    void Dispose() override { removeFromParent(); }

private:
    C_RateMe card_;
};

/// Asks the user to rate the app in the store.
class P_RateMe : public Platform::Object, public MyInterface::IPage {
public:
    P_RateMe();

    void Dispose() override;
    void Resume() override;

private:
    Logic logic_;
    Hub hub_{logic_};
    Shared::SceneKey key_{hub_, {.canQuit = false}};
    Shared::SceneFrame frame_{key_, [this] { view_.Resize(); }};
    View view_{hub_};
};

} // namespace MyScene::RateMePanel
