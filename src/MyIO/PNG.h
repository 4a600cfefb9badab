#pragma once

#include "Platform/Display/BitmapData.h"

namespace MyIO {

class PNG {
public:
    /// Writes the picture to the user's desktop, named after the day of that cell of the shown month.
    static bool Export(const Platform::BitmapData& picture, int index);
};

} // namespace MyIO
