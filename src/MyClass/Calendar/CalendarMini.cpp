/*
 * Draws a month's thumbnail into one bitmap. DrawCalendar obtains the sheet for the cell size,
 * MakeCal waits for the year's holidays if they are not loaded yet, and compose paints weekday
 * letters, dates, holidays and the month's name before it dispatches DRAW_COMPLETE.
 */
#include "MyClass/Calendar/CalendarMini.h"

#include "MyClass/Calendar/Holidays.h"
#include "MyClass/Calendar/MonthCells.h"
#include "MyClass/Calendar/MySprite.h"
#include "MyClass/Shell/MySettings.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace MyClass {

// The date is kept at day 1, which exists in every month, so stepping by a month never has to
// shorten it.
CalendarMini::CalendarMini(int year, int month, const QString& position)
    : month_(year, month, 1), nameAtRight_(position == u"right") {
    Init();
}

void CalendarMini::Init() {
    locale_ = MySettings::GetLocale();
    lang_ = MySettings::GetLang();
    // The sheet depends on region and language, so the next drawing must load it even at an
    // unchanged size.
    initialized_ = false;
}

void CalendarMini::DrawCalendar(const QString& scale) {
    const int s = toInt(scale);
    if (initialized_ && s == theGridSize_) {
        MakeCal();
        return;
    }
    // The platform decodes the sheet once, and all mini calendars share its pixels.
    Pictures::loadBuiltIn(MyRes::Pictures::mini(s, locale_, lang_), this, [this, s](const BitmapData& sheet) {
        spriteSheet_ = sheet;
        theGridSize_ = s;
        initialized_ = true;
        MakeCal();
    });
}

void CalendarMini::MakeCal() {
    if (Holidays::ofYear(getYear())) {
        compose();
        return;
    }
    once(XML_LOADED, this, &CalendarMini::compose);
    loadXmlHoliday(Holidays::fileNameOf(getYear()));
}

void CalendarMini::loadXmlHoliday(const QString& fileName) {
    Holidays::load(Holidays::yearOf(fileName), locale_, this, [this] { dispatch(XML_LOADED); });
}

void CalendarMini::compose() {
    calendar_ = BitmapData(2 * theGridSize_, 2 * theGridSize_);
    MySpriteMini cutter(spriteSheet_, calendar_, theGridSize_);
    const MonthCells cells(getYear(), getMonth(), locale_);

    if (cells.isMondayFirst())
        cutter.drawDay_MonFirst();
    else
        cutter.drawDay();
    for (int day = 1; day <= cells.daysInMonth(); ++day) {
        // February 2021 begins on a Monday, so its day 1 has index 0 in a Monday-first grid and
        // index 1 in a Sunday-first one.
        const auto cell = cells.cellOfDay(day);
        cutter.drawDate(day, cell.m, cell.n, DayColors::ofColumn(locale_, cell.m).digits);
    }
    if (const auto* holidays = Holidays::ofYear(getYear())) {
        for (const auto& holiday : *holidays) {
            // The cell is found from the day number alone, so without this test a holiday of
            // another month would recolour the same day here.
            if (!cells.isInMonth(dateOf(holiday)))
                continue;
            const auto cell = cells.cellOfDay(holiday.Day);
            cutter.drawDate(holiday.Day, cell.m, cell.n, DayColors::ofMiniHoliday(locale_, holiday.ID));
        }
    }
    if (nameAtRight_)
        cutter.drawMonthRight(getMonth());
    else
        cutter.drawMonthLeft(getMonth());
    dispatch(DRAW_COMPLETE);
}

} // namespace MyClass
