/*
 * Draws the mini calendar sheets, with day numbers in black and red, weekday letters and short
 * month names. addMiniSheets only queues a closure for each path that languageSheets returns. When
 * its paint is called, miniSheet sets each text inside the tile that MiniSheet gives and inks the
 * outline onto one InkSheet.
 */
#include "InkSheet.h"
#include "Languages.h"
#include "Palette.h"
#include "Picture.h"
#include "Typesetter.h"

#include "MyRes/SheetGeometry.h"

namespace Painter {
namespace {

using namespace MyRes;

QImage miniSheet(int s, const Language& language) {
    InkSheet sheet(MiniSheet::size(s));
    // Keeps one pixel free at each side of a tile: a tile 20 wide leaves 18 for the text, and
    // typeset condenses what is wider.
    const auto inset = [](const QRect& tile) { return QRectF(tile).adjusted(1, 0, -1, 0); };

    const TextStyle digits{.size = 1.5 + 0.128 * s};
    for (int day = 1; day <= 31; ++day)
        for (bool red : {false, true})
            sheet.print(typeset(QString::number(day), inset(MiniSheet::digit(s, day, red)), digits),
                        red ? Palette::Red : Palette::Black);

    const TextStyle letters{.size = 1.5 + 0.112 * s, .face = Face::SansBold, .language = language.tag()};
    for (int weekday = 0; weekday < 7; ++weekday)
        sheet.fill(
            typeset(language.weekdayLetter(weekday), inset(MiniSheet::weekdayLetter(s, weekday)), letters),
            weekday == 0 ? Palette::Red : Palette::Olive);

    // The main page rules a line along the name's lower edge.
    const TextStyle names{.size = 0.17 * s, .face = Face::SerifBold, .language = language.tag()};
    for (int month = 1; month <= 12; ++month)
        sheet.fill(typeset(language.shortMonthName(month),
                           inset(MiniSheet::monthName(s, month)).adjusted(0, 0, 0, -2), names),
                   Palette::DarkOlive);
    return sheet.image();
}

} // namespace

void addMiniSheets(Catalogue& pictures, int s) {
    // The closure copies the language, because the map is gone after this loop and paint runs
    // later.
    for (const auto& sheet : languageSheets(s, MyRes::Pictures::mini, MyRes::Pictures::miniSuffix))
        pictures.push_back({sheet.first, [s, language = sheet.second] { return miniSheet(s, language); }});
}

} // namespace Painter
