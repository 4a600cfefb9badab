#pragma once

#include "MyScene/Inking/A_CanvasInteraction.h"
#include "Platform/Display/Bitmap.h"
#include "UI/Basic/IControl.h"

namespace MyScene::Inking {

class A_Anchors;

/// The grid paper.
class GridSheet : public Platform::Shape {
public:
    explicit GridSheet(const InkPad_Model& model) : model_(model) {}

    void DrawGrid();

private:
    const InkPad_Model& model_;
};

/// The drawing surface: paper, the current layer's finished strokes as pixels, and the trace in progress.
class C_DrawingPad : public UI::Basic::SpriteControl {
public:
    /// Stores itself and its pointer agent in the model.
    C_DrawingPad(InkPad_Model& model, InkPad_Logic& logic);

    void Draw();
    void DrawGrid() { paper_.DrawGrid(); }
    bool IsDrawing() const { return interaction_.IsDrawing(); }
    void RemoveEvent() { interaction_.RemoveEvents(); }
    void ClearAnchors();

    Platform::Shape& OnlineShape() { return onlineShape_; }
    /// Off screen: finished strokes pass through it on their way into `Canvas`.
    Platform::Shape& VirtualCanvas() { return virtualCanvas_; }
    Platform::Bitmap& Canvas() { return canvas_; }

    /// The pad's own view supplies none.
    A_Anchors* Anchors = nullptr;

private:
    GridSheet paper_;
    Platform::Bitmap canvas_{Platform::BitmapData(InkPad_Model::GridMax, InkPad_Model::GridMax)};
    Platform::Shape virtualCanvas_;
    Platform::Shape onlineShape_;
    A_CanvasInteraction interaction_;
};

} // namespace MyScene::Inking
