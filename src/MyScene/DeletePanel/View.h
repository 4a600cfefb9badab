#pragma once

#include "MyScene/DeletePanel/Markers.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/Menu/W_Menu.h"
#include "MyScene/Shared/C_SelectArrow.h"

namespace MyScene::DeletePanel {

class Model;

/// The header, the trash bar and the main page's calendar panel, without its ink and with the arrow on it.
/// The view is the scene's page, and is on the stage from its construction to `Dispose`.
class View : public UI::Basic::SpriteControl, public MyInterface::IDispose {
public:
    View(Model& model, MyInterface::IHub& hub);

    /// The calendar panel must have the present cell size. The arrow stays on its place in the month.
    void Resize() override;
    void Dispose() override;
    /// Hides the ink and puts the arrow on top: again whenever the month has been drawn anew.
    void DressCalendar();

private:
    void drawBackground();
    void layOut();

    Model& model_;
    int cellSize_;
    Header::W_Header header_;
    Menu::W_Menu menu_;
    Shared::C_SelectArrow arrow_;
    SelectionMarker marker_;
    C_SelectedCircle circle_;
};

} // namespace MyScene::DeletePanel
