#pragma once

#include <QDateTime>

namespace Platform {

/// A local date and time whose fields may overflow: month 13 is next January, day 0 the last day of the
/// month before. Months count from 1. A time that a clock change skips moves forward by the gap, so a day
/// without a midnight starts at its first instant.
QDateTime localTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0);
QDateTime localTime(QDate date, QTime time = QTime(0, 0));

/// Wall-clock text without a zone, "2026-03-18T00:00:00.000": the form in which databases hold dates.
QString toStoredDate(const QDateTime& date);
/// An invalid date when the text is none. Reads a day, and perhaps a time of it in minutes, seconds or
/// milliseconds after a 'T' or a blank, as SQLite's date functions do; no zone, nothing after.
QDateTime fromStoredDate(const QString& text);
/// An SQL condition that holds for a text in that column just when `fromStoredDate` reads it, so that a
/// query counts the rows that the month can place and no others.
QString isStoredDate(const QString& column);

} // namespace Platform
