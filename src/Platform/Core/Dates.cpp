#include "Platform/Core/Dates.h"

#include <QRegularExpression>

#include <ctime>

namespace Platform {

namespace {

constexpr qint64 DayMs = 86'400'000;

qint64 zoneOffsetAt(qint64 instant) {
    const std::time_t seconds = instant / 1000;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields.tm_gmtoff * 1000;
}

QDateTime fromWallClock(QDate date, qint64 sinceMidnight) {
    const qint64 wall = QDate(1970, 1, 1).daysTo(date) * DayMs + sinceMidnight;
    const qint64 before = zoneOffsetAt(wall - DayMs);
    const qint64 after = zoneOffsetAt(wall + DayMs);
    // The earlier offset gives the first of two equal times, and steps over a gap.
    const bool changed =
        before != after && zoneOffsetAt(wall - before) != before && zoneOffsetAt(wall - after) == after;
    return QDateTime::fromMSecsSinceEpoch(wall - (changed ? after : before));
}

} // namespace

QDateTime localTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    return date.isValid() ? fromWallClock(date, ((hour * 60LL + minute) * 60 + second) * 1000 + msec)
                          : QDateTime();
}

QDateTime localTime(QDate date, QTime time) {
    return date.isValid() ? fromWallClock(date, time.msecsSinceStartOfDay()) : QDateTime();
}

QString toStoredDate(const QDateTime& date) {
    const QDateTime local = date.toLocalTime();
    return local.date().toString(Qt::ISODate) + u'T' + local.time().toString(Qt::ISODateWithMs);
}

QDateTime fromStoredDate(const QString& text) {
    static const QRegularExpression form(
        "^[0-9]{4}-[0-9]{2}-[0-9]{2}(?:[T ](?:[01][0-9]|2[0-3]):[0-9]{2}(?::[0-9]{2}(?:\\.[0-9]{1,3})?)?)?$");
    if (!form.match(text).hasMatch())
        return {};
    const QStringView view(text);
    const QTime time = view.size() > 11 ? QTime::fromString(view.mid(11), Qt::ISODateWithMs) : QTime(0, 0);
    return time.isValid() ? localTime(QDate::fromString(view.left(10), Qt::ISODate), time) : QDateTime();
}

QString isStoredDate(const QString& column) {
    // SQLite reads 24:00, 31 February and a zone too, so the day must come back as it was written, and the
    // time of day must have one of the lengths and no more than the characters of the forms above.
    return QStringLiteral(
               "(date(julianday(%1)) = substr(%1, 1, 10) AND length(%1) IN (10, 16, 19, 21, 22, 23) "
               "AND substr(%1, 12) NOT GLOB '*[^0-9:.]*')")
        .arg(column);
}

} // namespace Platform
