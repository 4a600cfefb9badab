#pragma once

#include "MyDataClass/CalPos.h"
#include "MyRes/Locales.h"

#include <QDate>

#include <optional>

namespace MyClass {

/// Which day stands in which of a month's 42 cells. It counts days, so no clock change moves one.
class MonthCells {
public:
    using Cell = MyDataClass::CalPosMN;

    MonthCells(int year, int month, const QString& region)
        : first_(year, month, 1), mondayFirst_(MyRes::_locales::MondayFirstLocales.contains(region)),
          start_(first_.addDays(-((first_.dayOfWeek() + (mondayFirst_ ? 6 : 0)) % 7))) {}

    bool isMondayFirst() const { return mondayFirst_; }
    int daysInMonth() const { return first_.daysInMonth(); }
    bool isInMonth(QDate date) const {
        return date.year() == first_.year() && date.month() == first_.month();
    }
    QDate dateAt(int index) const { return start_.addDays(index); }

    /// None for a day outside the grid, and for one that does not exist.
    std::optional<Cell> cellOf(QDate date) const {
        const qint64 index = start_.daysTo(date);
        if (!date.isValid() || index < 0 || index >= MyDataClass::GridCells)
            return std::nullopt;
        return Cell::fromIndex(static_cast<int>(index));
    }
    /// For a day of the month itself.
    Cell cellOfDay(int day) const {
        return Cell::fromIndex(static_cast<int>(start_.daysTo(first_)) + day - 1);
    }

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
