#pragma once

#include "MyDataClass/MyData.h"
#include "Platform/Display/BitmapData.h"

namespace MyWidget {

/// How far down a picture the two low kinds of icon stand. An emoji starts at its top.
struct IconTops {
    int dot = 0;
    int textLabel = 0;
};

/// A new picture, one cell wide and half a cell high, with the item's colour dot, text label or emoji.
Platform::BitmapData DrawItemIcon(const MyDataClass::MyData& item, IconTops tops);

} // namespace MyWidget
