#pragma once

#include <QString>

#include <map>

namespace Painter {

// The words of the mini calendars and the badge in one language. Months count from 1, weekdays from 0
// (Sunday).
class Language {
public:
    // `suffix` is that of a sheet's name: a language code, or "_TW", "_HK", "_CN" or "_BR".
    explicit Language(const QString& suffix);

    const QString& tag() const { return tag_; }
    QString monthName(int month) const;
    QString shortMonthName(int month) const;
    QString weekdayLetter(int weekday) const;

private:
    QString tag_;
};

// Every path that `pathOf` forms over all regions and languages at one cell size, with the language of its
// sheet.
std::map<QString, Language> languageSheets(int s, QString (*pathOf)(int, const QString&, const QString&),
                                           QString (*suffixOf)(const QString&, const QString&));

} // namespace Painter
