#pragma once

#include <QString>

/// The rows of the built-in holiday and almanac tables. Months count from 1.
namespace MyDataClass {

struct MyHoliday {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    /// The name cell in the region's sheet; 98 and 99 are working or shortened days, which have none.
    int ID = 0;

    QString toString() const { return QString("%1-%2-%3... [%4]").arg(Year).arg(Month).arg(Day).arg(ID); }
};

struct KoyomiData {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    /// The kind of entry.
    QString Tag;
    /// A key of the sprite map.
    QString ID;
    /// The stacking place of a strip, 0 lowest.
    int Shift = 0;
};

/// A row of a table that says something about every day.
struct DayEntry {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    QString ID;

    QString toString() const { return QString("%1-%2-%3... [%4]").arg(Year).arg(Month).arg(Day).arg(ID); }
};
using LunaData = DayEntry;
using PasarData = DayEntry;
using RokuyouData = DayEntry;

struct MapData {
    QString Tag;
    QString ID;
    int Index = 0;
};

} // namespace MyDataClass
