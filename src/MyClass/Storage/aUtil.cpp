#include "MyClass/Storage/aUtil.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyClass/Storage/CalendarMonth.h"
#include "MyInterface/IMainPage.h"
#include "MyRes/Locales.h"
#include "Platform/Core/Dates.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"

using namespace MyDataClass;
using namespace Platform;

namespace MyClass {

using MyRes::_locales;

namespace {

bool regionIsIn(const QStringList& regions) {
    return regions.contains(MySettings::GetLocale());
}

constexpr int Minute = 60'000;

int minutesBehindUtc(const QDateTime& date) {
    return -date.offsetFromUtc() / 60;
}

void logNumber(const QString& caption, int number) {
    if (App::mainPage)
        App::mainPage->Log(caption + QString::number(number));
}

struct TimeZoneFacts {
    TimeZoneFacts() {
        const int year = now().date().year();
        const int january = minutesBehindUtc(localTime(year, 1, 1));
        const int july = minutesBehindUtc(localTime(year, 7, 1));
        hasDaylightSaving = january != july;
        logNumber("offset1: ", january);
        logNumber("offset2: ", july);
    }

    bool hasDaylightSaving = false;
};

} // namespace

bool aUtil::IsMondayFirst() {
    return regionIsIn(_locales::MondayFirstLocales);
}

bool aUtil::IsCol5Red() {
    return regionIsIn(_locales::Col5Red);
}

bool aUtil::IsCol5Blue() {
    return regionIsIn(_locales::Col5Blue);
}

bool aUtil::Is2Rows() {
    return regionIsIn(_locales::Holiday2Rows);
}

bool aUtil::Is3Rows() {
    return regionIsIn(_locales::Holiday3Rows);
}

bool aUtil::IsDstArea() {
    return perRun<TimeZoneFacts>().hasDaylightSaving;
}

int aUtil::GetStandardOffset(int year) {
    return Minute *
           std::max(minutesBehindUtc(localTime(year, 1, 1)), minutesBehindUtc(localTime(year, 7, 1)));
}

int aUtil::GetDstShift(const QDateTime& date) {
    const int shift = Minute * minutesBehindUtc(date) - GetStandardOffset(date.date().year());
    logNumber("shift: ", shift);
    return shift;
}

DateTable aUtil::MakeDateTable(int year, int month) {
    return {year, month, IsMondayFirst()};
}

bool aUtil::IsLeapYear(int year) {
    return QDate::isLeapYear(year);
}

int aUtil::GetFirstDay(int year, int month) {
    return QDate(year, 1, 1).addMonths(month - 1).dayOfWeek() % 7;
}

int aUtil::GetMonthDays(int year, int month) {
    return QDate(year, 1, 1).addMonths(month - 1).daysInMonth();
}

int aUtil::GetMonthDaysPrev(int year, int month) {
    return GetMonthDays(year, month - 1);
}

std::optional<CalPosMN> aUtil::GetMNfromXY(CalPosXY point, double cellSize) {
    if (!contains(QRectF(0, cellSize, GridColumns * cellSize, GridRows * cellSize), {point.X, point.Y}))
        return std::nullopt;
    return CalPosMN{floorToInt(point.X / cellSize), floorToInt((point.Y - cellSize) / cellSize)};
}

std::optional<CalPosXY> aUtil::GetXYfromMN(CalPosMN cell, double cellSize) {
    if (!cell.isInGrid())
        return std::nullopt;
    return CalPosXY{cell.m * cellSize, (cell.n + 1) * cellSize};
}

const DateTable& aUtil::ShownTable() {
    static const DateTable none;
    return App::Cal ? App::Cal.month()->GetDateTable() : none;
}

std::optional<QDateTime> aUtil::GetDateFromMN(std::optional<CalPosMN> cell) {
    const QDateTime date = cell ? ShownTable().at(*cell) : QDateTime();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDateTime> aUtil::GetDateFromXY(double x, double y) {
    return GetDateFromMN(GetMNfromXY({x, y}, App::CellSize()));
}

std::optional<CalPosMN> aUtil::GetMNfromDate(const QDateTime& date) {
    return ShownTable().cellOf(date);
}

QDateTime aUtil::GetDateFromIndex(int index) {
    return ShownTable().at(index);
}

QString aUtil::GetFilepathFromDate(const QDateTime& date, bool isDstDay) {
    const QDate day = date.date();
    return QString::asprintf("%d/%02d/%02d", day.year(), day.month(), isDstDay ? 32 : day.day());
}

} // namespace MyClass
