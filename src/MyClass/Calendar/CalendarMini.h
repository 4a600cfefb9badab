#pragma once

#include "Platform/Core/Events.h"
#include "Platform/Display/BitmapData.h"

#include <QDate>

namespace MyClass {

/// The thumbnail of one month, two cells square: its name, the weekday letters and the coloured dates.
class CalendarMini : public Platform::EventDispatcher {
public:
    /// May come before `DrawCalendar` returns, so listen first.
    static constexpr Platform::EventType<> DRAW_COMPLETE{"drawComplete"};
    static constexpr Platform::EventType<> XML_LOADED{"xmlLoaded"};

    /// The name stands at the right for the position "right", and at the left for any other.
    CalendarMini(int year, int month, const QString& position);

    /// Reads region and language again.
    void Init();
    void SetYearMonth(int year, int month) { month_ = QDate(year, month, 1); }
    void nextMonth() { month_ = month_.addMonths(1); }
    void prevMonth() { month_ = month_.addMonths(-1); }
    int getYear() const { return month_.year(); }
    int getMonth() const { return month_.month(); }

    void DrawCalendar(const QString& scale);
    /// New pixels at every drawing; null before the first.
    Platform::BitmapData GetCal() const { return calendar_; }

    /// The drawing step of `DrawCalendar`, with the sheet at hand.
    void MakeCal();
    void loadXmlHoliday(const QString& fileName);

private:
    void compose();

    QDate month_;
    bool nameAtRight_;
    QString locale_;
    QString lang_;
    int theGridSize_ = 0;
    bool initialized_ = false;
    Platform::BitmapData spriteSheet_;
    Platform::BitmapData calendar_;
};

} // namespace MyClass
