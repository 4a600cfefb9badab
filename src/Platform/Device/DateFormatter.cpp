#include "Platform/Device/DateFormatter.h"

#include <QLocale>

#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace Platform {

namespace {

QString fromIcu(const icu::UnicodeString& text) {
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace

/// Each format is made on first use, which costs milliseconds.
struct DateFormatter::Formats {
    icu::Locale locale;
    std::map<QByteArray, std::unique_ptr<icu::DateFormat>> bySkeleton;

    /// An empty skeleton stands for the locale's own long date.
    QString format(const QByteArray& skeleton, QDate date) {
        auto& format = bySkeleton[skeleton];
        if (!format) {
            UErrorCode status = U_ZERO_ERROR;
            format.reset(
                skeleton.isEmpty()
                    ? icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale)
                    : icu::DateFormat::createInstanceForSkeleton(skeleton.constData(), locale, status));
            if (!format)
                return date.toString(Qt::ISODate);
            format->setTimeZone(*icu::TimeZone::getGMT());
        }
        icu::UnicodeString text;
        return fromIcu(
            format->format(static_cast<UDate>(date.startOfDay(Qt::UTC).toMSecsSinceEpoch()), text));
    }
};

DateFormatter::DateFormatter(const QString& languageTag) : formats_(std::make_shared<Formats>()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(languageTag.toStdString(), status);
    formats_->locale = U_SUCCESS(status) && !languageTag.isEmpty() ? locale : icu::Locale::getUS();
}

QString DateFormatter::longDate(QDate date) const {
    return formats_->format({}, date);
}

QString DateFormatter::shortDate(QDate date) const {
    return formats_->format("yMd", date);
}

QString DateFormatter::monthAndDay(QDate date) const {
    return formats_->format("Md", date);
}

QStringList DateFormatter::weekdayNames(bool abbreviated) const {
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(formats_->locale, status);
    int count = 0;
    const icu::UnicodeString* names =
        symbols.getWeekdays(count, Symbols::STANDALONE, abbreviated ? Symbols::ABBREVIATED : Symbols::WIDE);
    QStringList result;
    for (int day = UCAL_SUNDAY; day <= UCAL_SATURDAY; ++day)
        result.append(day < count ? fromIcu(names[day]) : QString());
    return result;
}

QString englishDateText(QDate date) {
    return QLocale::c().toString(date, u"ddd MMM d yyyy");
}

} // namespace Platform
