/*
 * Keeps the layers and the pen's colours within their ranges. Layer indexes that don't exist are
 * ignored, while colour indexes are clamped.
 */
#include "MyScene/Inking/InkPad_Model.h"

#include "CONST/Colors.h"
#include "MyScene/Inking/C_DrawingPad.h"
#include "Platform/Core/Numbers.h"
#include "UI/F_ColorPalette.h"

namespace MyScene::Inking {
namespace {

int withinPalette(int index) {
    return std::clamp(index, 0, PadStyle::ColorCount - 1);
}

} // namespace

// Needs at least `PadStyle::ColorCount` colours, or `ColorAt` can throw for a clamped index.
InkPad_Model::InkPad_Model() : palette_(UI::F_ColorPalette::Create(CONST::PALETTE::BASIC20)) {}

void InkPad_Model::AddGraphicsLayer() {
    // The size before the insertion becomes the index, so a layer's index equals its position in
    // the deque.
    layers_.emplace_back(static_cast<int>(layers_.size()), DrawingPad->OnlineShape().graphics(),
                         DrawingPad->VirtualCanvas().graphics(), *this);
}

void InkPad_Model::SetCurrLayerIndex(int index) {
    if (HasLayer(index))
        currLayerIndex_ = index;
}

Platform::Rgb InkPad_Model::ColorAt(int index) const {
    return palette_.at(static_cast<std::size_t>(withinPalette(index)));
}

void InkPad_Model::SetLineColorIndex(int index) {
    lineColorIndex_ = withinPalette(index);
}

void InkPad_Model::SetFillColorIndex(int index) {
    fillColorIndex_ = withinPalette(index);
}

PadStyle InkPad_Model::PenStyle() const {
    // Narrows to 8 bits, where 300 would become 44. `BrushKind` and `LineThickness` are set freely
    // from outside and must stay within 0 to 255.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(BrushKind), byte(Platform::toInt(LineThickness)), byte(lineColorIndex_),
            byte(fillColorIndex_)};
}

} // namespace MyScene::Inking
