/*
 * Opens a new page on the stage for a click on one of the test menu's buttons, chosen by the
 * button's name. The per-run `Pages` owns what is opened; a click on a button without a branch
 * here opens nothing.
 */
#include "UI/Kit/Hub_Menu.h"

#include "EVENT/CmdType.h"
#include "MyScene/Inking/InkPad_View.h"
#include "MyScene/YearPanel/P_YearCalendar.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"
#include "UI/Kit/Controls.h"

#include <list>

using namespace Platform;
using MyScene::Inking::InkPad_View;
using MyScene::YearPanel::P_YearCalendar;

namespace UI::Kit {
namespace {

constexpr int OverviewYear = 2017;

struct Pages {
    std::list<Owned<P_YearCalendar>> years;
    std::vector<std::unique_ptr<InkPad_View>> pads;
};

void openYear() {
    auto& years = perRun<Pages>().years;
    // The slot is made before its page, because the page's callback needs the iterator to dispose
    // of and erase itself. A list keeps that iterator valid while other years come and go, which a
    // vector would not.
    const auto slot = years.emplace(years.end());
    *slot = makeOwned<P_YearCalendar>(OverviewYear, [&years, slot] {
        (*slot)->Dispose();
        years.erase(slot);
    });
    stage().addChild(**slot);
}

void openPad() {
    perRun<Pages>().pads.emplace_back(std::make_unique<InkPad_View>())->AddOn(stage());
}

} // namespace

void Hub_Menu::Send(const QString& type, const MyInterface::Message& data) {
    if (type != EVENT::CmdType::btnClick)
        return;
    const QString button = MyInterface::TextOf(data);
    if (button == UI_Menu::YearButton)
        openYear();
    else if (button == UI_Menu::PadButton)
        openPad();
}

} // namespace UI::Kit
