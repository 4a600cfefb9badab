/*
 * These are the sheets of the month grid for cell size s: dates, cell papers with header strips,
 * weekday heads with holiday names, and stickers. addGridSheets() queues a closure for each, and
 * nothing is painted until it is called. Tile positions come from the shared sheet geometry. Dates
 * and names go through InkSheet, whereas papers and stickers are painted directly with QPainter.
 */
#include "InkSheet.h"
#include "NameLists.h"
#include "Palette.h"
#include "Picture.h"
#include "Typesetter.h"

#include "MyRes/SheetGeometry.h"

#include <QPainter>

namespace Painter {
namespace {

using namespace MyRes;

using DigitInks = std::array<QRgb, 4>; // in the order of GridSheet::DigitColor

// The sheet holds the 31 dates once per colour, so it uses four of the eight inks an InkSheet can
// take. The position of an ink in the array picks its tiles, so the array must keep the enum's
// order.
QImage digits(int s, const DigitInks& inks, Face face) {
    InkSheet sheet({4 * s, 4 * s});
    for (size_t color = 0; color < inks.size(); ++color) {
        for (int day = 1; day <= 31; ++day) {
            QRectF box = GridSheet::digit(s, day, static_cast<GridSheet::DigitColor>(color));
            // The tile lands two pixels in, so its right edge reaches under the almanac's first column.
            box.adjust(s / 24.0 - 2, 0, -2, 0);
            sheet.fill(typeset(QString::number(day), box, {.size = 0.245 * s, .face = face}), inks[color]);
        }
    }
    return sheet.image();
}

// The sheet is opaque and starts out filled with the grid line's colour. Whatever the papers do
// not cover stays visible as a line, one pixel wide below s = 192 and two from there on.
QImage backgrounds(int s) {
    QImage sheet(3 * s, 5 * s / 2, QImage::Format_RGB32);
    sheet.fill(QColor(Palette::GridLine));
    QPainter painter(&sheet);
    const int line = s < 192 ? 1 : 2;

    // The lines are what the paper leaves free along a cell's right and bottom edges.
    int id = 0;
    // A paper's place in this list is its tile id, from 0 for RedPaper to 5 for FaintBluePaper, so
    // reordering the list would swap the papers in the grid.
    for (QRgb paper : {Palette::RedPaper, Palette::Paper, Palette::BluePaper, Palette::FaintRedPaper,
                       Palette::FaintPaper, Palette::FaintBluePaper})
        painter.fillRect(GridSheet::background(s, id++).adjusted(0, 0, -line, -line), QColor(paper));

    // Header strips are numbered from 0 again, apart from the papers. The lighter fill stops short
    // of the bottom, which leaves an olive rule under the strip.
    for (id = 0; id < 3; ++id) {
        const QRect strip = GridSheet::headerStrip(s, id);
        painter.fillRect(strip, QColor(Palette::Olive));
        painter.fillRect(strip.adjusted(0, 0, 0, -line), QColor(Palette::HeaderPaper));
    }
    return sheet;
}

// A head has the colour of the dates under it.
QRgb weekdayInk(const QString& region, int weekday) {
    if (weekday == 0)
        return Palette::Red;
    if (weekday == 5 && region == u"ID")
        return Palette::Green;
    // From here on just weekday 6 is left. Red is tested before blue, so a region listed in both
    // gets red. One that starts its week on Monday and is in neither list gets black.
    if (weekday != 6)
        return Palette::Black;
    if (region == u"TW" || _locales::Col5Red.contains(region))
        return Palette::Red;
    const bool blue = _locales::Col5Blue.contains(region) || !_locales::MondayFirstLocales.contains(region);
    return blue ? Palette::Blue : Palette::Black;
}

void printWeekdays(InkSheet& sheet, int s, const HolidayList& list) {
    if (list.weekdays.size() != 7)
        throw Failure("a week needs seven names");
    // Thai names count as single signs by their script, since vowel and tone marks can make them
    // longer than one QChar. A single longer name puts the whole row in the smaller size, so the
    // seven heads match.
    const bool singleSigns = std::ranges::all_of(list.weekdays, [](const QString& name) {
        return name.size() == 1 || name.at(0).script() == QChar::Script_Thai;
    });
    const TextStyle style{
        .size = (singleSigns ? 0.23 : 0.19) * s, .face = Face::SansBold, .language = list.language};
    for (int weekday = 0; weekday < 7; ++weekday)
        sheet.fill(typeset(list.weekdays[weekday], GridSheet::weekdayHead(s, weekday), style),
                   weekdayInk(list.region, weekday));
}

// A name ends where the almanac's lowest strip does, so that the two share a baseline across a week.
int nameHeight(int s, const QString& region) {
    // The result is the distance from a name tile's top to the bottom of the event strip in the
    // same cell. With a name starting at 30 and a strip 20 high starting at 60, it is 50.
    const auto event = AlmanacSheet::Kind::Event;
    return AlmanacSheet::tileAt(s, region, event, 0, 0).y() +
           AlmanacSheet::tile(s, region, event, 0).height() - GridSheet::holidayNameAt(s, region, 0, 0).y();
}

QImage names(int s, const HolidayList& list) {
    // The first entry stands for the block of weekday heads, so that names are checked against it
    // too. It also shifts the indexes: list.names[i] belongs to tiles[i + 1].
    std::vector<QRect> tiles{QRect(0, 0, 2 * s, s)};
    for (const HolidayName& name : list.names)
        tiles.push_back(GridSheet::holidayName(s, list.region, name.id));

    InkSheet sheet(extentOf(tiles));
    printWeekdays(sheet, s, list);

    // Thai letters are low and carry two storeys of marks.
    const bool thai = list.language == u"th";
    const TextStyle style{.size = (thai ? 1.1 : 1) * smallPrintSize(s),
                          .language = list.language,
                          .align = Qt::AlignHCenter | Qt::AlignBottom,
                          .maxLines = GridSheet::holidayRows(list.region),
                          .lineHeight = (thai ? 1.4 : 1.2) * smallPrintSize(s)};
    const double margin = s / 32.0;
    const int height = nameHeight(s, list.region);
    for (size_t i = 0; i < list.names.size(); ++i) {
        const HolidayName& name = list.names[i];
        // unsharedPart() throws when two names land on the same tile, as a repeated id would make
        // them.
        QRectF box = QRectF(unsharedPart(tiles, i + 1)).adjusted(margin, 0, -margin - 1, 0);
        // The limit is measured from the full tile's top, not from the trimmed part, or a name
        // that lost its top row would sit a pixel lower than its neighbours.
        box.setBottom(std::min<double>(box.bottom(), tiles[i + 1].top() + height));
        sheet.print(typeset(name.text, box, style), name.role == u"holiday" ? Palette::Red : Palette::Blue);
    }
    return sheet.image();
}

// Round stickers. The darker rim keeps yellow visible on paper; the white edge parts them where they overlap.
QImage labels(int s) {
    constexpr std::array<QRgb, LabelSheet::Count> colors{0xFF1818, 0x32D6FF, 0x2C2CFF,
                                                         0x328432, 0xFFFF42, 0xFF30FF};
    // Six colours, their rims, the white edge and a translucent shadow are more than eight flat
    // inks, so this sheet is full colour.
    QImage sheet(LabelSheet::sheetSize(s), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < LabelSheet::Count; ++i) {
        const QRectF tile = LabelSheet::label(s, i);
        const auto disc = [&](double diameter, const QColor& color, double drop = 0) {
            const double radius = diameter * tile.width() / 2;
            painter.setBrush(color);
            painter.drawEllipse(tile.center() + QPointF(0, drop * tile.height()), radius, radius);
        };
        const QColor color(colors[static_cast<size_t>(i)]);
        // Discs are stacked from large to small, and their order makes the rings. On a tile 100
        // pixels wide, the white edge shows for 6 pixels and the rim for 4. The shadow goes first,
        // dropped by 2.
        disc(0.95, QColor(60, 50, 20, 46), 0.02);
        disc(0.92, Qt::white);
        disc(0.80, color.darker(122));
        disc(0.72, color);
    }
    return sheet;
}

} // namespace

void addGridSheets(Catalogue& pictures, int s, const NameLists& lists) {
    using namespace Palette;
    namespace Paths = MyRes::Pictures;
    pictures.push_back({Paths::dayOn(s), [s] {
                            return digits(s, {Black, Red, Blue, Green}, Face::SansBold);
                        }});
    pictures.push_back({Paths::dayOff(s), [s] {
                            return digits(s, {FaintBlack, FaintRed, FaintBlue, FaintGreen}, Face::Sans);
                        }});
    pictures.push_back({Paths::backgrounds(s), [s] { return backgrounds(s); }});
    pictures.push_back({Paths::labels(s), [s] { return labels(s); }});
    // The closure keeps a reference into lists, which must therefore outlive the catalogue's use
    // of it.
    for (const HolidayList& list : lists.holidays)
        pictures.push_back({Paths::namesOfPrefix(s, list.prefix), [s, &list] { return names(s, list); }});
}

} // namespace Painter
