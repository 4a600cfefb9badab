#pragma once

#include "Platform/Display/Sprite.h"

namespace MyScene::InkPanel {

/// A dark band as wide as the stage and four cells high, one cell below the page's top. The view builds it
/// and keeps it off the screen.
class C_BackPanel : public Platform::Shape {
public:
    C_BackPanel() { Resize(); }
    void Resize();
};

} // namespace MyScene::InkPanel
