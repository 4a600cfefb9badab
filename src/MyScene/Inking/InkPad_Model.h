#pragma once

#include "CONST/Identifiers.h"
#include "MyInterface/IHub.h"
#include "MyInterface/ModelBase.h"
#include "MyScene/Inking/D_Layer.h"

#include <deque>

namespace MyScene::Inking {

class A_CanvasInteraction;
class C_DrawingPad;
class C_Thumbnails;

/// The pad's geometry, pen, layers and selection. It is not among the models that the app saves: drawings are
/// kept only by the save file.
class InkPad_Model : public MyInterface::ModelBase {
public:
    static constexpr int GridScale = 2;
    /// The side of a cell of the grid paper.
    static constexpr int GridSize = 24 * GridScale;
    /// The side of the drawing surface.
    static constexpr int GridMax = 10 * GridSize;

    InkPad_Model();

    void Dispose() override {}

    /// Needs `DrawingPad`.
    void AddGraphicsLayer();
    const std::deque<D_Layer>& GraphicsLayers() const { return layers_; }
    bool HasLayer(int index) const { return index >= 0 && index < std::ssize(layers_); }
    int CurrLayerIndex() const { return currLayerIndex_; }
    /// An index that names no layer is ignored.
    void SetCurrLayerIndex(int index);
    D_Layer& CurrLayer() { return layers_.at(static_cast<std::size_t>(currLayerIndex_)); }
    std::vector<Point>& Data() { return CurrLayer().Data(); }

    int SnapSize() const { return GridSize / GridDivide; }

    /// Every colour index is clamped to the palette.
    Platform::Rgb ColorAt(int index) const;
    int LineColorIndex() const { return lineColorIndex_; }
    void SetLineColorIndex(int index);
    Platform::Rgb LineColor() const { return ColorAt(lineColorIndex_); }
    int FillColorIndex() const { return fillColorIndex_; }
    void SetFillColorIndex(int index);
    Platform::Rgb FillColor() const { return ColorAt(fillColorIndex_); }
    /// What a new or recoloured stroke takes.
    PadStyle PenStyle() const;

    const QString& LineKind() const { return lineKind_; }
    const QString& PrevLineKind() const { return prevLineKind_; }
    void SetLineKind(const QString& kind) { prevLineKind_ = std::exchange(lineKind_, kind); }
    bool IsFill() const { return lineKind_ == CONST::LINE::FILL || lineKind_ == CONST::LINE::FILLCURVE; }

    int GridDivide = 2;
    double LineThickness = 10;
    int BrushKind = 0;
    bool SelectMode = false;
    /// A shown stroke of the current layer, or -1.
    int SelectedIndex = -1;
    /// Of the stroke last begun or rebuilt.
    std::uint32_t Seed = 0;

    // Stored here by their owners.
    MyInterface::IHub* Hub = nullptr;
    C_DrawingPad* DrawingPad = nullptr;
    A_CanvasInteraction* CanvasInteraction = nullptr;
    /// The pad's own view has none.
    C_Thumbnails* Thumbnails = nullptr;

private:
    /// Commands refer to layers, which therefore never move.
    std::deque<D_Layer> layers_;
    int currLayerIndex_ = 0;
    std::vector<Platform::Rgb> palette_;
    int lineColorIndex_ = 0;
    int fillColorIndex_ = 1;
    QString lineKind_ = CONST::LINE::FREE;
    QString prevLineKind_;
};

} // namespace MyScene::Inking
