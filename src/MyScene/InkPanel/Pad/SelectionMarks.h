#pragma once

#include "CONST/Colors.h"
#include "MyDataClass/Ink.h"
#include "Platform/Display/Sprite.h"

namespace MyScene::InkPanel {

/// Picked strokes, in red with a glow.
class C_SelectedShape : public Platform::Shape {
public:
    C_SelectedShape();

    /// Shows this outline alone.
    void Draw(const QPainterPath& outline);
    /// Adds an outline to those shown.
    void DrawMulti(const QPainterPath& outline);
    /// Adds a dot on every point, and a ring on the one at `ringed`.
    void DrawAnchor(std::span<const MyDataClass::InkPoint> points, int ringed);
    void Clear() { graphics().clear(); }
};

/// A rectangle of marching ants.
class C_SelectedRegion : public Platform::Shape {
public:
    /// The colour between the black dashes.
    explicit C_SelectedRegion(Platform::Rgb light = CONST::_colors::InkPad_PaperColor) : light_(light) {}

    /// Draws it and sets the ants marching.
    void DrawRect(const QRectF& rect);
    /// Stops them; the outline stays.
    void RemoveEvents();
    void Hide();

private:
    void draw();

    Platform::Rgb light_;
    QRectF rect_;
    double offset_ = 0;
};

} // namespace MyScene::InkPanel
