#pragma once

#include "MyInterface/IView.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/BitmapData.h"

#include <array>
#include <string_view>

namespace MyClass {

/// The six colour labels as plain dots, each a third of a cell square. They follow `App::Scale` by
/// themselves.
class A_DotRender : public MyInterface::IResize {
public:
    static constexpr Platform::Rgb RED = 0xFF1818;
    static constexpr Platform::Rgb CYAN = 0x32D6FF;
    static constexpr Platform::Rgb BLUE = 0x2C2CFF;
    static constexpr Platform::Rgb GREEN = 0x328432;
    static constexpr Platform::Rgb YELLOW = 0xFFFF42;
    static constexpr Platform::Rgb PINK = 0xFF30FF;
    static constexpr std::string_view COMPLETE = "A_DotLabelRender_Complete";

    static A_DotRender& getInstance() { return Platform::perRun<A_DotRender>(); }

    void Resize() override;
    /// Replaces the destination's pixels, corners included. An index is clamped to 0 to 5.
    void DrawAt(Platform::BitmapData destination, int x, int y, int index);
    Platform::BitmapData GetDataOf(int index);
    /// All six side by side.
    Platform::BitmapData GetData();

private:
    friend Platform::PerRun;
    A_DotRender() = default;

    static constexpr std::array Colors{RED, CYAN, BLUE, GREEN, YELLOW, PINK};

    int gridSize_ = 0;
    std::array<Platform::BitmapData, Colors.size()> dots_;
    Platform::BitmapData strip_;
};

} // namespace MyClass
