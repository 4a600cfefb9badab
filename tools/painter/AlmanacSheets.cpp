#include "InkSheet.h"
#include "NameLists.h"
#include "Palette.h"
#include "Picture.h"
#include "Typesetter.h"

#include "MyRes/SheetGeometry.h"

#include <QHash>

#include <cmath>
#include <numbers>

namespace Painter {
namespace {

using namespace MyRes;
using AlmanacSheet::Kind;

template <typename Value>
Value lookUp(const QHash<QString, Value>& table, const QString& name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw Failure("unknown name \"" + name + "\"");
    return *found;
}

Kind kindOf(const AlmanacTile& tile) {
    static const QHash<QString, Kind> kinds{{"solarTerm", Kind::SolarTerm},
                                            {"moon", Kind::Moon},
                                            {"bankHoliday", Kind::BankHoliday},
                                            {"schoolHoliday", Kind::SchoolHoliday},
                                            {"event", Kind::Event},
                                            {"wuku", Kind::Wuku},
                                            {"javaneseMonth", Kind::SakaMonth},
                                            {"lunar", Kind::Luna},
                                            {"hijri", Kind::Hijri},
                                            {"pasar", Kind::Pasar},
                                            {"koudou", Kind::Koudou},
                                            {"rokuyou", Kind::Rokuyou}};
    return lookUp(kinds, tile.block);
}

QRgb inkOf(const AlmanacTile& tile) {
    using namespace Palette;
    static const QHash<QString, QRgb> inks{
        {"solarTerm", Green},     {"bankLabel", Red},  {"bankRegions", Red},   {"school", Blue},
        {"event", DarkOlive},     {"season", Green},   {"wuku", Blue},         {"javaneseMonth", DarkOlive},
        {"lunarMonth", Red},      {"lunarDay", Grey},  {"hijriMonth", Green},  {"hijriDay", Green},
        {"marketDay", Grey},      {"auspicious", Red}, {"inauspicious", Grey}, {"rokuyouLucky", Red},
        {"rokuyouUnlucky", Grey}, {"rokuyou", Grey}};
    // A month that shares its tile with the day is printed on every day, and is no news.
    const bool everyDay = tile.role == u"lunarMonth" && tile.to < 1;
    return everyDay ? Grey : lookUp(inks, tile.role);
}

void paintMoon(InkSheet& sheet, int s, const QRect& box, const QString& region, const AlmanacTile& tile) {
    // It hangs under the date, except in Thailand, whose tile reaches beyond the cell's right edge.
    const double x = region == u"TH" ? s / 6.5 : s / 6.0 + s / 96.0;
    // The halves meet on a pixel's edge, so that no seam shows.
    const double radius = s / 17.0;
    const QPointF centre(box.x() + std::round(x), box.y() + box.height() - radius - s / 128.0);
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    const bool full = tile.role == u"fullMoon";
    for (bool right : {false, true}) {
        const bool litWhenWaxing = right != tile.southern;
        const bool lit = full || tile.role == (litWhenWaxing ? u"firstQuarter" : u"lastQuarter");
        QPainterPath half(centre);
        half.arcTo(disc, 90, right ? -180 : 180);
        sheet.fill(half, lit ? Palette::MoonLit : Palette::MoonDark);
    }
}

// A good day has a five-pointed star, a bad one a small diamond.
QPainterPath omen(int s, const QRectF& box, bool good) {
    const int corners = good ? 10 : 4;
    const QPointF centre(box.right() - s / 8.0, box.center().y() + s / 96.0);
    QPolygonF shape;
    for (int i = 0; i < corners; ++i) {
        const double radius = s * (!good ? 0.036 : i % 2 == 0 ? 0.06 : 0.027);
        const double angle = 2 * std::numbers::pi * i / corners;
        shape << centre + radius * QPointF(std::sin(angle), -std::cos(angle));
    }
    QPainterPath path;
    path.addPolygon(shape);
    return path;
}

// One letter under the other, each zone always as large as when all three are on holiday.
void printUpright(InkSheet& sheet, int s, const QRectF& box, const AlmanacTile& tile) {
    const double step = std::floor(box.height() / 3);
    QRectF place(box.left(), box.top(), box.width() - s / 32.0, step);
    for (QChar letter : tile.text) {
        sheet.print(typeset(letter, place, {.size = (step - std::max(1.0, step / 4)) / 0.714}), inkOf(tile));
        place.translate(0, step);
    }
}

// The part of a tile that its text may use, clear of the cell's edges and of the tiles that land on it.
QRectF textBox(int s, QRectF box, const QString& region, const AlmanacTile& tile) {
    const double width = box.width();
    box.adjust(width * tile.from, 0, -width * (1 - tile.to), 0);
    const double margin = s / 32.0;
    switch (kindOf(tile)) {
    case Kind::Event:
    case Kind::Wuku:
        return AlmanacSheet::hasNarrowEvents(region) ? box : box.adjusted(margin, 0, -margin - 1, 0);
    case Kind::BankHoliday: return box.adjusted(0, s / 24.0, tile.index == 0 ? -s / 18.0 : 0, -s / 8.0);
    case Kind::Luna:
        // These tiles land a little way in from the cell's edge already.
        if (QStringList{"KR", "VN", "TW", "HK"}.contains(region))
            return box.adjusted(0, 0, tile.to < 1 ? -s / 64.0 : 0, 0);
        break;
    default: break;
    }
    return box.adjusted(0, 0, -margin - 1, 0);
}

void printText(InkSheet& sheet, int s, const QRect& box, const AlmanacList& list, const AlmanacTile& tile) {
    const Kind kind = kindOf(tile);
    const bool crowded = list.region == u"ID" && kind != Kind::Event; // up to five calendars in a cell
    // A bank holiday's caption and mark are two tiles, which should read as one entry.
    const Qt::Alignment side = kind != Kind::BankHoliday ? tile.align
                               : tile.index == 0         ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    // A rokuyou's tile reaches over the solar term's, a wuku's down to the grid line, and a Hijri month's
    // to the school holidays.
    const bool raised = kind == Kind::Rokuyou || kind == Kind::Wuku || (kind == Kind::Hijri && !crowded);
    const Qt::Alignment level = raised ? Qt::AlignTop : Qt::AlignBottom;
    const TextStyle style{
        .size = (crowded ? 0.88 : 1) * smallPrintSize(s), .language = list.language, .align = side | level};
    sheet.print(typeset(tile.text, textBox(s, box, list.region, tile), style), inkOf(tile));
}

QImage almanac(int s, const AlmanacList& list) {
    std::vector<QRect> tiles;
    for (const AlmanacTile& tile : list.tiles)
        tiles.push_back(AlmanacSheet::tile(s, list.region, kindOf(tile), tile.index));

    InkSheet sheet(extentOf(tiles));
    for (size_t i = 0; i < tiles.size(); ++i) {
        const AlmanacTile& tile = list.tiles[i];
        const QRect box = unsharedPart(tiles, i);
        switch (kindOf(tile)) {
        case Kind::Moon: paintMoon(sheet, s, box, list.region, tile); break;
        case Kind::Koudou: sheet.fill(omen(s, box, tile.role == u"auspicious"), inkOf(tile)); break;
        case Kind::SchoolHoliday: printUpright(sheet, s, box, tile); break;
        default: printText(sheet, s, box, list, tile);
        }
    }
    return sheet.image();
}

QImage saints(int s, const QString& language, const QStringList& days) {
    InkSheet sheet({4 * s, 3 * s});
    const TextStyle style{.size = std::max(0.94 * smallPrintSize(s), smallPrintSize(CellSizes.front())),
                          .language = language,
                          .align = Qt::AlignRight | Qt::AlignTop,
                          .maxLines = 2,
                          .lineHeight = 1.12 * smallPrintSize(s)};
    const double margin = s / 32.0;
    for (int day = 1; day <= days.size(); ++day) {
        // The lowest third is left to the school holidays, and a little more air to the date on the left.
        const QRectF box =
            QRectF(SaintsSheet::day(s, day)).adjusted(2 * margin + 1, margin, -margin - 1, -s / 6.0);
        sheet.print(typeset(days[day - 1], box, style), Palette::Grey);
    }
    return sheet.image();
}

} // namespace

void addAlmanacSheets(Catalogue& pictures, int s, const NameLists& lists) {
    namespace Paths = MyRes::Pictures;
    for (const AlmanacList& list : lists.almanacs)
        pictures.push_back({Paths::almanac(s, list.region), [s, &list] { return almanac(s, list); }});
    for (const SaintsList& list : lists.saints) {
        int month = 0;
        for (const QStringList& days : list.months)
            pictures.push_back({Paths::saints(s, list.region, ++month),
                                [s, &list, &days] { return saints(s, list.language, days); }});
        if (!list.leapFebruary.isEmpty())
            pictures.push_back({Paths::saints(s, list.region, 2, true),
                                [s, &list] { return saints(s, list.language, list.leapFebruary); }});
    }
}

} // namespace Painter
