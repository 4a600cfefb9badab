#pragma once

#include "Platform/Core/Events.h"
#include "Platform/Display/BitmapData.h"

namespace MyClass {

/// Draws the saint of every day of a month into its names layer.
class MySaints {
public:
    /// Comes also when the month's sheet is missing.
    static constexpr Platform::EventType<> DRAW_COMPLETE{"drawComplete"};
    static Platform::EventDispatcher& events();

    static void DrawAsync(const Platform::BitmapData& layer, int year, int month, const QString& region,
                          const QString& scale);
    /// The layer of the last request.
    static Platform::BitmapData getImgData();
};

} // namespace MyClass
