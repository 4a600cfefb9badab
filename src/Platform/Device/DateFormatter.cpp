/*
 * Formats dates with ICU in the conventions of one locale. The date methods pass a skeleton or a
 * style name to Formats::format, which makes the ICU format on first use and keeps it in a map
 * that copies of a DateFormatter share. A date is handed to ICU as midnight UTC, so the machine's
 * time zone has no influence.
 */
#include "Platform/Device/DateFormatter.h"

#include <QLocale>

#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace Platform {

namespace {

// In place of a skeleton: the locale's own styles, with the year in full.
constexpr const char* LongStyle = "long";
constexpr const char* ShortStyle = "short";

QString fromIcu(const icu::UnicodeString& text) {
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace

/// Each format is made on first use, which costs milliseconds.
struct DateFormatter::Formats {
    icu::Locale locale;
    std::map<QByteArray, std::unique_ptr<icu::DateFormat>> bySkeleton;

    std::unique_ptr<icu::DateFormat> make(const QByteArray& skeleton) const {
        using Format = icu::DateFormat;
        UErrorCode status = U_ZERO_ERROR;
        if (skeleton != LongStyle && skeleton != ShortStyle)
            return std::unique_ptr<Format>(
                Format::createInstanceForSkeleton(skeleton.constData(), locale, status));

        std::unique_ptr<Format> format(
            Format::createDateInstance(skeleton == LongStyle ? Format::kLong : Format::kShort, locale));
        if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
            icu::UnicodeString pattern;
            // In ICU patterns yy prints two digits and y the whole year: M/d/yy becomes M/d/y, so
            // 26 turns into 2026.
            simple->applyPattern(simple->toPattern(pattern).findAndReplace(u"yy", u"y"));
        }
        return format;
    }

    QString format(const QByteArray& skeleton, QDate date) {
        auto& format = bySkeleton[skeleton];
        // A failed make leaves a null entry, so the next call tries again; meanwhile the ISO form,
        // such as 2026-01-14, is returned.
        if (!format) {
            format = make(skeleton);
            if (!format)
                return date.toString(Qt::ISODate);
            // Must match the UTC midnight below: in a zone five hours behind, January 14 would
            // print as January 13.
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
    // An empty or malformed tag falls back to US English.
    formats_->locale = U_SUCCESS(status) && !languageTag.isEmpty() ? locale : icu::Locale::getUS();
}

QString DateFormatter::longDate(QDate date) const {
    return formats_->format(LongStyle, date);
}

QString DateFormatter::shortDate(QDate date) const {
    return formats_->format(ShortStyle, date);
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
    // ICU counts weekdays from 1 for Sunday and leaves entry 0 unused. A name beyond count becomes
    // an empty string, so the list has seven entries either way.
    for (int day = UCAL_SUNDAY; day <= UCAL_SATURDAY; ++day)
        result.append(day < count ? fromIcu(names[day]) : QString());
    return result;
}

QString englishDateText(QDate date) {
    return QLocale::c().toString(date, u"ddd MMM d yyyy");
}

} // namespace Platform
