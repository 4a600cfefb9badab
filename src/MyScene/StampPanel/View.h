#pragma once

#include "MyScene/Header/W_Header.h"
#include "MyScene/Shared/DayCursor.h"
#include "MyScene/Shared/InputScene.h"
#include "MyScene/StampPanel/Controls.h"
#include "MyScene/StampPanel/StampBoards.h"
#include "MyScene/StampPanel/Typing/C_InputPanel.h"

namespace MyScene::StampPanel {

/// The page, at the stage's origin, with all that is on it. It goes on the stage when it is made, and has the
/// main page's calendar panel and logo band until `Dispose`.
class View : public UI::Basic::SpriteControl, public MyInterface::IDispose {
public:
    View(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void Dispose() override;

    Shared::DayCursor cursor;
    C_StampPanel stamps;
    C_StampPanel2 favourites;
    B_AddBtn addBtn;
    B_DelBtn delBtn;
    Header::W_Header header;
    C_Menu2 arrows;
    Shared::InputFooter footer;
    C_DropZone dropZone;
    C_InputPanel inputPanel;
    /// These two are on the page only during a drag.
    B_StampHolder holder;
    Platform::Shape overRect;

private:
    void drawBackground();
    void drawOverRect();
    void layOut();
};

} // namespace MyScene::StampPanel
