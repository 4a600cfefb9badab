#pragma once

#include "MyRes/Locales.h"

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <utility>

// Where the built-in pictures lie, where each tile lies in its sheet and where it lands. The painter
// (tools/painter) and the code that cuts the sheets both read this header, so they cannot drift apart.
//
// Throughout, s is the cell size in pixels, m a column (0 to 6) and n a week row (0 to 5). A function
// ending in "At" gives a tile's top-left corner on its target; the others give rectangles of a sheet.
// A third or a sixth of a cell is not whole at 64, 128 and 256: positions and sizes are then rounded
// down, each on its own.
namespace MyRes {

inline constexpr std::array<int, 7> CellSizes{64, 72, 96, 128, 144, 192, 256};

// Paths relative to the application folder. `region` and `lang` are codes such as "CA-fr" and "_FR".
namespace Pictures {

inline const QString Logo = "Images/logo.png";            // square, made to stand on the logo pink
inline const QString Splash = "Images/splash.png";        // four times the size at which it is shown
inline const QString PrevArrow = "Images/prev_ARROW.png"; // twice as high as wide; scale it smoothly
inline const QString NextArrow = "Images/next_ARROW.png";
inline const QString AppIcon = "Images/icon.png"; // 256 pixels square

inline QString inFolder(int s, const QString& name) {
    return "Images/" + QString::number(s).rightJustified(3, u'0') + u'/' + name;
}

// Whose weekday heads and holiday names a region shows: a region code, with a language where it has several.
inline QString namesPrefix(const QString& region, const QString& lang) {
    if (region == u"DEFAULT" || _locales::MemorialDaysWithoutText.contains(region)) {
        if (lang == u"_FR" || lang == u"_DE" || lang == u"_ES")
            return lang.mid(1);
        if (lang == u"_PT")
            return "BR";
        return lang == u"_ZH" && region == u"DEFAULT" ? "HK" : "US";
    }
    if (region == u"US" && lang == u"_ES")
        return "US-es";
    if (region == u"SG" && lang == u"_ZH")
        return "SG-zh";
    if (region == u"CH")
        return lang == u"_FR" ? "CH-fr" : lang == u"_IT" ? "CH-it" : "CH-de";
    if (region == u"BE")
        return lang == u"_NL" ? "BE-nl" : "BE-fr";
    return region;
}

inline QString miniSuffix(const QString& region, const QString& lang) {
    if (region == u"TW" || region == u"HK")
        return u'_' + region;
    return lang == u"_ZH" ? "_CN" : lang == u"_PT" ? "_BR" : lang;
}

inline QString monthNameSuffix(const QString& region, const QString& lang) {
    if (_locales::DrawGengou.contains(region))
        return region == u"TW" ? "_TW" : lang;
    if (lang == u"_PT")
        return "_BR";
    return _locales::DrawMonthLang.contains(lang) ? lang : "_EN";
}

inline QString labels(int s) {
    return inFolder(s, "label.png");
}
inline QString dayOn(int s) {
    return inFolder(s, "DayOn.png");
}
inline QString dayOff(int s) {
    return inFolder(s, "DayOff.png");
}
inline QString backgrounds(int s) {
    return inFolder(s, "BG_tile.png");
}
inline QString namesOfPrefix(int s, const QString& prefix) {
    return inFolder(s, "LOCALE/" + prefix + "_Youbi_MemorialDay.png");
}
inline QString names(int s, const QString& region, const QString& lang) {
    return namesOfPrefix(s, namesPrefix(region, lang));
}
inline QString mini(int s, const QString& region, const QString& lang) {
    return inFolder(s, "LANG/MiniCalendar" + miniSuffix(region, lang) + ".png");
}
inline QString monthNumerals(int s, const QString& region) {
    return inFolder(s, _locales::DrawGengou.contains(region) ? "Year_Month_2.png" : "Year_Month.png");
}
inline QString years(int s, const QString& region) {
    return inFolder(s, _locales::DrawGengou.contains(region) ? "Year.png" : "Year2.png");
}
inline QString monthNames(int s, const QString& region, const QString& lang) {
    return inFolder(s, "LANG/Month_Name" + monthNameSuffix(region, lang) + ".png");
}
// Regions without an era get the Japanese sheet, which their badge does not draw.
inline QString eras(int s, const QString& region) {
    return inFolder(s, "LOCALE/" + (_locales::DrawGengou.contains(region) ? region : "JP") + "_Gengou.png");
}
// Exists for the regions of _locales::DrawEventAsync.
inline QString almanac(int s, const QString& region) {
    return inFolder(s, "LOCALE/" + region + "_EventDay.png");
}
// Exists for the regions of _locales::DrawSaints, and for those of _locales::LeapDaySaints also in a leap
// year's February.
inline QString saints(int s, const QString& region, int month, bool leapFebruary = false) {
    return inFolder(s, "SAINTS/Saints_" + region + u'_' + QString::number(month).rightJustified(2, u'0') +
                           (leapFebruary ? "_leap" : "") + ".png");
}
inline QString saintsOf(int s, const QString& region, int year, int month) {
    const bool leap = month == 2 && QDate::isLeapYear(year) && _locales::LeapDaySaints.contains(region);
    return saints(s, region, month, leap);
}

// What a month drawing at this size reads, so that all of it can be decoded ahead and side by side.
inline QStringList monthSheets(int s, const QString& region, const QString& lang, int year, int month) {
    QStringList sheets{labels(s),
                       mini(s, region, lang),
                       dayOn(s),
                       dayOff(s),
                       names(s, region, lang),
                       backgrounds(s),
                       monthNumerals(s, region),
                       years(s, region),
                       monthNames(s, region, lang)};
    if (_locales::DrawGengou.contains(region))
        sheets.append(eras(s, region));
    if (_locales::DrawEventAsync.contains(region))
        sheets.append(almanac(s, region));
    if (_locales::DrawSaints.contains(region))
        sheets.append(saintsOf(s, region, year, month));
    return sheets;
}

} // namespace Pictures

namespace detail {

// Tile i of a block of equal tiles, `perRow` to a row.
constexpr QRect tile(int i, int perRow, int width, int height, int top = 0) {
    return {width * (i % perRow), top + height * (i / perRow), width, height};
}

inline bool isAnyOf(const QString& region, std::initializer_list<QStringView> regions) {
    for (QStringView candidate : regions)
        if (region == candidate)
            return true;
    return false;
}

} // namespace detail

// The top-left corner of a day cell on a layer of the month grid, whose first row is the header.
constexpr QPoint cellAt(int s, int m, int n) {
    return {s * m, s * (n + 1)};
}

namespace LabelSheet {

inline constexpr int Count = 6;
// A label picture's side is a third of the cell, to the nearest pixel: 43 at cell 128, where the month's
// item rectangles and the drop point use the third rounded down.
constexpr int side(int s) {
    return (s + 1) / 3;
}
constexpr QRect label(int s, int index) {
    return detail::tile(index, 3, side(s), side(s));
}
constexpr QSize sheetSize(int s) {
    return {3 * side(s), 2 * side(s)};
}

} // namespace LabelSheet

// The four sheets of the month grid. Their tiles replace the layer's pixels, alpha included.
namespace GridSheet {

enum class DigitColor { Plain, Red, Blue, Green };

constexpr QRect digit(int s, int day, DigitColor color) {
    const int k = 36 * static_cast<int>(color) + day - 1;
    return {s * (k % 12) / 3, s * (k / 12) / 3, s / 3, s / 3};
}
constexpr QPoint digitAt(int s, int m, int n) {
    return cellAt(s, m, n) + QPoint(2, 0);
}

// Ids 0 red, 1 plain and 2 blue are the shown month's; 3 to 5 the same for its neighbours. Lands at cellAt().
constexpr QRect background(int s, int id) {
    return detail::tile(id, 3, s, s);
}

constexpr QRect headerStrip(int s, int id) {
    return {s * id, 2 * s, s, s / 2};
}
constexpr QPoint headerStripAt(int s, int m, int n = 0) {
    return {s * m, s / 2 + s * n};
}

// Weekday 0 is Sunday.
constexpr QRect weekdayHead(int s, int weekday) {
    return detail::tile(weekday, 4, s / 2, s / 2);
}
constexpr QPoint weekdayHeadAt(int s, int m) {
    return {s * m + s / 4, s / 2};
}

inline int holidayRows(const QString& region) {
    return _locales::Holiday3Rows.contains(region) ? 3 : _locales::Holiday2Rows.contains(region) ? 2 : 1;
}
constexpr double holidayPitch(int s) {
    return s % 6 == 0 ? s / 6.0 : 10.75 * s / 64;
}

// The region, not the sheet's prefix, chooses the rule.
inline QRect holidayName(int s, const QString& region, int id) {
    const int rows = holidayRows(region);
    const int rowHeight = (s + 3) / 6;
    const double pitch = holidayPitch(s);
    const int r = id / 2;
    int y = 0;
    if (detail::isAnyOf(region, {u"TW", u"DE"}))
        y = static_cast<int>(s + pitch) + qRound(pitch * r);
    else if (detail::isAnyOf(region, {u"US", u"RU", u"VN"}))
        y = static_cast<int>(s + pitch) + rowHeight * r;
    else if (rows > 1)
        y = static_cast<int>(s + rows * pitch * r);
    else
        y = static_cast<int>(s + rowHeight + pitch * r) + (region == u"JP" ? 0 : 1);
    return {s * (id % 2), y, s, rows * rowHeight};
}
inline QPoint holidayNameAt(int s, const QString& region, int m, int n) {
    const double pitch = holidayPitch(s);
    return {s * m, static_cast<int>((n + 2) * s - holidayRows(region) * pitch - pitch / 7)};
}

} // namespace GridSheet

// The mini calendar's sheet, in quarter cells. Its tiles replace the pixels of a thumbnail 2s square.
namespace MiniSheet {

constexpr QSize size(int s) {
    return {2 * s, 3 * s};
}
constexpr QRect tile(int s, int k) {
    return detail::tile(k, 8, s / 4, s / 4);
}
// Blue and green digits are the plain ones, tinted.
constexpr QRect digit(int s, int day, bool red) {
    return tile(s, day - 1 + (red ? 32 : 0));
}
constexpr QPoint digitAt(int s, int m, int n) {
    return {s / 4 * m, s / 4 * (n + 2)};
}
constexpr QRect weekdayLetter(int s, int weekday) {
    return tile(s, 64 + weekday);
}
constexpr QPoint weekdayLetterAt(int s, int m) {
    return {s / 4 * m, s / 4};
}
constexpr QRect monthName(int s, int month) {
    return detail::tile(month - 1, 4, s / 2, s / 4, s / 4 * 9);
}
constexpr QPoint monthNameAt(int s, bool right) {
    return {right ? s / 4 * 5 : 0, 0};
}

} // namespace MiniSheet

// The four sheets of the year-month badge, blended onto a white square of 2s. The numeral and the year
// land at (0, 0).
namespace BadgeSheet {

// The years that have a tile. The rectangle of any other year lies outside its sheet.
inline constexpr int FirstYear = 2010;
inline constexpr int LastYear = 2037;

constexpr QRect monthNumeral(int s, int month) {
    return detail::tile(month - 1, 4, 2 * s, 2 * s);
}
constexpr QRect year(int s, int year) {
    return detail::tile(year - FirstYear, 4, 2 * s, s / 2);
}
// Japan's 2019 has two tiles, because its era changed on the first of May.
inline QRect era(int s, const QString& region, int year, int month) {
    const bool shifted = region == u"JP" && std::pair(year, month) >= std::pair(2019, 5);
    return detail::tile(year - FirstYear + (shifted ? 1 : 0), 2, 2 * s, s / 2);
}
constexpr QPoint eraAt(int s) {
    return {0, s / 3};
}
constexpr QRect monthName(int s, int month) {
    return detail::tile(month - 1, 2, 2 * s, s / 2);
}
inline QPoint monthNameAt(int s, const QString& region) {
    return {0, _locales::DrawGengou.contains(region) ? s * 3 / 2 : s * 11 / 8};
}

} // namespace BadgeSheet

// A region's almanac sheet: one band of rows, each s/6 high, for every kind of entry. Its tiles are blended.
namespace AlmanacSheet {

enum class Kind {
    SolarTerm,
    Moon,
    BankHoliday,        // the mark of the countries that keep it
    BankHolidayCaption, // tile 0 of the same block, which lands left of the mark
    SchoolHoliday,
    Event,
    Wuku,
    SakaMonth,
    Luna,
    LunaMonth,
    Pasar,
    Koudou,
    Hijri,
    HijriMonth,
    Rokuyou,
};

inline int moonTop(int s, const QString& region) {
    using detail::isAnyOf;
    int row = 23;
    if (isAnyOf(region, {u"FR", u"DE"}))
        row = 8;
    else if (region == u"GB")
        row = 9;
    else if (isAnyOf(region, {u"UA", u"PL", u"HU"}))
        row = 10;
    else if (isAnyOf(region,
                     {u"JP", u"BR", u"IT", u"VN", u"NO", u"SE", u"AT", u"AR", u"VE", u"PA", u"PT", u"DK"}))
        row = 17;
    else if (region == u"ID")
        row = 19;
    else if (isAnyOf(region, {u"US", u"IN"}))
        row = 47;
    return s * row / 6;
}

inline int eventTop(int s, const QString& region) {
    using detail::isAnyOf;
    if (isAnyOf(region, {u"TW", u"HK", u"CN", u"SG", u"MY"}))
        return s * 7 / 6;
    if (region == u"TH")
        return s * 2 / 6;
    if (isAnyOf(region, {u"GB", u"FR", u"JP"}))
        return s * 2 / 6 + 1;
    if (isAnyOf(region, {u"DE", u"IT", u"ES"}))
        return 1;
    if (region == u"KR")
        return s + 1;
    if (region == u"VN")
        return s * 5 / 6 + 1;
    return region == u"ID" ? s * 20 / 6 + 1 : 0;
}

inline int lunaTop(int s, const QString& region) {
    if (detail::isAnyOf(region, {u"TW", u"HK", u"CN", u"SG", u"MY"}))
        return s * 2 / 6;
    return region == u"KR" ? s * 2 / 6 - 1 : region == u"ID" ? s / 6 : 0;
}

inline int hijriTop(int s, const QString& region) {
    return s * (region == u"SG" ? 14 : region == u"MY" ? 19 : 4) / 6;
}

inline bool hasNarrowEvents(const QString& region) {
    return detail::isAnyOf(region, {u"JP", u"KR"});
}

// The tile of sprite index i, which must not be negative.
inline QRect tile(int s, const QString& region, Kind kind, int i) {
    // `pitch` and `width` count sixths of a cell.
    const auto block = [&](int top, int perRow, int pitch, int width, int rows = 1) {
        return QRect(s * pitch * (i % perRow) / 6, top + s * (i / perRow) / 6, s * width / 6, s * rows / 6);
    };
    switch (kind) {
    case Kind::SolarTerm: return block(0, 12, 2, 2);
    case Kind::Moon: return block(moonTop(s, region), 12, 2, 2);
    case Kind::BankHoliday:
    case Kind::BankHolidayCaption: return block(0, 12, 2, 2, 2);
    case Kind::SchoolHoliday: return block(0, 12, 2, 1, 2);
    case Kind::Event:
        return hasNarrowEvents(region) ? block(eventTop(s, region), 6, 4, 4)
                                       : block(eventTop(s, region), 4, 6, 6);
    case Kind::Wuku: return block(s * 11 / 6, 4, 6, 6);
    case Kind::SakaMonth: return block(region == u"ID" ? s * 7 / 6 : 0, 6, 4, 4);
    case Kind::Luna: return block(lunaTop(s, region), 12, 2, 2);
    case Kind::LunaMonth: return block(s * 2 / 6, 12, 2, 2);
    case Kind::Pasar: return {s * 4 * (i % 6) / 6, 0, s * 4 / 6, s / 6};
    case Kind::Koudou: return {s * i / 3, s * 17 / 6, s / 3, s / 6};
    case Kind::Hijri:
    case Kind::HijriMonth: return block(hijriTop(s, region), 12, 2, 2);
    case Kind::Rokuyou: return block(s * 16 / 6, 6, 2, 2);
    }
    return {};
}

// `shift` stacks the strips of Event and Wuku upward and that of SakaMonth downward.
inline QPoint tileAt(int s, const QString& region, Kind kind, int m, int n, int shift = 0) {
    using detail::isAnyOf;
    const double u = s / 6.0;
    const double t = s / 3.0;
    const int wholeU = qRound(u);
    const int wholeT = qRound(t);
    const int inset = s / 21;
    const int cutU = s / 6;
    const int cutTwoT = s * 2 / 3;
    const auto at = [&](double x, double y) {
        // The nudge keeps a sum of thirds that is whole from falling just short.
        const QPoint cell = cellAt(s, m, n);
        return QPoint(static_cast<int>(cell.x() + x + 1e-6), static_cast<int>(cell.y() + y + 1e-6));
    };
    switch (kind) {
    case Kind::SolarTerm: return at(s - t - (isAnyOf(region, {u"TW", u"HK"}) ? inset : 0), u);
    case Kind::Moon: return region == u"TH" ? at(s - 0.85 * wholeT, 0.25 * wholeU) : at(0, 1.75 * wholeU);
    case Kind::BankHoliday: return at(s - 1.125 * t, 1);
    case Kind::BankHolidayCaption: return at(s - 2 * t, 1);
    case Kind::SchoolHoliday: return at(s - t / 2, 2 * u);
    case Kind::Event: return at(hasNarrowEvents(region) ? u : 0, s - (1.25 + shift) * wholeU);
    case Kind::Wuku: return at(0, s - (1 + shift) * u);
    case Kind::SakaMonth: return at(u, (2 + shift) * u);
    case Kind::Luna:
        if (isAnyOf(region, {u"CN", u"SG", u"MY"}))
            return at(s - wholeT, 0);
        if (region == u"ID")
            return at(s - 2 * wholeT, 0);
        return at(s - wholeT - inset, region == u"VN" ? u / 2 : 0);
    case Kind::LunaMonth: return at(s - cutTwoT, 0);
    case Kind::Pasar: return at(s - 4 * u, 0);
    case Kind::Koudou: return at(s - t, s / 4.0);
    case Kind::Hijri: return at(s - cutTwoT, cutU);
    case Kind::HijriMonth: return at(s - wholeT, wholeU);
    case Kind::Rokuyou: return at(s - 2 * u, u / 4);
    }
    return {};
}

} // namespace AlmanacSheet

// One sheet for each month, blended beside the date.
namespace SaintsSheet {

constexpr QRect day(int s, int day) {
    return {2 * s * ((day - 1) % 6) / 3, s / 2 * ((day - 1) / 6), 2 * s / 3, s / 2};
}
constexpr QPoint dayAt(int s, int m, int n) {
    return cellAt(s, m, n) + QPoint(s / 3, 0);
}

} // namespace SaintsSheet

} // namespace MyRes
