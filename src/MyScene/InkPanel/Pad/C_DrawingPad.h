#pragma once

#include "MyScene/InkPanel/Magnification.h"
#include "Platform/Display/Bitmap.h"
#include "UI/Basic/IControl.h"

namespace MyScene::InkPanel {

class D_Layer;

/// The grid paper under the strokes: ten squares across the day.
class C_SimpleGridSheet : public Platform::Shape {
public:
    static constexpr int GridDivide = 2;

    /// The lines continue those of the whole day.
    void RedrawGrid(const Magnification& zoom);
    void DrawGrid() { RedrawGrid({}); }
};

/// The square on which one draws: paper, the finished strokes as pixels, and the live line over them. It is
/// the pointer's only target within its square.
class C_DrawingPad : public UI::Basic::SpriteControl {
public:
    /// It shows nothing before the first `Resize`.
    C_DrawingPad();

    /// An empty, unmagnified pad for the present cell size.
    void Resize() override;
    void RedrawGrid(const Magnification& zoom) { paper_.RedrawGrid(zoom); }
    /// Shows a mark over the strokes, clipped to the pad.
    void AddMark(Platform::DisplayObject& mark) { surfaces_.addChild(mark); }

    /// Lays what the virtual canvas holds over the finished strokes.
    void PrintVirtualCanvas(const Magnification& zoom) { CanvasData().draw(virtual_, zoom.dayToPad()); }
    /// Shows the day's live strokes anew: all of them, or those within an area of the day.
    void RedrawBitmap(D_Layer& day, const Magnification& zoom, const std::optional<QRectF>& area = {});
    /// The day as the unmagnified pad would show it.
    Platform::BitmapData PictureOf(D_Layer& day);

    Platform::Shape& OnlineShape() { return online_; }
    Platform::Shape& VirtualCanvas() { return virtual_; }
    Platform::BitmapData CanvasData() const { return canvas_.bitmapData(); }

private:
    Platform::Sprite surfaces_;
    C_SimpleGridSheet paper_;
    Platform::Bitmap canvas_;
    Platform::Shape online_;
    Platform::Shape mask_;
    Platform::Shape virtual_;
};

} // namespace MyScene::InkPanel
