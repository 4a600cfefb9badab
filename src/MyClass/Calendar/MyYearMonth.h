#pragma once

#include "Platform/Core/Events.h"
#include "Platform/Display/BitmapData.h"

namespace MyClass {

/// Composes the year-month badge, two cells square on white. One request at a time: `CheckBmpCache`, then
/// `PrepareImgDataAsync` if that answered false, then `getImgData`.
class MyYearMonth {
public:
    /// May come before `PrepareImgDataAsync` returns.
    static constexpr Platform::EventType<> DRAW_COMPLETE{"drawComplete"};
    static Platform::EventDispatcher& events();

    /// Records the request; true when its badge is ready.
    static bool CheckBmpCache(int year, int month, const QString& lang, const QString& scale);
    static void PrepareImgDataAsync();
    /// Null until the badge of the recorded request is composed.
    static Platform::BitmapData getImgData();
    static void ClearCache();
};

} // namespace MyClass
