#pragma once

#include "Platform/Display/Sprite.h"

namespace MyScene::DeletePanel {

/// The black and white outline around the item under the arrow.
class SelectionMarker : public Platform::Shape {
public:
    /// Shows a box around a text label and a ring around the other `ItemLayer`s, in place of the last one.
    void Surround(const QRectF& item, int layer);
};

/// A ring that blinks red and black.
class C_SelectedCircle : public Platform::Shape {
public:
    void DrawCircle(const QRectF& rect);
    void Hide();

private:
    void onFrame();
    void draw();

    QRectF rect_;
    int frames_ = 0;
    bool red_ = true;
};

} // namespace MyScene::DeletePanel
