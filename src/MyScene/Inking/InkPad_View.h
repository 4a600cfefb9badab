#pragma once

#include "MyScene/InkPanel/Pad/SelectionMarks.h"
#include "MyScene/Inking/B_BtnArrow.h"
#include "MyScene/Inking/C_DrawingPad.h"
#include "MyScene/Inking/LayerTiles.h"
#include "MyScene/Shared/C_SelectArrow.h"
#include "Platform/Display/ResizeWatcher.h"
#include "UI/Kit/ColorPicker.h"

namespace MyScene::Inking {

/// The prototype ink pad, in fixed pixels: layer tiles, colours and the drawing pad on a black page. It puts
/// itself on the stage, and must live as long as its commands are on the undo stack.
class InkPad_View : public UI::Basic::SpriteControl {
public:
    InkPad_View();

    void Draw();
    void DrawGrid() { pad_.DrawGrid(); }

    InkPad_Logic& Logic() { return logic_; }
    G_GridBitmap& GridBitmap() { return gridBitmap_; }
    UI::Kit::Panel_ColorPicker& ColorPicker() { return colorPicker_; }
    Shared::C_SelectArrow& SelectArrow() { return selectArrow_; }
    InkPanel::C_SelectedShape& SelectedShape() { return selectedShape_; }
    InkPanel::C_SelectedRegion& SelectedRegion() { return selectedRegion_; }
    C_Thumbnails* Thumnails() const { return model_.Thumbnails; }

private:
    void addLayerTiles();
    void addArrowBars();
    void addSelectionMarks();
    void onResize();

    InkPad_Model model_;
    InkPad_Logic logic_{model_, *this};
    InkPad_Key key_{*model_.Hub};
    C_DrawingPad pad_{model_, logic_};

    InkPanel::C_BitmapTiles tiles_;
    C_GridSheet sheet_;
    G_GridBitmap gridBitmap_{tiles_, sheet_, *model_.Hub};
    std::vector<std::unique_ptr<B_BtnArrow>> arrowBars_;
    UI::Kit::Panel_ColorPicker colorPicker_;

    Shared::C_SelectArrow selectArrow_;
    InkPanel::C_SelectedShape selectedShape_;
    InkPanel::C_SelectedRegion selectedRegion_{CONST::COLOR::WHITE};
    Platform::ResizeWatcher watcher_{[this] { onResize(); }};
};

} // namespace MyScene::Inking
