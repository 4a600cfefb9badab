#pragma once

#include "Platform/Core/Events.h"
#include "Platform/Display/BitmapData.h"

namespace MyClass {

/// Draws a month's almanac entries into its names layer, and keeps the most recent layers. One request at a
/// time: `CheckBmpCache`, then `DrawAsync` if that answered false, then `getImgData`.
class MyKoyomi {
public:
    /// May come before `DrawAsync` returns. It comes whatever sheet or table is missing.
    static constexpr Platform::EventType<> DRAW_COMPLETE{"drawComplete"};
    static Platform::EventDispatcher& events();

    /// Records the request; true when its layer is ready.
    static bool CheckBmpCache(int year, int month, const QString& region, const QString& scale);
    static void DrawAsync(const Platform::BitmapData& layer);
    /// Null until the layer of the recorded request is composed.
    static Platform::BitmapData getImgData();
    static void ClearCache();
};

} // namespace MyClass
