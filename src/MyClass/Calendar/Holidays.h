#pragma once

#include "MyDataClass/Almanac/Records.h"
#include "Platform/Core/Object.h"

#include <vector>

namespace MyClass {

/// The holiday lists of the run's region, which the month grid and all mini calendars share.
class Holidays {
public:
    /// In the table's order. A year's list also holds the December and the January beside it.
    using List = std::vector<MyDataClass::MyHoliday>;

    /// Null until the year has been loaded; empty for a year without a table.
    static const List* ofYear(int year);
    /// Reads the year's table unless it is known by then, and answers from the answer queue.
    static void load(int year, const QString& region, const Platform::Object* owner,
                     std::function<void()> answer);
    static void clear();

    /// "Holiday_2019.xml", and the year that such a name stands for.
    static QString fileNameOf(int year);
    static int yearOf(const QString& fileName);
};

} // namespace MyClass
