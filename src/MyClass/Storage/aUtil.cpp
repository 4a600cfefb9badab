/*
 * Answers questions about regions, time zones and the calendar grid, and ties points, cells, dates
 * and file paths together. A point becomes a cell, and the cell a date through the table of the
 * shown month. Dates and paths asked for by day come from `OwnMonths` instead, which builds a
 * table for the day's own month, so they do not depend on the month shown. The time zone facts and
 * those months are kept through `perRun`.
 */
#include "MyClass/Storage/aUtil.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyClass/Storage/CalendarMonth.h"
#include "MyInterface/IMainPage.h"
#include "MyRes/Locales.h"
#include "Platform/Core/Dates.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"

#include <map>
#include <vector>

using namespace MyDataClass;
using namespace Platform;

namespace MyClass {

using MyRes::_locales;

namespace {

bool regionIsIn(const QStringList& regions) {
    return regions.contains(MySettings::GetLocale());
}

constexpr int Minute = 60'000;

int minutesBehindUtc(const QDateTime& date) {
    // Positive west of Greenwich: New York gives 300 in winter and 240 in summer.
    return -date.offsetFromUtc() / 60;
}

void logNumber(const QString& caption, int number) {
    if (App::mainPage)
        App::mainPage->Log(caption + QString::number(number));
}

// Compares 1 January with 1 July of the current year, which differ on either half of the globe
// where clocks change with the seasons.
struct TimeZoneFacts {
    TimeZoneFacts() {
        const int year = now().date().year();
        const int january = minutesBehindUtc(localTime(year, 1, 1));
        const int july = minutesBehindUtc(localTime(year, 7, 1));
        hasDaylightSaving = january != july;
        logNumber("offset1: ", january);
        logNumber("offset2: ", july);
    }

    bool hasDaylightSaving = false;
};

/// What the months whose days were asked for give their own days, day by day. A day's own cell does not
/// depend on where the week starts, so one table serves every region.
struct OwnMonths {
    struct OwnDay {
        QDateTime date;
        QString path;
    };

    // `day` must be valid; the callers check it. The first request for a month fills in all its
    // days. The reference outlives later additions, because a `std::map` does not move its
    // entries.
    const OwnDay& of(QDate day) {
        // Months counted in one row, so that each has its own key: March 2026 gives 2026 * 12 + 2
        // = 24314.
        const int key = day.year() * 12 + day.month() - 1;
        auto found = months.find(key);
        if (found == months.end()) {
            const DateTable table(day.year(), day.month(), false);
            std::vector<OwnDay> days;
            for (int dayOfMonth = 1; dayOfMonth <= day.daysInMonth(); ++dayOfMonth) {
                // A day that the table does not find falls back to cell 0, so the list keeps one
                // entry per day and the lookup by day number below stays in range.
                const int index = table.indexOfDay(QDate(day.year(), day.month(), dayOfMonth)).value_or(0);
                days.push_back({table.at(index),
                                aUtil::GetFilepathFromDate(table.at(index), table.isRepeatedDay(index))});
            }
            found = months.emplace(key, std::move(days)).first;
        }
        return found->second[static_cast<std::size_t>(day.day() - 1)];
    }

    std::map<int, std::vector<OwnDay>> months;
};

// The number is passed apart from the date because it may be 32, which no `QDate` can hold.
QString dayPath(QDate day, int dayNumber) {
    return QString::asprintf("%d/%02d/%02d", day.year(), day.month(), dayNumber);
}

// Tells whether a day of that month uses the path as its own; such a file must not be taken for
// another day's former one.
bool isOwnPathOfItsMonth(QDate dayInMonth, const QString& path) {
    const QDate first(dayInMonth.year(), dayInMonth.month(), 1);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        if (aUtil::GetFilepathOfDay(day) == path)
            return true;
    }
    return false;
}

} // namespace

bool aUtil::IsMondayFirst() {
    return regionIsIn(_locales::MondayFirstLocales);
}

bool aUtil::IsCol5Red() {
    return regionIsIn(_locales::Col5Red);
}

bool aUtil::IsCol5Blue() {
    return regionIsIn(_locales::Col5Blue);
}

bool aUtil::Is2Rows() {
    return regionIsIn(_locales::Holiday2Rows);
}

bool aUtil::Is3Rows() {
    return regionIsIn(_locales::Holiday3Rows);
}

bool aUtil::IsDstArea() {
    return perRun<TimeZoneFacts>().hasDaylightSaving;
}

// In milliseconds. Summer time brings the clock closer to or further ahead of UTC, so the larger
// of the two is standard time: New York gives max(300, 240) * 60,000 = 18,000,000.
int aUtil::GetStandardOffset(int year) {
    return Minute *
           std::max(minutesBehindUtc(localTime(year, 1, 1)), minutesBehindUtc(localTime(year, 7, 1)));
}

// Zero in standard time and negative in summer time: for New York in July 14,400,000 - 18,000,000
// = -3,600,000.
int aUtil::GetDstShift(const QDateTime& date) {
    const int shift = Minute * minutesBehindUtc(date) - GetStandardOffset(date.date().year());
    logNumber("shift: ", shift);
    return shift;
}

