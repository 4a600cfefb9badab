/*
 * Sets up an icon bar for menus and footers and switches its input on and off as the bar is
 * rebuilt, resumed and disposed of.
 */
#include "MyScene/Menu/W_Menu.h"

namespace MyScene::Menu {
namespace {

// The match is exact and case counts: "Footer" would give a plain bar.
Bar::BarType barTypeOf(const QString& type) {
    if (type == u"menu")
        return Bar::BarType::Menu;
    return type == u"footer" ? Bar::BarType::Footer : Bar::BarType::Plain;
}

} // namespace

W_Menu::W_Menu(Platform::Sprite& page, MyInterface::IHub& hub, QStringList ids, const MenuContext& context)
    : IconBar(page, hub, std::move(ids), {barTypeOf(context.type), context.hasShadow}) {}

QStringList W_Menu::InputScenes() {
    using namespace CONST::RES;
    return {memo, ink_draw, emoji_label, text_label};
}

void W_Menu::Resize() {
    rebuild();
    RegisterEvent();
}

void W_Menu::Dispose() {
    // Input stops before the base class disposes of the bar, the reverse of the order in `Resume`.
    RemoveEvent();
    IconBar::Dispose();
}

void W_Menu::Resume() {
    IconBar::Resume();
    RegisterEvent();
}

} // namespace MyScene::Menu
