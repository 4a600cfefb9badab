/*
 * Builds the stamp page as one stack of children and keeps them placed by the shared layout table.
 * The calendar window, which belongs to `cursor`, sets the scale: the numbers of columns and rows
 * it shows go into each part's placing. A resize goes to the parts first and then to `layOut`,
 * which places them and fits the drop zone last. `Dispose` closes the input panel, gives back what
 * was borrowed from the main page, and takes the page off.
 */
#include "MyScene/StampPanel/View.h"

#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/StampPanel/Layouts.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::StampPanel {
namespace {

QStringList headerIcons() {
    using namespace CONST::RES;
    return {back_arrow, NULL_, undo_2, redo_2, NULL_, delete_label};
}

} // namespace

// `inputPanel` takes `cursor.window()`, so `cursor` must stay declared before it in the class:
// members are built in that order, whatever the order here.
View::View(Model& model, MyInterface::IHub& hub)
    : stamps(model, hub), favourites(model, hub), addBtn(hub), header(*this, hub, headerIcons()), arrows(hub),
      footer(*this, hub, model.kind().scene), inputPanel(model, hub, cursor.window()) {
    // The order of adding is the stacking order. The input panel comes last so that it covers the
    // boards and the drop zone when it slides in.
    addChild(stamps);
    addChild(favourites);
    addChild(addBtn);
    addChild(delBtn);
    header.Resize();
    addChild(arrows);
    cursor.window().Borrow(*this);
    addChild(cursor.grid());
    footer.Show();
    addChild(dropZone);
    addChild(inputPanel);
    delBtn.setVisible(false);
    dropZone.setVisible(false);

    // Stamps go where they are dropped, so the chosen day is not marked here.
    for (const auto chosen : {Shared::DayCursor::Placed, Shared::DayCursor::Selected})
        cursor.on(chosen, this, [this] { cursor.grid().FocusOff(); });

    layOut();
    stage().addChild(*this);
}

void View::Resize() {
    // Goes first, because the input panel and `layOut` read the calendar window's counts.
    cursor.Resize();
    header.Resize();
    arrows.Resize();
    footer.Resize();
    stamps.Resize();
    favourites.Resize();
    holder.Resize();
    addBtn.Resize();
    delBtn.Resize();
    inputPanel.Resize();
    layOut();
}

void View::Dispose() {
    inputPanel.Dispose();
    cursor.window().Release();
    MyClass::C_Logo& logo = App::mainPage->Logo();
    // The logo moves to the main page before this page leaves the stage, or it would go with it.
    App::mainPage->addChild(logo);
    logo.setVisible(true);
    removeFromParent();
}

void View::drawBackground() {
    graphics().clear();
    graphics().beginFill(0xFCE4EC);
    graphics().drawRect({QPointF(), stage().size()});
    graphics().endFill();
}

void View::drawOverRect() {
    constexpr Rgb Grey = 0x333333;
    overRect.graphics().clear();
    overRect.graphics().lineStyle(1, Grey);
    // Nearly transparent, so what lies in the cell still shows through.
    overRect.graphics().beginFill(Grey, 0.1);
    overRect.graphics().drawRect(0, 0, App::CellSize(), App::CellSize());
    overRect.graphics().endFill();
}

void View::layOut() {
    drawBackground();
    drawOverRect();

    Shared::showLogoBand(*this);

    Shared::CalendarWindow& window = cursor.window();
    Shared::C_Grid& grid = cursor.grid();
    const std::initializer_list<std::pair<QString, MyInterface::LayoutPart>> parts{
        {Part::Header, this},
        {Part::Calendar, &window},
        {Part::Grid, &grid},
        {Part::Stamps, &stamps},
        {Part::Favourites, &favourites},
        {Part::AddBtn, &addBtn},
        {Part::DelBtn, &delBtn},
        {Part::Arrows, &arrows},
        {Part::Footer, &footer},
        {Part::Logo, &App::mainPage->Logo()}};
    for (const auto& [key, part] : parts)
        L().Set(key, part, QPointF(window.NumColShown(), window.NumRowShown()));
    // Comes after the loop, since it reads the positions that the grid and the favourites were
    // given there.
    dropZone.Resize({grid.position(), QSizeF(grid.W(), grid.H())},
                    {favourites.position(), favourites.size()});
}

} // namespace MyScene::StampPanel
