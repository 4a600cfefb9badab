#pragma once

#include "MyScene/Inking/InkPad_Logic.h"
#include "Platform/Display/BitmapData.h"
#include "Platform/Display/Sprite.h"

namespace MyScene::Inking {

/// Turns presses on the pad into strokes or, in select mode, into moves of the arrow, and keeps the pad's
/// pixels up to date.
class A_CanvasInteraction : public Platform::Object {
public:
    A_CanvasInteraction(Platform::Sprite& container, Platform::BitmapData pixels, InkPad_Model& model,
                        InkPad_Logic& logic);

    bool IsDrawing() const { return layer_ != nullptr; }
    void RedrawBitmap();
    /// Stops following a stroke in progress, which ends where it is.
    void RemoveEvents();
    void RemoveArrowEvents() { trackpad_.Stop(); }

    static Platform::Filter MakeFilter() { return Platform::BlurFilter{}; }

private:
    void onPress(const Platform::PointerEvent& press);
    void onMove(const Platform::PointerEvent& move);
    void onRelease(const Platform::PointerEvent& release);

    Platform::Sprite& container_;
    Platform::BitmapData pixels_;
    InkPad_Model& model_;
    InkPad_Logic& logic_;
    Shared::Trackpad trackpad_;
    /// The layer of the stroke in progress.
    D_Layer* layer_ = nullptr;
};

} // namespace MyScene::Inking