DateTable aUtil::MakeDateTable(int year, int month) {
    return {year, month, IsMondayFirst()};
}

bool aUtil::IsLeapYear(int year) {
    return QDate::isLeapYear(year);
}

int aUtil::GetFirstDay(int year, int month) {
    // Qt counts Monday as 1 to Sunday as 7; the remainder makes Sunday 0. Adding months to 1
    // January lets `month` lie outside 1 to 12.
    return QDate(year, 1, 1).addMonths(month - 1).dayOfWeek() % 7;
}

int aUtil::GetMonthDays(int year, int month) {
    return QDate(year, 1, 1).addMonths(month - 1).daysInMonth();
}

int aUtil::GetMonthDaysPrev(int year, int month) {
    // January passes month 0, which `GetMonthDays` takes as December of the year before.
    return GetMonthDays(year, month - 1);
}

// The grid begins one cell below the top, hence the `cellSize` taken off Y. With cells of 100, the
// point (250, 130) lies in column 2, row 0.
std::optional<CalPosMN> aUtil::GetMNfromXY(CalPosXY point, double cellSize) {
    if (!contains(QRectF(0, cellSize, GridColumns * cellSize, GridRows * cellSize), {point.X, point.Y}))
        return std::nullopt;
    return CalPosMN{floorToInt(point.X / cellSize), floorToInt((point.Y - cellSize) / cellSize)};
}

// Gives the cell's top left corner: column 2, row 0 with cells of 100 is (200, 100).
std::optional<CalPosXY> aUtil::GetXYfromMN(CalPosMN cell, double cellSize) {
    if (!cell.isInGrid())
        return std::nullopt;
    return CalPosXY{cell.m * cellSize, (cell.n + 1) * cellSize};
}

const DateTable& aUtil::ShownTable() {
    // Stands in while there is no calendar; static, because a reference to it is returned.
    static const DateTable none;
    return App::Cal ? App::Cal.month()->GetDateTable() : none;
}

std::optional<QDateTime> aUtil::GetDateFromMN(std::optional<CalPosMN> cell) {
    const QDateTime date = cell ? ShownTable().at(*cell) : QDateTime();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDateTime> aUtil::GetDateFromXY(double x, double y) {
    return GetDateFromMN(GetMNfromXY({x, y}, App::CellSize()));
}

std::optional<CalPosMN> aUtil::GetMNfromDate(const QDateTime& date) {
    return ShownTable().cellOf(date);
}

QDateTime aUtil::GetDateFromIndex(int index) {
    return ShownTable().at(index);
}

QString aUtil::GetFilepathFromDate(const QDateTime& date, bool isDstDay) {
    const QDate day = date.date();
    // The second of two cells with the same date gets day 32, so that it does not share the first
    // one's file.
    return dayPath(day, isDstDay ? 32 : day.day());
}

QDateTime aUtil::GetDateOfDay(QDate day) {
    return day.isValid() ? perRun<OwnMonths>().of(day).date : QDateTime();
}

QString aUtil::GetFilepathOfDay(QDate day) {
    return day.isValid() ? perRun<OwnMonths>().of(day).path : QString();
}

// Lists other paths under which this day's file may have been stored. 1 January 2020 still goes
// through the checks, since a 1st also looks back at the month before.
QStringList aUtil::GetFormerFilepathsOfDay(QDate day) {
    QStringList paths;
    // From 2020 on every page holds every day at its midnight.
    if (!day.isValid() || day > QDate(2020, 1, 1))
        return paths;
    // The path by plain calendar number counts when the day's own path differs from it and no day
    // of the month owns it.
    const QString calendarPath = dayPath(day, day.day());
    if (calendarPath != GetFilepathOfDay(day) && !isOwnPathOfItsMonth(day, calendarPath))
        paths.push_back(calendarPath);
    // After a 25-hour last day, the page of that month held the 1st at 23:00 of that day: twice the same
    // date.
    const QDate lastOfBefore = day.addDays(-1);
    // Midnight to midnight is 86,400,000 ms on a normal day and 90,000,000 on one of 25 hours.
    if (day.day() != 1 || localTime(lastOfBefore).msecsTo(localTime(day)) <= 86'400'000)
        return paths;
    // For 1 November after a 25-hour 31 October this is October's day 32, unless October itself
    // uses that path.
    if (const QString repeatedPath = dayPath(lastOfBefore, 32);
        !isOwnPathOfItsMonth(lastOfBefore, repeatedPath))
        paths.push_back(repeatedPath);
    return paths;
}

// Takes the cell's day from the shown table but its date from the day's own month, so a day gets
// the same date on whichever page it is picked.
QDateTime aUtil::GetItemDateFromMN(CalPosMN cell) {
    return cell.isInGrid() ? GetDateOfDay(ShownTable().dayAt(cell.index())) : QDateTime();
}

} // namespace MyClass
