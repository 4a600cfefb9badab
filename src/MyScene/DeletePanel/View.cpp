/*
 * Builds the page of the deletion scene around a calendar panel borrowed from the main page. The
 * constructor and `Resize` both paint the background, place the bar and the panel, and then dress
 * the panel with the markers and the arrow. `Dispose` gives the panel back and shows the ink
 * again.
 */
#include "MyScene/DeletePanel/View.h"

#include "CONST/Colors.h"
#include "CONST/Icons.h"
#include "EVENT/CmdType.h"
#include "MyClass/MainPage/Layouts.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/DeletePanel/Model.h"
#include "Platform/Display/Bitmap.h"
#include "Platform/Display/Stage.h"

using namespace CONST;
using namespace Platform;
using MyClass::App;

namespace MyScene::DeletePanel {

View::View(Model& model, MyInterface::IHub& hub)
    : model_(model), cellSize_(App::CellSize()),
      header_(*this, hub, {RES::back_arrow, RES::NULL_, RES::undo_2, RES::redo_2, RES::NULL_, RES::NULL_}),
      menu_(*this, hub, {RES::trash}, {"menu", true}) {
    // These pointers lead into the view's own members, so they hold only until `Dispose` empties
    // `Ctx`.
    model.Ctx = {&header_, &menu_, &arrow_, &marker_, &circle_};
    header_.Resize();
    menu_.SetCmdType(EVENT::CmdType::MenuClick);
    menu_.Resize();

    arrow_.setFilters({DropShadowFilter{}});
    arrow_.setPosition(App::MainCalendarPanel->width() / 2, App::MainCalendarPanel->height() / 2);
    marker_.setVisible(false);
    circle_.setVisible(false);

    drawBackground();
    layOut();
    DressCalendar();
    stage().addChild(*this);
}

void View::Resize() {
    header_.Resize();
    menu_.Resize();
    arrow_.Resize();
    // The position grows by the ratio of the new cell size to the old, so `cellSize_` may change
    // only afterwards. From 40 to 60, an arrow at (100, 80) goes to (150, 120).
    arrow_.setPosition(arrow_.position() * App::CellSize() / cellSize_);
    cellSize_ = App::CellSize();

    drawBackground();
    layOut();
    DressCalendar();
}

void View::drawBackground() {
    const QSize size = stage().size();
    // With a cell size of 40 the band is 120 thick, and `layOut` starts the menu at 80, in its
    // last third.
    const int band = 3 * cellSize_;
    graphics().clear();
    graphics().beginFill(_colors::InkPadBg);
    graphics().drawRect(QRect({}, size));
    graphics().beginFill(_colors::InkPadBg2);
    graphics().drawRect(0, 0, App::IsLandscape() ? band : size.width(),
                        App::IsLandscape() ? size.height() : band);
    graphics().endFill();
}

// The month does not move when the scene opens: it stands where the main page shows it.
void View::layOut() {
    if (App::IsLandscape())
        menu_.Move(2 * cellSize_, 0);
    else
        menu_.Move(0, 2 * cellSize_);
    MyClass::placeOnPage(MyClass::PagePart::MainCalendarPanel, *App::MainCalendarPanel);
}

void View::DressCalendar() {
    Sprite& panel = *App::MainCalendarPanel;
    panel.setMask(nullptr);
    panel.addChild(marker_);
    panel.addChild(circle_);
    panel.addChild(arrow_);
    // Under the bars, so that its empty margins never take the trash's taps.
    addChildAt(panel, 0);
    // There may be no ink bitmap, here and in `Dispose`.
    if (App::InkBmp)
        App::InkBmp->setVisible(false);
}

// The markers and the arrow leave the panel before it returns to the main page, or they would go
// there with it.
void View::Dispose() {
    marker_.removeFromParent();
    circle_.removeFromParent();
    arrow_.removeFromParent();
    App::mainPage->addChild(*App::MainCalendarPanel);
    if (App::InkBmp)
        App::InkBmp->setVisible(true);
    removeFromParent();
    menu_.Dispose();
    header_.Dispose();
    model_.Ctx = {};
}

} // namespace MyScene::DeletePanel
