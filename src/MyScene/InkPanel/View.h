#pragma once

#include "MyScene/Header/W_Header.h"
#include "MyScene/InkPanel/Grid/GridOverlays.h"
#include "MyScene/InkPanel/Pad/C_BackPanel.h"
#include "MyScene/InkPanel/Pad/C_DateLabel.h"
#include "MyScene/InkPanel/Pad/C_DrawingPad.h"
#include "MyScene/InkPanel/Pad/SelectionMarks.h"
#include "MyScene/InkPanel/Tools/C_ColorMenu.h"
#include "MyScene/InkPanel/Tools/C_Menu2.h"
#include "MyScene/Shared/C_SelectArrow.h"
#include "MyScene/Shared/InputScene.h"

namespace MyScene::InkPanel {

/// The ink scene's screen. It borrows the main page's calendar panel and logo band.
class View : public UI::Basic::SpriteControl, public MyInterface::IDispose {
public:
    /// The three that share the footer's place.
    enum class BottomBar { Scenes, ZoomAndCursor, Colors };

    /// Gives the model its day layers. Nothing is laid out before the first `Resize`.
    View(Model& model, MyInterface::IHub& hub);

    /// Draws and places every part for the present stage. The pad is empty afterwards.
    void Resize() override;
    /// Gives back what it borrowed and leaves the stage.
    void Dispose() override;

    void ShowBottomBar(BottomBar bar);
    /// Dims the zoom button that can go no further.
    void ShowZoomLimits(const Magnification& zoom);

    C_DrawingPad& DrawingPad() { return pad_; }
    C_DateLabel& DateLabel() { return dateLabel_; }
    Shared::C_SelectArrow& SelectArrow() { return arrow_; }
    C_SelectedShape& SelectedShape() { return selectedShape_; }
    C_SelectedRegion& SelectedRegion() { return selectedRegion_; }
    MyScene::Header::W_Header& Header() { return header_; }
    C_Menu2& Menu2() { return toolbar_; }
    G_GridBMP& GridBitmap() { return days_; }
    G_SubGridBMP& VMSub() { return subCells_; }
    C_BackPanel& BackPanel() { return backPanel_; }

private:
    void mountCalendar();
    void drawBackground();
    void layOut();

    C_DrawingPad pad_;
    C_BackPanel backPanel_;
    C_DateLabel dateLabel_{"date_label", " "};
    Shared::C_SelectArrow arrow_;
    C_SelectedShape selectedShape_;
    C_SelectedRegion selectedRegion_;
    MyScene::Header::W_Header header_;
    C_Menu2 toolbar_;
    C_ColorMenu colorMenu_;
    Menu::W_Menu zoomFooter_;
    Shared::InputFooter sceneFooter_;
    G_GridBMP days_;
    G_SubGridBMP subCells_;
};

} // namespace MyScene::InkPanel
