#pragma once

#include "Platform/Device/DateFormatter.h"

namespace MyWidget {

/// The widgets' ways to write a day, in the conventions of one language tag such as "ja-JP".
class DateTexts {
public:
    /// For the device's first language.
    DateTexts();
    explicit DateTexts(const QString& locale);

    /// "January 14, 2026"; in Japanese and Chinese the weekday follows.
    QString longForm(QDate day) const;
    /// "1/14"
    QString monthDay(QDate day) const;
    /// "(Wed)"
    QString weekday(QDate day) const;

private:
    bool isOneOf(std::initializer_list<const char*> locales) const;

    QString locale_;
    Platform::DateFormatter formatter_;
    QStringList weekdays_;
    QStringList shortWeekdays_;
};

} // namespace MyWidget
