#pragma once

#include "MyDataClass/CalPos.h"

#include <QDateTime>

#include <array>
#include <optional>

namespace MyClass {

/// The 42 dates that a month shows, by cell index.
///
/// From 2020 on every cell holds the start of its day. Earlier months follow an older rule, on which their
/// stored items and ink files depend: after a clock change cells can hold 23:00 of the day before.
class DateTable {
public:
    /// No month: every date is invalid.
    DateTable() = default;
    DateTable(int year, int month, bool mondayFirst);

    /// Invalid outside the grid.
    QDateTime at(int index) const;
    QDateTime at(MyDataClass::CalPosMN cell) const {
        return cell.isInGrid() ? at(cell.index()) : QDateTime();
    }
    QDateTime first() const { return dates_.front(); }
    QDateTime last() const { return dates_.back(); }

    /// The cell whose date is nearest, so noon and later count as the next day.
    std::optional<MyDataClass::CalPosMN> cellOf(const QDateTime& date) const;
    /// Whether the cell repeats the date of the one before it. Its files then go under day 32.
    bool isRepeatedDay(int index) const;

    /// The day that the cell shows, which its date can hold as 23:00 of the day before.
    QDate dayAt(int index) const;
    /// The cell that shows the day.
    std::optional<int> indexOfDay(QDate day) const;
    /// Item dates stand for the day an hour later, so these bound the items of the shown days.
    QDateTime itemsFrom() const;
    QDateTime itemsUntil() const;

private:
    std::array<QDateTime, MyDataClass::GridCells> dates_;
    QDate firstDay_;
};

/// How far ahead of its day a cell's or an item's date can stand.
inline constexpr qint64 DayLeadMs = 3'600'000;

/// The day to name for a cell's or an item's date: 23:00 stands for the day after.
inline QDate displayedDay(const QDateTime& cellDate) {
    return cellDate.addMSecs(DayLeadMs).date();
}

} // namespace MyClass
