/*
 * Looks up settings and converts their texts to numbers and dates and back; `getDate` reads the
 * form that `setDate` writes.
 */
#include "MyClass/Storage/SettingsDictionary.h"

#include "Platform/Core/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

namespace MyClass {

QString SettingsDictionary::get(const SettingKey& key, const QString& whenAbsent) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : whenAbsent;
}

int SettingsDictionary::getInt(const SettingKey& key) const {
    return Platform::toInt(get(key));
}

std::optional<QDateTime> SettingsDictionary::getDate(const SettingKey& key) const {
    static const QRegularExpression form(R"(^\w{3} (\w{3} \d\d?) (\d\d:\d\d:\d\d) GMT([+-]\d{4}) (\d{4})$)");
    const QRegularExpressionMatch parts = form.match(get(key));
    // The year stands last in the text, so the day is joined from two captures: "Mar 18" and
    // "2026". Without a match both are empty and the day is invalid.
    const QDate day = QLocale::c().toDate(parts.captured(1) + u' ' + parts.captured(4), "MMM d yyyy");
    const QTime time = QTime::fromString(parts.captured(2), Qt::ISODate);
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    const int offset = parts.captured(3).toInt();
    // "-0400" is read as -400, which makes -240 minutes; subtracting them turns 10:30 into 14:30
    // UTC.
    return QDateTime(day, time, Qt::UTC)
        .addSecs(-qint64{60} * (offset / 100 * 60 + offset % 100))
        .toLocalTime();
}

void SettingsDictionary::setDate(const SettingKey& key, const QDateTime& value) {
    // Division and remainder keep the sign: -210 minutes give -300 - 30, written "-0330".
    const int minutes = value.offsetFromUtc() / 60;
    set(key, QLocale::c().toString(value, u"ddd MMM d HH:mm:ss") +
                 QString::asprintf(" GMT%+05d %04d", minutes / 60 * 100 + minutes % 60, value.date().year()));
}

} // namespace MyClass
