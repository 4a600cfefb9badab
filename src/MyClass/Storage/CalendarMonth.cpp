/*
 * Holds a year and a month together with the date table built from them.
 */
#include "MyClass/Storage/CalendarMonth.h"

#include "MyClass/Storage/aUtil.h"

namespace MyClass {

CalendarMonth::CalendarMonth(int year, int month)
    : theYear_(year), theMonth_(month), table_(aUtil::MakeDateTable(year, month)) {}

void CalendarMonth::Init() {
    table_ = aUtil::MakeDateTable(theYear_, theMonth_);
}

void CalendarMonth::SetYearMonth(int year, int month) {
    // Month 13 of 2021 becomes January 2022, and month 0 becomes December 2020.
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    theYear_ = first.year();
    theMonth_ = first.month();
    Init();
}

} // namespace MyClass
