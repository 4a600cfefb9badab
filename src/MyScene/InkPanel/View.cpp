/*
 * Builds the ink scene's screen and places it anew when the stage changes. The constructor only
 * joins the parts and gives the model its drawing layers; `Resize` sizes the parts, restores the
 * stacking order, paints the background and then lets a portrait or landscape layout set the
 * positions. The calendar window and the logo are borrowed, and `Dispose` hands them back before
 * the scene leaves the stage.
 */
#include "MyScene/InkPanel/View.h"

#include "EVENT/CmdType.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/InkPanel/Layouts.h"
#include "Platform/Display/Stage.h"

using namespace CONST;
using namespace Platform;
using MyClass::App;

namespace MyScene::InkPanel {

View::View(Model& model, MyInterface::IHub& hub)
    : header_(*this, hub, {RES::back_arrow, RES::NULL_, RES::undo_2, RES::redo_2, RES::NULL_, RES::NULL_}),
      toolbar_(model, hub), colorMenu_(hub), zoomFooter_(*this, hub,
                                                         {RES::mag_plus, RES::mag_minus, RES::arrow_down,
                                                          RES::arrow_up, RES::arrow_left, RES::arrow_right},
                                                         {"footer", false}),
      sceneFooter_(*this, hub, SCENE::INK), days_(hub), subCells_(hub) {
    zoomFooter_.SetCmdType(EVENT::CmdType::FooterClick);
    sceneFooter_.SetCmdType(EVENT::CmdType::Footer2Click);

    arrow_.setPosition(250, 250);
    for (Shape* mark : std::initializer_list<Shape*>{&selectedShape_, &selectedRegion_, &arrow_}) {
        mark->setVisible(false);
        pad_.AddMark(*mark);
    }
    // One layer for each grid cell, all given the same two shapes of the pad to draw on.
    for (int day = 0; day < MyDataClass::GridCells; ++day)
        model.AddGraphicsLayer(pad_.OnlineShape().graphics(), pad_.VirtualCanvas());

    // Later children lie on top, so the toolbar and the colours cover the pad where they overlap.
    addChild(pad_);
    addChild(dateLabel_);
    addChild(toolbar_);
    addChild(colorMenu_);
    mountCalendar();
    days_.grid().addChild(subCells_);
    stage().addChild(*this);
}

// The month's panel under its window's mask, and the day grid over both.
void View::mountCalendar() {
    days_.window().Borrow(*this);
    addChild(days_.grid());
}

void View::Resize() {
    days_.Resize();
    days_.ChangeBitmapData();
    pad_.Resize();
    backPanel_.Resize();
    header_.Resize();
    toolbar_.Resize();
    colorMenu_.Resize();
    zoomFooter_.Resize();
    sceneFooter_.Resize();
    // The panel is raised first and the grid after it, so that the grid ends up in front.
    App::MainCalendarPanel->raise();
    days_.grid().raise();
    drawBackground();
    layOut();
}

void View::drawBackground() {
    graphics().clear();
    graphics().beginFill(_colors::InkPadBg2);
    // In portrait the colour stops above the logo band: a stage 800 high with a logo size of 60 is
    // filled down to 740.
    graphics().drawRect(0, 0, stage().stageWidth(),
                        stage().stageHeight() - (App::IsLandscape() ? 0 : MyClass::Layout::GetLogoSize()));
    graphics().endFill();

    MyClass::C_Logo& logo = App::mainPage->Logo();
    // The logo becomes a child of this scene, which is why `Dispose` has to add it to the main
    // page again.
    addChild(logo);
    logo.Resize();
    if (App::IsLandscape()) {
        App::mainPage->HideAdAndLogo();
        return;
    }
    App::mainPage->ShowAdAndLogo();
    // The layout keeps its place free even on a stage too low for the banner.
    logo.setVisible(true);
}

void View::layOut() {
    L_Port portrait;
    L_Land landscape;
    MyInterface::ILayout& layout =
        App::IsLandscape() ? static_cast<MyInterface::ILayout&>(landscape) : portrait;
    Shared::CalendarWindow& window = days_.window();
    // The shift is counted in calendar cells: with 6 rows shown in portrait, the pad, its toolbar
    // and the date label get (0, 6) and so clear the calendar; in landscape the columns do the
    // same.
    const QPointF origin =
        App::IsLandscape() ? QPointF(window.NumColShown(), 0) : QPointF(0, window.NumRowShown());

    layout.Set(Part::Header, &header_);
    layout.Set(Part::Calendar, &window);
    layout.Set(Part::GridBitmap, &days_.grid());
    layout.Set(Part::Menu2, &toolbar_, origin);
    layout.Set(Part::DrawingPad, &pad_, origin);
    layout.Set(Part::DateLabel, &dateLabel_, origin);
    layout.Set(Part::ColorMenu, &colorMenu_);
    layout.Set(Part::Footer, &zoomFooter_);
    layout.Set(Part::Footer2, &sceneFooter_);
    layout.Set(Part::Logo, &App::mainPage->Logo());
}

void View::Dispose() {
    toolbar_.RemoveEvents();
    colorMenu_.Stop();
    days_.window().Release();
    App::mainPage->addChild(App::mainPage->Logo());
    App::mainPage->Logo().setVisible(true);
    removeFromParent();
}

void View::ShowBottomBar(BottomBar bar) {
    sceneFooter_.grid().setVisible(bar == BottomBar::Scenes);
    zoomFooter_.grid().setVisible(bar == BottomBar::ZoomAndCursor);
    if (bar == BottomBar::Colors)
        colorMenu_.Show();
    else
        colorMenu_.Hide();
}

void View::ShowZoomLimits(const Magnification& zoom) {
    // The cells follow the icon list in the constructor: 0 is the plus, 1 the minus. A new order
    // there needs new numbers here.
    const auto show = [this](int cell, bool possible) {
        if (possible)
            zoomFooter_.SetOffAt(cell);
        else
            zoomFooter_.SetInabledAt(cell);
    };
    show(0, zoom.div < Magnification::Finest);
    show(1, zoom.isOn());
}

} // namespace MyScene::InkPanel
