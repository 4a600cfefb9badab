/*
 * Fills a half-transparent black band measured in cells, clearing the old one first so that
 * repeated calls do not darken it.
 */
#include "MyScene/InkPanel/Pad/C_BackPanel.h"

#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"

namespace MyScene::InkPanel {

void C_BackPanel::Resize() {
    const double s = MyClass::App::CellSize();
    graphics().clear();
    graphics().beginFill(0x000000, 0.5);
    graphics().drawRect(0, 0, Platform::stage().stageWidth(), 4 * s);
    graphics().endFill();
    setPosition(0, s);
}

} // namespace MyScene::InkPanel
