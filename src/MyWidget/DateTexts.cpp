#include "MyWidget/DateTexts.h"

#include "Platform/Device/Device.h"

#include <QRegularExpression>

namespace MyWidget {
namespace {

QString nameOf(QDate day, const QStringList& namesFromSunday) {
    return namesFromSunday.value(day.dayOfWeek() % 7);
}

} // namespace

DateTexts::DateTexts() : DateTexts(Platform::preferredLanguages().value(0, "en-US")) {}

DateTexts::DateTexts(const QString& locale)
    : locale_(locale), formatter_(locale), weekdays_(formatter_.weekdayNames()),
      shortWeekdays_(formatter_.weekdayNames(true)) {}

bool DateTexts::isOneOf(std::initializer_list<const char*> locales) const {
    return std::any_of(locales.begin(), locales.end(),
                       [this](const char* locale) { return locale_ == QLatin1String(locale); });
}

QString DateTexts::longForm(QDate day) const {
    QString text = formatter_.longDate(day).simplified();
    // These end on an abbreviation of "year".
    if (isOneOf({"ru-RU", "uk-UA"}))
        text = text.section(' ', 0, 2);
    if (text.isEmpty())
        text = day.toString(u"yyyy-M-d");
    // The Korean long form ends on the weekday, which the formatter's date alone leaves out; the others gain
    // it.
    if (isOneOf({"zh-TW", "zh-HK", "zh-CN", "zh-MO", "ja-JP", "ko-KR"}))
        text += ' ' + nameOf(day, weekdays_);
    return text;
}

QString DateTexts::monthDay(QDate day) const {
    static const QRegularExpression separated(R"([0-9]([,\-/.])\s?[0-9])");
    const QString date = formatter_.shortDate(day).simplified();
    const QString separator = separated.match(date).captured(1);
    QStringList parts = separator.isEmpty() ? QStringList() : date.split(separator);
    if (parts.size() < 3)
        return formatter_.monthAndDay(day);

    // The Thai year is the Buddhist one, so it is dropped by its place.
    if (isOneOf({"fr-BE", "th-TH"}))
        return parts[0] + separator + parts[1];
    if (isOneOf({"hu-HU"}))
        return parts[1].trimmed() + '.' + parts[2].trimmed() + '.';
    const auto years = parts.removeIf([&](const QString& part) { return part.toInt() == day.year(); });
    return years > 0 ? parts.join(separator).trimmed() : formatter_.monthAndDay(day);
}

QString DateTexts::weekday(QDate day) const {
    return '(' + nameOf(day, shortWeekdays_) + ')';
}

} // namespace MyWidget
