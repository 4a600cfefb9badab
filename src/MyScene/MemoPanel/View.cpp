/*
 * Builds the scene's page out of its own bar, list, header and footer and of parts borrowed from
 * the main page, such as the calendar window and the logo. Construction fills, places and stages
 * them; `Resize` repeats the drawing, sizing and placing for a changed window; `Dispose` gives
 * back the window and the logo.
 */
#include "MyScene/MemoPanel/View.h"

#include "CONST/Colors.h"
#include "CONST/Icons.h"
#include "EVENT/CmdType.h"
#include "MyClass/MainPage/A_MemoMgr.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/MemoPanel/L.h"
#include "MyScene/MemoPanel/Model.h"
#include "Platform/Display/Stage.h"

using namespace CONST;
using namespace Platform;
using MyClass::App;

namespace MyScene::MemoPanel {

// `cursor_` must stay the first member, since `windowSize` reads it while the bar and the list are
// still being constructed.
View::View(Model& model, MyInterface::IHub& hub)
    : cursor_(model.Cursor()),
      dateBar_(L::DateBarSize(windowSize()).width(), L::DateBarSize(windowSize()).height()),
      list_(*this, model, L::ListSize(windowSize()).width(), L::ListSize(windowSize()).height()),
      header_(
          *this, hub,
          {RES::back_arrow, RES::NULL_, RES::arrow_left, RES::arrow_right, RES::arrow_up, RES::arrow_down}),
      footer_(*this, hub, SCENE::MEMO) {
    cursor_.window().Borrow(*this);
    // On the page, the mask slides away with the panel when the editor comes in.
    addChild(*App::MainCalendarPanel->mask());
    cursor_.grid().AddOn(*this);
    // The hub is captured by reference, so it must live as long as the grid can report clicks.
    cursor_.grid().TakeInput([&hub](int index) { hub.Send(EVENT::CmdType::GridClick, index); });

    dateBar_.AddOn(*this);
    // `Logic::showDate` looks for the bar under this entry, and with this weak type.
    model.SetByName(MyInterface::Entry::DateBar, Weak<MyWidget::DateBar::W_DateBar>(&dateBar_));
    list_.AddOn(*this);
    list_.SetItems(
        MyWidget::MemoCard::MakeCards(list_, Model::GetDataList(), L::ListSize(windowSize()).width()));
    header_.Resize();
    footer_.Show();

    drawBackground();
    Shared::showLogoBand(*this);
    layOut();
    stage().addChild(*this);
    // The page's later `SetCalendarPosition` leaves the list alone, so the opening scroll to the
    // chosen day has to happen here.
    list_.ScrollAt(MyClass::A_MemoMgr::getInstance().LatestIdx());
}

QPoint View::windowSize() const {
    // Counted at each call, so that after `Model::Resize` the sizes and places follow the new
    // window.
    return {cursor_.window().NumColShown(), cursor_.window().NumRowShown()};
}

void View::Resize() {
    drawBackground();
    header_.Resize();
    footer_.Resize();
    Shared::showLogoBand(*this);

    const QSize bar = L::DateBarSize(windowSize());
    dateBar_.SetSize(bar.width(), bar.height());
    dateBar_.Resize();
    const QSize list = L::ListSize(windowSize());
    list_.SetSize(list.width(), list.height());
    list_.Resize();
    layOut();
}

void View::drawBackground() {
    // Without this, each resize would lay another rectangle over the old ones.
    graphics().clear();
    graphics().beginFill(_colors::InkPadBg2);
    graphics().drawRect(QRect({}, stage().size()));
    graphics().endFill();
}

void View::layOut() {
    L layout;
    layout.Set(Part::Calendar, &cursor_.window());
    layout.Set(Part::Grid, &cursor_.grid());
    layout.Set(Part::DateBar, &dateBar_, windowSize());
    layout.Set(Part::ItemHolder, &list_, windowSize());
    layout.Set(Part::Logo, &App::mainPage->Logo());
    layout.Set(Part::Header, &header_);
    layout.Set(Part::Footer, &footer_);
}

void View::Dispose() {
    list_.Dispose();
    removeChildren();
    cursor_.window().Release();
    // The logo becomes a child of the main page again and is shown, whatever state this scene has
    // left it in.
    App::mainPage->addChild(App::mainPage->Logo());
    App::mainPage->Logo().setVisible(true);
    cursor_.grid().FocusOff();
    removeFromParent();
}

} // namespace MyScene::MemoPanel
