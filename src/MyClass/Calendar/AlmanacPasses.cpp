/*
 * Blends one month's almanac tiles from a sheet onto a layer. `drawAlmanac` runs a pass for each
 * table it is given, and the region decides which kinds of tile some tables yield. A pass turns an
 * entry's ID into a tile index through the sprite map, then `ComposeImage` finds the day's cell
 * and blends the tile there. Later passes lie over earlier ones.
 */
#include "MyClass/Calendar/AlmanacPasses.h"

#include "MyClass/Calendar/MonthCells.h"
#include "MyRes/SheetGeometry.h"

#include <map>

using namespace MyDataClass;
using namespace Platform;
using MyRes::AlmanacSheet::Kind;

namespace MyClass {
namespace {

// In a lunar or Hijri block the first twelve tiles are the months' names, and mark the day one begins.
constexpr int MonthTiles = 12;
constexpr int LongestLunarMonth = 30;

using MonthStarts = std::map<QDate, int>;

// Counted from the month's own start where the table holds it, since a leap month repeats a name. The first
// days of a table have only the next start to go by.
std::optional<int> monthTileOf(QDate date, const MonthStarts& starts) {
    // The first start after the date, so a date that is itself a start finds itself just before
    // `next`. Distances 0 to 29 are days 1 to 30 of that month.
    const auto next = starts.upper_bound(date);
    if (next != starts.begin() && std::prev(next)->first.daysTo(date) < LongestLunarMonth)
        return std::prev(next)->second;
    // No start is known before the date, so the name is the one preceding the next start's: 5
    // gives 4, and 0 wraps round to 11.
    if (next != starts.end() && date.daysTo(next->first) <= LongestLunarMonth)
        return (next->second + MonthTiles - 1) % MonthTiles;
    // Too far from either start to tell: the day gets its number but no name.
    return std::nullopt;
}

std::optional<Kind> kindOf(const QString& tag) {
    static const QHash<QString, Kind> kinds{
        {"二十四節気", Kind::SolarTerm}, {"月相", Kind::Moon},      {"BH", Kind::BankHoliday},
        {"学校", Kind::SchoolHoliday},   {"イベント", Kind::Event}, {"雑節", Kind::Event},
        {"五節句", Kind::Event},         {"ウク暦", Kind::Wuku},    {"ジャワ暦", Kind::SakaMonth},
    };
    const auto found = kinds.constFind(tag);
    return found == kinds.cend() ? std::nullopt : std::optional(*found);
}

// Keeps references to the month and the sprite map, so both must outlive it.
class Passes {
public:
    Passes(BitmapData layer, BitmapData sheet, const AlmanacMonth& month, const QHash<QString, int>& sprites)
        : layer_(std::move(layer)), sheet_(std::move(sheet)), month_(month), sprites_(sprites),
          cells_(month.year, month.month, month.region) {}

    void drawEvents(const std::vector<KoyomiData>& entries) {
        for (const KoyomiData& entry : entries) {
            const auto kind = isShown(entry) ? kindOf(entry.Tag) : std::nullopt;
            if (!kind)
                continue;
            ComposeImage(*kind, sprites_.value(entry.ID), entry.Day, entry.Shift);
            // The caption goes over the holiday's own tile and ignores the entry's shift.
            if (kind == Kind::BankHoliday)
                ComposeImage(Kind::BankHolidayCaption, 0, entry.Day);
        }
    }

    void drawDaily(const std::vector<DayEntry>& entries, Kind kind) {
        for (const DayEntry& entry : entries) {
            if (isShown(entry))
                ComposeImage(kind, sprites_.value(entry.ID), entry.Day);
        }
    }

    // A number and a month on every day. The table names a month in place of its first day's number.
    void drawDates(const std::vector<DayEntry>& entries, Kind number, Kind name, const QString& firstDayId) {
        // Taken from the whole table, not just the shown month, whose first days usually belong to
        // a month that began earlier.
        const MonthStarts starts = startsOf(entries);
        for (const DayEntry& entry : entries) {
            if (!isShown(entry))
                continue;
            const QDate date = dateOf(entry);
            // On a starting day the entry's ID leads to a month name, so the number's tile comes
            // from `firstDayId`.
            ComposeImage(number, sprites_.value(starts.contains(date) ? firstDayId : entry.ID), entry.Day);
            if (const auto tile = monthTileOf(date, starts))
                ComposeImage(name, *tile, entry.Day);
        }
    }

private:
    template <class Record>
    bool isShown(const Record& entry) const {
        // The validity check drops days the month lacks, such as 30 February, before a cell is
        // sought.
        return entry.Year == month_.year && entry.Month == month_.month && dateOf(entry).isValid();
    }

    MonthStarts startsOf(const std::vector<DayEntry>& entries) const {
        MonthStarts starts;
        for (const DayEntry& entry : entries) {
            const int index = sprites_.value(entry.ID);
            if (index >= 0 && index < MonthTiles && dateOf(entry).isValid())
                starts[dateOf(entry)] = index;
        }
        return starts;
    }

    void ComposeImage(Kind kind, int index, int day, int shift = 0) {
        // A negative index in the sprite map means that the entry has no tile.
        if (index < 0)
            return;
        const int s = month_.gridSize;
        const auto cell = cells_.cellOfDay(day);
        layer_.blendPixels(sheet_, MyRes::AlmanacSheet::tile(s, month_.region, kind, index),
                           MyRes::AlmanacSheet::tileAt(s, month_.region, kind, cell.m, cell.n, shift));
    }

    BitmapData layer_;
    BitmapData sheet_;
    const AlmanacMonth& month_;
    const QHash<QString, int>& sprites_;
    MonthCells cells_;
};

} // namespace

void drawAlmanac(const BitmapData& layer, const BitmapData& sheet, const AlmanacMonth& month,
                 const AlmanacTables& tables) {
    // Without the map no ID leads to a tile. Each other table may be null and then just skips its
    // pass.
    if (!tables.sprites)
        return;
    const QString& region = month.region;
    Passes passes(layer, sheet, month, *tables.sprites);
    if (tables.events)
        passes.drawEvents(*tables.events);
    if (tables.lunar) {
        // Here number and name share one kind, so both tiles are blended at the same place in the
        // cell.
        if (region == u"KR")
            passes.drawDates(*tables.lunar, Kind::Luna, Kind::Luna, "01");
        else if (region == u"SG" || region == u"MY")
            passes.drawDates(*tables.lunar, Kind::Luna, Kind::LunaMonth, "01");
        else
            passes.drawDaily(*tables.lunar, Kind::Luna);
    }
    if (tables.marketDays)
        passes.drawDaily(*tables.marketDays, region == u"VN" ? Kind::Koudou : Kind::Pasar);
    if (tables.hijri)
        passes.drawDates(*tables.hijri, Kind::Hijri, Kind::HijriMonth, "H-01");
    if (tables.rokuyou)
        passes.drawDaily(*tables.rokuyou, Kind::Rokuyou);
}

} // namespace MyClass
