/*
 * Keeps the header and the dot menu in turn on the page and resizes the page's other controls with
 * them. `Resize` only marks a closed menu as unfitted. `ShowMenu` then fits it before showing it,
 * so several resizes in a row cost one menu layout.
 */
#include "MyClass/MainPage/View.h"

#include "CONST/Icons.h"
#include "EVENT/CmdType.h"
#include "MyClass/MainPage/Layouts.h"

namespace MyClass {

View::View(Platform::Sprite& page, CalendarSurface& surface, Model& model, MyInterface::IHub& hub)
    : page_(page), drag_(page, surface), colorStamps_(model, hub),
      header_(page, hub, {"info", "graph", "undo_2", "redo_2", "pencil", "dotMenu"}),
      dotMenu_(page, hub, {"null", "null", "delete_label", "labelName", "calendar12", "dotMenuColor"}) {
    dotMenu_.SetCmdType(EVENT::CmdType::MenuClick);
    dotMenu_.Hide();
}

void View::Show() {
    colorStamps_.AddOn(page_);
    HideMenu();
}

void View::Hide() {
    // The header stays as it is; only the label bar and the menu go.
    colorStamps_.RemoveFromParent();
    dotMenu_.Hide();
}

void View::Resize() {
    colorStamps_.Resize();
    inkBitmap_.Resize();
    header_.Resize();
    // A closed menu is drawn when it opens: its icons would cost each month drawing that follows a resize.
    menuFits_ = false;
    // An open menu gets no further `ShowMenu` to fit it, so it is laid out at once.
    if (dotMenu_.GetSprite().parent())
        fitMenu();
}

void View::fitMenu() {
    menuFits_ = true;
    dotMenu_.Resize();
    placeOnPage(PagePart::DotMenu, dotMenu_.GetSprite());
}

void View::ShowMenu() {
    header_.RemoveFromParent();
    if (!menuFits_)
        fitMenu();
    dotMenu_.Show();
}

void View::HideMenu() {
    header_.Show();
    dotMenu_.Hide();
}

} // namespace MyClass
