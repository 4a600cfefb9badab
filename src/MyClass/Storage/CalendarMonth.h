#pragma once

#include "MyClass/Storage/DateTable.h"
#include "Platform/Core/Events.h"

namespace MyClass {

class Calendar;

/// A month that can be stepped, with its date table: the part of the `Calendar` that the stores need.
class CalendarMonth : public Platform::EventDispatcher {
public:
    /// Months count from 1.
    CalendarMonth(int year, int month);

    /// Builds the date table again for the present region. Every change of month ends with it.
    virtual void Init();
    /// A month beyond 1 to 12 runs over into the neighbouring years.
    void SetYearMonth(int year, int month);
    void NextMonth() { SetYearMonth(theYear_, theMonth_ + 1); }
    void PrevMonth() { SetYearMonth(theYear_, theMonth_ - 1); }

    int GetYear() const { return theYear_; }
    int GetMonth() const { return theMonth_; }
    const DateTable& GetDateTable() const { return table_; }

private:
    int theYear_;
    int theMonth_;
    DateTable table_;
};

/// The type of `App::Cal`: a weak pointer to the `Calendar`, which the layers below that class use through
/// `month()`.
class ShownCalendar {
public:
    ShownCalendar() = default;
    ShownCalendar(CalendarMonth* month) : month_(month) {}

    CalendarMonth* month() const { return month_.get(); }
    explicit operator bool() const { return month() != nullptr; }
    bool operator==(const CalendarMonth* other) const { return month() == other; }

    // Templates only so that `Calendar` need not be complete here.
    template <class C = Calendar>
    C* get() const {
        return dynamic_cast<C*>(month());
    }
    template <class C = Calendar>
    C* operator->() const {
        return get<C>();
    }
    template <class C = Calendar>
    C& operator*() const {
        return *get<C>();
    }

private:
    Platform::Weak<CalendarMonth> month_;
};

} // namespace MyClass
