/*
 * Holds what the input scenes share: handling of keys and resizes, the footer and the logo band.
 * `ResizePause` alternates between listening and pausing: a resize runs `begin`, which stops
 * listening, measures and lays out, and the timer's `end` listens again. `FooterCells` ties footer
 * positions to scenes, both for marking the own cell and for switching.
 */
#include "MyScene/Shared/InputScene.h"

#include "EVENT/CmdType.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyClass/Storage/SettingsDictionary.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"

#include <array>

using namespace CONST;
using namespace MyClass;
using namespace Platform;

namespace MyScene::Shared {
namespace {

struct FooterCell {
    QLatin1String scene;
    const char* inputMode;
};
constexpr std::array<FooterCell, 4> FooterCells{
    {{SCENE::MEMO, "memo"}, {SCENE::INK, "ink"}, {SCENE::EMOJI, "emoji"}, {SCENE::TEXT, "text"}}};

bool isMeasureStale() {
    const QString scale = Layout::CalcScale(stage().stageWidth(), stage().stageHeight());
    return Layout::Current() != Measurement{scale, Layout::GetOrientation()};
}

} // namespace

ResizePause::ResizePause(Steps steps) : steps_(std::move(steps)), watcher_([this] { begin(); }) {}

void ResizePause::Listen() {
    stopped_ = false;
    stage().on(Events::KeyDown, this, [this](KeyEvent& key) { steps_.key(key); });
    watcher_.listen();
    // Catches a size that changed while nobody listened, by comparing the last measurement with
    // the stage. The call is posted, so `Listen` returns before the layout starts.
    if (!watcher_.isOutOfDate() && isMeasureStale())
        post(this, [this] { begin(); });
}

void ResizePause::Stop() {
    stopped_ = true;
    stage().off(this);
    watcher_.stop();
    timer_.stop();
}

void ResizePause::begin() {
    // A posted call can arrive after `Stop`.
    if (stopped_)
        return;
    // Also removes the key listener, which `Listen` adds anew after the pause; otherwise each key
    // would be handled twice.
    stage().off(this);
    watcher_.stop();
    timer_.start(Milliseconds, [this] { end(); });
    if (steps_.begun)
        steps_.begun();
    Layout::Measure();
    App::mainPage->FitCalendar(this, [this] {
        // The page may have been stopped before the calendar reports back.
        if (!stopped_)
            steps_.layOut();
    });
}

void ResizePause::end() {
    Listen();
    if (steps_.ended)
        steps_.ended();
}

InputFooter::InputFooter(Sprite& page, MyInterface::IHub& hub, const QString& ownScene)
    : W_Menu(page, hub, InputScenes(), {"footer", false}) {
    SetCmdType(EVENT::CmdType::FooterClick);
    W_Menu::Resize();
    // The position in `FooterCells` serves as the cell's index, so the order of the entries must
    // be that of the footer's cells.
    for (int cell = 0; const FooterCell& entry : FooterCells) {
        if (entry.scene == ownScene)
            SetHighlightedAt(cell);
        ++cell;
    }
}

void switchInputScene(int footerCell, const QString& ownScene) {
    if (footerCell < 0 || footerCell >= std::ssize(FooterCells))
        return;
    const FooterCell& target = FooterCells.at(static_cast<std::size_t>(footerCell));
    if (target.scene == ownScene)
        return;
    // Stored only after both early returns, so a tap that changes no scene leaves the setting as
    // it was.
    App::Db->set(Setting::InputMode, target.inputMode);
    App::HasSaved1 = false;
    X_ChangeScene({target.scene, ownScene}).Execute();
}

void showLogoBand(Sprite& page) {
    MyClass::C_Logo& logo = App::mainPage->Logo();
    logo.Resize();
    if (App::IsLandscape()) {
        App::mainPage->HideAdAndLogo();
        logo.setVisible(true);
    } else {
        App::mainPage->ShowAdAndLogo();
    }
    page.addChild(logo);
}

} // namespace MyScene::Shared
