#pragma once

#include "MyClass/Calendar/DayColors.h"
#include "Platform/Display/BitmapData.h"

/// The sheet cutters. Every tile replaces the pixels under it, alpha included, which is how a holiday
/// recolours its cell. Throughout, m is a column and n a week row.
namespace MyClass {

/// Copies tiles of one sheet onto one layer of the month grid.
class MySprite {
public:
    MySprite() = default;
    MySprite(Platform::BitmapData sheet, Platform::BitmapData layer, int gridSize);

    void drawDate(int day, int m, int n, DayColors::Digits color = DayColors::Digits::Plain);
    void drawDateRed(int day, int m, int n) { drawDate(day, m, n, DayColors::Digits::Red); }
    void drawDateBlue(int day, int m, int n) { drawDate(day, m, n, DayColors::Digits::Blue); }
    void drawDateGreen(int day, int m, int n) { drawDate(day, m, n, DayColors::Digits::Green); }
    void drawBg(int id, int m, int n);
    void drawBgTop(int id, int m, int n);
    /// The weekday heads.
    void drawDay() { drawHeads(0); }
    void drawDay_MonFirst() { drawHeads(1); }
    /// A holiday's name. The region decides where it lies in the sheet and how high it is.
    void drawShukujitu(int id, int m, int n, const QString& region);
    void drawMonth(int month);

    Platform::BitmapData getCalendar() const { return calendar_; }

private:
    void drawHeads(int firstWeekday);

    Platform::BitmapData spriteSheet_;
    Platform::BitmapData calendar_;
    int gridSize_ = 0;
};

/// Copies tiles of the mini sheet onto a thumbnail.
class MySpriteMini {
public:
    MySpriteMini(Platform::BitmapData sheet, Platform::BitmapData thumbnail, int gridSize);

    void drawDate(int day, int m, int n, DayColors::Digits color = DayColors::Digits::Plain);
    void drawDateRed(int day, int m, int n) { drawDate(day, m, n, DayColors::Digits::Red); }
    void drawDateBlue(int day, int m, int n) { drawDate(day, m, n, DayColors::Digits::Blue); }
    void drawDateGreen(int day, int m, int n) { drawDate(day, m, n, DayColors::Digits::Green); }
    void drawBg(int id, int m, int n);
    void drawDay() { drawLetters(0); }
    void drawDay_MonFirst() { drawLetters(1); }
    void drawMonthLeft(int month) { drawMonthName(month, false); }
    void drawMonthRight(int month) { drawMonthName(month, true); }

    Platform::BitmapData getCalendar() const { return calendar_; }

private:
    void drawLetters(int firstWeekday);
    void drawMonthName(int month, bool right);

    Platform::BitmapData spriteSheet_;
    Platform::BitmapData calendar_;
    int gridSize_;
};

} // namespace MyClass
