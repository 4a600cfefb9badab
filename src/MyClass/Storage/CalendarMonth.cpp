#include "MyClass/Storage/CalendarMonth.h"

#include "MyClass/Storage/aUtil.h"

namespace MyClass {

CalendarMonth::CalendarMonth(int year, int month)
    : year_(year), month_(month), table_(aUtil::MakeDateTable(year, month)) {}

void CalendarMonth::Init() {
    table_ = aUtil::MakeDateTable(year_, month_);
}

void CalendarMonth::SetYearMonth(int year, int month) {
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    year_ = first.year();
    month_ = first.month();
    Init();
}

} // namespace MyClass
