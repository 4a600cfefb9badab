/*
 * Puts a bar's view on its page, and on a rebuild takes it off until redrawn.
 */
#include "MyScene/Bar/IconBar.h"

namespace MyScene::Bar {

IconBar::IconBar(Platform::Sprite& page, MyInterface::IHub& hub, QStringList ids, BarStyle style)
    : page_(page), view_(hub, std::move(ids), style) {
    Show();
}

void IconBar::rebuild() {
    view_.RemoveFromParent();
    view_.Resize();
    view_.Draw();
    Show();
}

} // namespace MyScene::Bar
