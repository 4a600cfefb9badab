/*
 * Chooses background tint and digit colour for a day, first by its column and then, for holidays,
 * by a table of exceptions. A holiday that is not in the table looks like a day off.
 */
#include "MyClass/Calendar/DayColors.h"

#include <algorithm>

namespace MyClass::DayColors {
namespace {

constexpr Look Workday{Tint::Plain, Digits::Plain};
constexpr Look DayOff{Tint::Red, Digits::Red};

// The entries of the holiday tables that are no day off for everybody.
struct SpecialDay {
    QStringView region;
    int id;
    Look grid;
    Digits mini;
};
// An id has a meaning only together with its region: 99 stands here for TR, HU, VN and RU, each
// with its own row.
constexpr std::array<SpecialDay, 9> SpecialDays{{
    {u"CN", 9, {Tint::Blue, Digits::Red}, Digits::Plain},    // a weekend day that is worked
    {u"UA", 16, {Tint::Blue, Digits::Red}, Digits::Plain},   // the same
    {u"TW", 13, {Tint::Blue, Digits::Red}, Digits::Plain},   // the same
    {u"TH", 8, {Tint::Blue, Digits::Red}, Digits::Green},    // government offices only
    {u"TR", 99, {Tint::Blue, Digits::Red}, Digits::Green},   // an eve
    {u"HU", 99, {Tint::Blue, Digits::Plain}, Digits::Green}, // a working day
    {u"VN", 99, {Tint::Blue, Digits::Plain}, Digits::Plain}, // the same
    {u"RU", 98, Workday, Digits::Plain},                     // the same
    {u"RU", 99, {Tint::Blue, Digits::Plain}, Digits::Green}, // a shortened day
}};

const SpecialDay* specialDay(const QString& region, int id) {
    const auto found = std::find_if(SpecialDays.begin(), SpecialDays.end(), [&](const SpecialDay& day) {
        return day.id == id && day.region == region;
    });
    return found == SpecialDays.end() ? nullptr : &*found;
}

} // namespace

// The column is a position, not a weekday: column 0 is Monday in a Monday-first region and Sunday
// elsewhere, and column 5 is Saturday or Friday accordingly.
Look ofColumn(const QString& region, int column) {
    using MyRes::_locales;
    const bool mondayFirst = _locales::MondayFirstLocales.contains(region);
    switch (column) {
    case 0: return mondayFirst ? Workday : DayOff;
    case 5:
        // A region in both lists would come out blue, as this test is made first.
        if (_locales::Col5Blue.contains(region))
            return {Tint::Plain, Digits::Blue};
        if (_locales::Col5Red.contains(region))
            return DayOff;
        return {Tint::Plain, region == u"ID" ? Digits::Green : Digits::Plain};
    // Sunday in Monday-first regions, otherwise Saturday, which is blue except in TW, where it is
    // a day off.
    case 6: return mondayFirst || region == u"TW" ? DayOff : Look{Tint::Blue, Digits::Blue};
    default: return Workday;
    }
}

Look ofHoliday(const QString& region, int id) {
    const SpecialDay* special = specialDay(region, id);
    return special ? special->grid : DayOff;
}

Digits ofMiniHoliday(const QString& region, int id) {
    const SpecialDay* special = specialDay(region, id);
    return special ? special->mini : Digits::Red;
}

} // namespace MyClass::DayColors
