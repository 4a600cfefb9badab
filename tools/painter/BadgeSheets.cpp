#include "InkSheet.h"
#include "Languages.h"
#include "Palette.h"
#include "Picture.h"
#include "Typesetter.h"

#include "MyRes/SheetGeometry.h"

// The badge's four tiles land on one another, so each keeps to a band of its own: year, era, numeral and
// name from the top. The era regions' variants move up and down to make room for the era.
namespace Painter {
namespace {

using namespace MyRes;

// The band of a tile from `top` to `bottom`, in cells, clear of the month arrows at both sides.
QRectF band(int s, const QRect& tile, double top, double bottom) {
    return {tile.x() + 0.1 * s, tile.y() + top * s, 1.8 * s, (bottom - top) * s};
}

QSize sheetSize(const QRect& lastTile, int width) {
    return {width, lastTile.bottom() + 1};
}

QImage numerals(int s, bool withEra) {
    InkSheet sheet(sheetSize(BadgeSheet::monthNumeral(s, 12), 8 * s));
    const TextStyle style{.size = (withEra ? 1.0 : 1.1) * s, .face = Face::Serif};
    for (int month = 1; month <= 12; ++month) {
        const QRect tile = BadgeSheet::monthNumeral(s, month);
        const QRectF box = withEra ? band(s, tile, 0.66, 1.54) : band(s, tile, 0.48, 1.42);
        sheet.fill(typeset(QString::number(month), box, style), Palette::Black);
    }
    return sheet.image();
}

QImage years(int s, bool withEra) {
    InkSheet sheet(sheetSize(BadgeSheet::year(s, BadgeSheet::LastYear), 8 * s));
    const TextStyle style{.size = (withEra ? 0.25 : 0.28) * s, .face = Face::SerifBold, .tracking = 0.1};
    for (int year = BadgeSheet::FirstYear; year <= BadgeSheet::LastYear; ++year) {
        const QRect tile = BadgeSheet::year(s, year);
        const QRectF box = withEra ? band(s, tile, 0.06, 0.36) : band(s, tile, 0.1, 0.46);
        sheet.fill(typeset(QString::number(year), box, style), Palette::Olive);
    }
    return sheet.image();
}

QString eraYear(const QString& region, int year, int month) {
    if (region == u"TH")
        return QString("พ.ศ. %1").arg(year + 543);
    if (region == u"TW")
        return QString("民國%1年").arg(year - 1911);
    if (std::pair(year, month) < std::pair(2019, 5))
        return QString("平成%1年").arg(year - 1988);
    return year == 2019 ? QString("令和元年") : QString("令和%1年").arg(year - 2018);
}

QImage eras(int s, const QString& region) {
    InkSheet sheet(sheetSize(BadgeSheet::era(s, region, BadgeSheet::LastYear, 12), 4 * s));
    const TextStyle style{.size = 0.18 * s, .language = region == u"TW" ? "zh-TW" : "ja", .tracking = 0.04};
    // Most years print the same text into the same tile twice, which changes nothing.
    for (int year = BadgeSheet::FirstYear; year <= BadgeSheet::LastYear; ++year)
        for (int month : {1, 12})
            sheet.print(typeset(eraYear(region, year, month),
                                band(s, BadgeSheet::era(s, region, year, month), 0.03, 0.3), style),
                        Palette::DarkOlive);
    return sheet.image();
}

QImage monthNames(int s, const Language& language) {
    InkSheet sheet(sheetSize(BadgeSheet::monthName(s, 12), 4 * s));
    const TextStyle style{.size = 0.27 * s, .face = Face::SerifBold, .language = language.tag()};
    for (int month = 1; month <= 12; ++month)
        sheet.fill(
            typeset(language.monthName(month), band(s, BadgeSheet::monthName(s, month), 0.02, 0.5), style),
            Palette::DarkOlive);
    return sheet.image();
}

} // namespace

void addBadgeSheets(Catalogue& pictures, int s) {
    namespace Paths = MyRes::Pictures;
    for (bool withEra : {false, true}) {
        const QString region = withEra ? _locales::DrawGengou.front() : "DEFAULT";
        pictures.push_back({Paths::monthNumerals(s, region), [=] { return numerals(s, withEra); }});
        pictures.push_back({Paths::years(s, region), [=] { return years(s, withEra); }});
    }
    for (const QString& region : _locales::DrawGengou)
        pictures.push_back({Paths::eras(s, region), [=] { return eras(s, region); }});
    for (const auto& sheet : languageSheets(s, Paths::monthNames, Paths::monthNameSuffix))
        pictures.push_back({sheet.first, [s, language = sheet.second] { return monthNames(s, language); }});
}

} // namespace Painter
