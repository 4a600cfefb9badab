#pragma once

#include "MyScene/InkPanel/Pad/TwoFingers.h"
#include "MyScene/Shared/Trackpad.h"
#include "Platform/Display/Filters.h"

namespace MyScene::InkPanel {

class C_DrawingPad;
class Logic;
class Model;

/// Turns the fingers on the pad into strokes, moves of the arrow, selection rectangles and gestures.
class A_Interaction : public Platform::Object {
public:
    A_Interaction(C_DrawingPad& pad, Model& model, Logic& logic);

    void RegisterEvents();
    /// Stops listening. A stroke in progress is finished and kept.
    void RemoveEvents();
    /// Ends a drag of the arrow or of a rectangle, and the arrow's glide. A rectangle cut short picks
    /// nothing.
    void StopSelecting();
    bool IsDrawing() const { return following_ == Following::Stroke; }

    /// Around a gesture of two fingers, which discards the stroke in progress.
    void PauseEvents();
    void ResumeEvents();

private:
    enum class Following { Nothing, Stroke, Rectangle };

    void onPress(const Platform::PointerEvent& press);
    void onMove(const Platform::PointerEvent& move);
    void onRelease(const Platform::PointerEvent& release);
    void onCancel();
    void onGesture(const TwoFingers::Decision& decision);
    void follow(Following what);
    void finishStroke();
    QPointF padPointOf(const Platform::PointerEvent& event) const;
    /// A soft look for the pad; nothing wears it yet.
    static std::vector<Platform::Filter> blurFilters() { return {Platform::BlurFilter{}}; }

    C_DrawingPad& pad_;
    Model& model_;
    Logic& logic_;
    Shared::Trackpad trackpad_;
    TwoFingers twoFingers_;
    Following following_ = Following::Nothing;
    QPointF pressPoint_;
    bool moved_ = false;
};

} // namespace MyScene::InkPanel
