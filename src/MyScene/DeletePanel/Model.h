#pragma once

#include "MyInterface/IView.h"
#include "MyInterface/ModelBase.h"

namespace MyScene::Header {
class W_Header;
}
namespace MyScene::Menu {
class W_Menu;
}
namespace MyScene::Shared {
class C_SelectArrow;
}

namespace MyScene::DeletePanel {

class C_SelectedCircle;
class SelectionMarker;

/// It has nothing to save: every deletion is stored at once.
class Model : public MyInterface::ModelBase, public MyInterface::IResize {
public:
    /// The view's parts, through which the logic works. Null before the view is built and after it has gone.
    struct Parts {
        Header::W_Header* header = nullptr;
        Menu::W_Menu* menu = nullptr;
        Shared::C_SelectArrow* arrow = nullptr;
        SelectionMarker* select_shape = nullptr;
        C_SelectedCircle* selected_circle = nullptr;
    };

    void Resize() override;
    void Dispose() override;

    Parts Ctx;
    /// In the month's item list; -1 for none.
    int SelectedIdx = -1;
    /// The arrow stays between 0 and this on both axes of the calendar panel.
    int GridMax = 720;
};

} // namespace MyScene::DeletePanel
