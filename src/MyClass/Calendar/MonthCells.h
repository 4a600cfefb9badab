#pragma once

#include "MyRes/Locales.h"

#include <QDate>

#include <optional>

namespace MyClass {

/// Which day stands in which of a month's 42 cells. It counts days, so no clock change moves one.
class MonthCells {
public:
    static constexpr int Count = 42;

    struct Cell {
        int m = 0;
        int n = 0;
    };

    MonthCells(int year, int month, const QString& region)
        : first_(year, month, 1), mondayFirst_(MyRes::_locales::MondayFirstLocales.contains(region)),
          start_(first_.addDays(-((first_.dayOfWeek() + (mondayFirst_ ? 6 : 0)) % 7))) {}

    bool isMondayFirst() const { return mondayFirst_; }
    int daysInMonth() const { return first_.daysInMonth(); }
    bool isInMonth(QDate date) const { return date.year() == first_.year() && date.month() == first_.month(); }
    QDate dateAt(int index) const { return start_.addDays(index); }

    /// None for a day outside the grid, and for one that does not exist.
    std::optional<Cell> cellOf(QDate date) const {
        const qint64 index = start_.daysTo(date);
        if (!date.isValid() || index < 0 || index >= Count)
            return std::nullopt;
        return cellAt(static_cast<int>(index));
    }
    /// For a day of the month itself.
    Cell cellOfDay(int day) const { return cellAt(static_cast<int>(start_.daysTo(first_)) + day - 1); }
    static Cell cellAt(int index) { return {index % 7, index / 7}; }

private:
    QDate first_;
    bool mondayFirst_;
    QDate start_;
};

/// The day of a table's row.
template <class Record>
QDate dateOf(const Record& record) {
    return {record.Year, record.Month, record.Day};
}

} // namespace MyClass
