/*
 * A region or language suffix becomes a language tag, and the tag selects month and weekday names,
 * from a built-in list or from QLocale. languageSheets() pairs each distinct picture path with the
 * language to draw it in.
 */
#include "Languages.h"

#include "MyRes/Locales.h"

#include <QHash>
#include <QLocale>

namespace Painter {
namespace {

// The table holds suffixes whose lower-case form is not the wanted tag. Others just lose their
// first character, so "_ID" becomes "id".
QString tagOf(const QString& suffix) {
    static const QHash<QString, QString> irregular{{"_TW", "zh-TW"}, {"_HK", "zh-HK"}, {"_CN", "zh-CN"},
                                                   {"_ZH", "zh-CN"}, {"_BR", "pt-BR"}, {"_MX", "es-MX"},
                                                   {"_NO", "nb"},    {"_SE", "sv"},    {"_PH", "fil"},
                                                   {"_CZ", "cs"},    {"_DK", "da"}};
    return irregular.value(suffix, suffix.mid(1).toLower());
}

// The locale does the upper-casing because the rules differ: a Turkish i keeps its dot.
QString capitalised(const QString& word, const QLocale& locale) {
    return locale.toUpper(word.left(1)) + word.mid(1);
}

} // namespace

Language::Language(const QString& suffix) : tag_(tagOf(suffix)) {}

QString Language::monthName(int month) const {
    // The usual names in these languages would only repeat the badge's numeral, so they are spelt out as
    // on printed calendars.
    static const QHash<QString, QString> spelt{
        {"ja", "睦月,如月,弥生,卯月,皐月,水無月,文月,葉月,長月,神無月,霜月,師走"},
        {"zh", "一月,二月,三月,四月,五月,六月,七月,八月,九月,十月,十一月,十二月"},
        {"vi", "Tháng Một,Tháng Hai,Tháng Ba,Tháng Tư,Tháng Năm,Tháng Sáu,Tháng Bảy,Tháng Tám,Tháng Chín,"
               "Tháng Mười,Tháng Mười Một,Tháng Mười Hai"}};
    // Cutting the tag at the hyphen lets zh-TW, zh-HK and zh-CN share one list. Sections count
    // from 0, months from 1.
    if (const QString names = spelt.value(tag_.section(u'-', 0, 0)); !names.isEmpty())
        return names.section(u',', month - 1, month - 1);
    const QLocale locale(tag_);
    return capitalised(locale.standaloneMonthName(month), locale);
}

QString Language::shortMonthName(int month) const {
    const QLocale locale(tag_);
    QString name = capitalised(locale.standaloneMonthName(month, QLocale::ShortFormat), locale);
    // A lone closing dot is dropped, so "Jan." becomes "Jan"; a name with further dots keeps them.
    if (name.count(u'.') == 1 && name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QString Language::weekdayLetter(int weekday) const {
    const QLocale locale(tag_);
    // Qt numbers Sunday 7, while 1 to 6 agree with the caller's numbering.
    const int day = weekday == 0 ? Qt::Sunday : weekday;
    // One letter would not do: most Slavic calendars print two.
    if (QStringList{"ru", "uk", "cs", "sk"}.contains(tag_))
        return capitalised(locale.standaloneDayName(day, QLocale::ShortFormat), locale);
    const QString letter = capitalised(locale.standaloneDayName(day, QLocale::NarrowFormat), locale);
    // Two characters are kept, such as the Vietnamese "CN" for Sunday; anything longer is cut to
    // its first.
    return letter.size() > 2 ? letter.left(1) : letter;
}

std::map<QString, Language> languageSheets(int s, QString (*pathOf)(int, const QString&, const QString&),
                                           QString (*suffixOf)(const QString&, const QString&)) {
    std::map<QString, Language> sheets;
    for (const QString& region : MyRes::_locales::Regions)
        for (const QString& lang : MyRes::_locales::Languages)
            sheets.try_emplace(pathOf(s, region, lang), suffixOf(region, lang));
    return sheets;
}

} // namespace Painter
