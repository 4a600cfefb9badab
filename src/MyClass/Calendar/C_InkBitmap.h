#pragma once

#include "Platform/Display/Bitmap.h"

namespace MyClass {

/// The drawings of the 42 days shown, each shrunk into its cell of one bitmap of 7 × 6 cells. It is published
/// as `App::InkBmp`, and its pixels as `App::InkBitmapData`.
class C_InkBitmap : public Platform::EventDispatcher {
public:
    static constexpr Platform::EventType<> LOADED{"loaded"};

    C_InkBitmap();
    ~C_InkBitmap() override;

    /// On top of the calendar panel, below its header row.
    void Show();
    void Hide() { bitmap_.removeFromParent(); }
    void Resize() {}
    /// Readies the pixels of the month's ink bitmap at that cell size.
    static void ReadyBitmap(int cellSize);
    Platform::Bitmap& GetBitmap() { return bitmap_; }

    /// Draws the ink day files of `App::Cal` into new pixels; answers `LOADED`.
    void LoadAsync();

private:
    void drawDays();

    Platform::Bitmap bitmap_;
    std::vector<Platform::Rgb> palette_;
};

} // namespace MyClass
