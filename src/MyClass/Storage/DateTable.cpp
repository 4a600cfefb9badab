#include "MyClass/Storage/DateTable.h"

#include "CONST/Const.h"
#include "MyClass/Storage/aUtil.h"
#include "Platform/Core/Dates.h"

using MyDataClass::CalPosMN;
using MyDataClass::GridCells;
using Platform::localTime;

namespace MyClass {

namespace {

constexpr qint64 Hour = 3'600'000;
constexpr qint64 Day = 24 * Hour;
constexpr int FirstYearAtMidnight = 2020;

using Dates = std::array<QDateTime, GridCells>;

/// Along the time line, whatever the clocks do meanwhile.
QDateTime shifted(const QDateTime& date, qint64 milliseconds) {
    return QDateTime::fromMSecsSinceEpoch(date.toMSecsSinceEpoch() + milliseconds);
}

bool isLate(const QDateTime& date) {
    return date.time().hour() > 20;
}

QDateTime atHourZero(const QDateTime& date, int daysLater) {
    const QTime time = date.time();
    return localTime(date.date().addDays(daysLater), QTime(0, time.minute(), time.second(), time.msec()));
}

Dates calendarDays(QDate first) {
    Dates dates;
    for (int i = 0; i < GridCells; ++i)
        dates[i] = localTime(first.addDays(i));
    return dates;
}

Dates evenDays(const QDateTime& start) {
    Dates dates;
    for (int i = 0; i < GridCells; ++i)
        dates[i] = shifted(start, i * Day);
    return dates;
}

/// Steps of 24 hours. Early hours are put back to midnight, late ones only on reaching the 1st of a month.
Dates driftingDays(const QDateTime& start) {
    Dates dates;
    QDateTime running = start;
    for (QDateTime& date : dates) {
        date = running;
        running = shifted(running, Day);
        if (isLate(date) && running.date().day() == 1) {
            date = atHourZero(date, 1);
            running = shifted(date, Day);
        } else if (date.time().hour() < 4) {
            date = atHourZero(date, 0);
        }
    }
    return dates;
}

} // namespace

DateTable::DateTable(int year, int month, bool mondayFirst) {
    const QDateTime firstOfMonth = localTime(year, month, 1);
    const int leading = (aUtil::GetFirstDay(year, month) + (mondayFirst ? 6 : 0)) % 7;
    const QDateTime start = shifted(firstOfMonth, -leading * Day);
    if (CONST::_text::IsDstFixOn && year < FirstYearAtMidnight && aUtil::IsDstArea())
        dates_ = driftingDays(start);
    else if (CONST::_text::IsDstFixOn && year >= FirstYearAtMidnight)
        dates_ = calendarDays(firstOfMonth.date().addDays(-leading));
    else
        dates_ = evenDays(start);
    firstDay_ = displayedDay(dates_.front());
}

QDateTime DateTable::at(int index) const {
    return index >= 0 && index < GridCells ? dates_[index] : QDateTime();
}

std::optional<CalPosMN> DateTable::cellOf(const QDateTime& date) const {
    if (!date.isValid() || !first().isValid())
        return std::nullopt;
    // The slack before the first cell and the rounding absorb clock changes.
    const qint64 distance = first().msecsTo(date);
    const qint64 index = (distance + Day / 2) / Day;
    if (distance < -2 * Hour || index >= GridCells)
        return std::nullopt;
    return CalPosMN::fromIndex(static_cast<int>(index));
}

QDate DateTable::dayAt(int index) const {
    // Every cell holds a time within an hour of its own day's start.
    return index >= 0 && index < GridCells ? firstDay_.addDays(index) : QDate();
}

std::optional<int> DateTable::indexOfDay(QDate day) const {
    const qint64 index = firstDay_.daysTo(day);
    if (!day.isValid() || !firstDay_.isValid() || index < 0 || index >= GridCells)
        return std::nullopt;
    return static_cast<int>(index);
}

QDateTime DateTable::itemsFrom() const {
    return firstDay_.isValid() ? shifted(localTime(firstDay_), -DayLeadMs) : QDateTime();
}

QDateTime DateTable::itemsUntil() const {
    return firstDay_.isValid() ? shifted(localTime(dayAt(GridCells - 1).addDays(1)), -DayLeadMs - 1)
                               : QDateTime();
}

bool DateTable::isRepeatedDay(int index) const {
    // Also in a zone that has since given up daylight saving, or two cells would overwrite one file.
    return index > 0 && isLate(at(index)) && at(index).date() == at(index - 1).date();
}

} // namespace MyClass
