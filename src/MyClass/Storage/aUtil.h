#pragma once

#include "MyClass/Storage/DateTable.h"

namespace MyClass {

/// The month grid's region switches, calendar arithmetic and conversions. Months count from 1.
class aUtil {
public:
    static bool IsMondayFirst();
    static bool IsCol5Red();
    static bool IsCol5Blue();
    static bool Is2Rows();
    static bool Is3Rows();

    /// Whether the clocks change in the current year; asked once a run.
    static bool IsDstArea();
    /// How far the year's standard time is behind UTC, in milliseconds.
    static int GetStandardOffset(int year);
    /// How much further behind the clocks are on that date: minus an hour in summer time.
    static int GetDstShift(const QDateTime& date);
    static DateTable MakeDateTable(int year, int month);
    static bool IsLeapYear(int year);
    /// The weekday of the 1st, 0 for Sunday.
    static int GetFirstDay(int year, int month);
    static int GetMonthDays(int year, int month);
    static int GetMonthDaysPrev(int year, int month);

    /// None in the header row and outside the grid.
    static std::optional<MyDataClass::CalPosMN> GetMNfromXY(MyDataClass::CalPosXY point, double cellSize);
    /// The cell's top-left corner.
    static std::optional<MyDataClass::CalPosXY> GetXYfromMN(MyDataClass::CalPosMN cell, double cellSize);

    /// The table of `App::Cal`, for which the conversions below answer; an empty one before there is any.
    static const DateTable& ShownTable();
    static std::optional<QDateTime> GetDateFromMN(std::optional<MyDataClass::CalPosMN> cell);
    /// At the present display scale.
    static std::optional<QDateTime> GetDateFromXY(double x, double y);
    /// Noon and later count as the next day: pass the start of a day.
    static std::optional<MyDataClass::CalPosMN> GetMNfromDate(const QDateTime& date);
    static QDateTime GetDateFromIndex(int index);

    /// "2019/11/03", or "2019/11/32" for the second cell of a repeated date.
    static QString GetFilepathFromDate(const QDateTime& date, bool isDstDay = false);

    // A day keeps what its own month's page gives it on every page that shows it, since before 2020 the
    // neighbouring month's page can hold it at another hour and so under another name.

    /// The date of the day's cell in its own month: what an item placed on that day stores.
    static QDateTime GetDateOfDay(QDate day);
    /// The relative day path of the day's cell in its own month.
    static QString GetFilepathOfDay(QDate day);
    /// Relative day paths that a neighbouring month's page once gave the day and that no day of their own
    /// month has: "2019/11/30" where November's cells run a day late, or day 32 of the month before a 1st
    /// that followed a 25-hour day. Its ink can still lie there.
    static QStringList GetFormerFilepathsOfDay(QDate day);
    /// `GetDateOfDay` of the day that a cell of the shown month shows; invalid outside the grid.
    static QDateTime GetItemDateFromMN(MyDataClass::CalPosMN cell);
};

} // namespace MyClass
