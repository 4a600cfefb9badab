/*
 * Chooses a control class by comparing the type name, and hands the new control to the caller as
 * its sole owner.
 */
#include "LIB/TWEEN/Controls/F_UI.h"

#include "UI/Kit/Controls.h"

using namespace UI::Kit;

namespace LIB::TWEEN {

std::unique_ptr<Control> F_UI::Create(const QString& type, const QString& name, ContextPtr context) {
    // The comparisons are case-sensitive: "Button" matches none of them.
    if (type == CONSOLE)
        return std::make_unique<UI_Console>(name, std::move(context));
    if (type == BUTTON)
        return std::make_unique<UI_Button>(name, std::move(context));
    if (type == PANEL)
        return std::make_unique<UI_Panel>(name, std::move(context));
    if (type == MENU)
        return std::make_unique<UI_Menu>(name, std::move(context));
    return nullptr;
}

} // namespace LIB::TWEEN
