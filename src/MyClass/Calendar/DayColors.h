#pragma once

#include "MyRes/SheetGeometry.h"

/// How each region colours its weekdays and holidays.
namespace MyClass::DayColors {

using Digits = MyRes::GridSheet::DigitColor;

/// The values are the shown month's background tiles.
enum class Tint { Red, Plain, Blue };

struct Look {
    Tint tint = Tint::Plain;
    Digits digits = Digits::Plain;
};

Look ofColumn(const QString& region, int column);
Look ofHoliday(const QString& region, int id);
/// A mini calendar has no tints, so its digits alone tell a special day from a day off.
Digits ofMiniHoliday(const QString& region, int id);

} // namespace MyClass::DayColors
