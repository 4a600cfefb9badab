#pragma once

#include <QDate>
#include <QStringList>

#include <memory>

namespace Platform {

/// Dates in the conventions of a language tag such as "de-DE".
class DateFormatter {
public:
    explicit DateFormatter(const QString& languageTag);

    /// Without weekday or time: "January 14, 2026", "2026年1月14日".
    QString longDate(QDate date) const;
    /// Numeric, with the full year: "1/14/2026".
    QString shortDate(QDate date) const;
    /// Numeric, without the year: "1/14", "14.1.".
    QString monthAndDay(QDate date) const;
    /// Stand-alone names, from Sunday.
    QStringList weekdayNames(bool abbreviated = false) const;

private:
    struct Formats;
    std::shared_ptr<Formats> formats_;
};

/// "Wed Jan 14 2026", in every language.
QString englishDateText(QDate date);

} // namespace Platform
