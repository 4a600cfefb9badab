/*
 * A pixel here is a palette index that encodes both an ink and how strongly it covers. apply()
 * rasterises a shape into a temporary image, turns its alpha into levels and keeps the stronger
 * level per pixel, while rampOf() gives a new ink its run of palette entries. The two free
 * functions size a sheet and trim tiles that touch.
 */
#include "InkSheet.h"

#include "Picture.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace Painter {
namespace {

// Palette entry 0 is transparent; every ink then has a ramp of rising opacity.
constexpr int Levels = 31;
// 255 / 31 gives 8 inks. With the transparent entry they fill 249 of the 256 indexes a byte can
// hold.
constexpr size_t MaxInks = 255 / Levels;

// Drops the ink and keeps the level: entries 1 and 32 are both level 1, 31 and 62 both level 31.
int levelOf(uchar entry) {
    return entry == 0 ? 0 : (entry - 1) % Levels + 1;
}

using LevelTable = std::array<uchar, 256>;

// A gamma below 1 lifts partial coverage. Alpha 128 becomes level 16 at gamma 1 and 19 at 0.72,
// while 0 and 255 stay at the ends.
LevelTable levelTable(double gamma) {
    LevelTable table{};
    for (size_t coverage = 0; coverage < table.size(); ++coverage)
        table[coverage] =
            static_cast<uchar>(qRound(Levels * std::pow(static_cast<double>(coverage) / 255, gamma)));
    return table;
}

} // namespace

InkSheet::InkSheet(QSize size) : image_(size.expandedTo({1, 1}), QImage::Format_Indexed8) {
    image_.setColorTable({qRgba(0, 0, 0, 0)});
    image_.fill(0U);
}

void InkSheet::fill(const QPainterPath& shape, QRgb ink) {
    apply(shape, ink, 1);
}

void InkSheet::print(const QPainterPath& text, QRgb ink) {
    apply(text, ink, 0.72);
}

void InkSheet::apply(const QPainterPath& shape, QRgb ink, double gamma) {
    const QRect area = shape.controlPointRect().toAlignedRect() & image_.rect();
    if (area.isEmpty())
        return;

    QImage coverage(area.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(0U);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.fillPath(shape, Qt::black);
    painter.end();

    const LevelTable levels = levelTable(gamma);
    const int ramp = rampOf(ink);
    for (int y = 0; y < area.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        uchar* to = image_.scanLine(area.top() + y) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            const int level = levels[static_cast<size_t>(qAlpha(from[x]))];
            // On a tie the earlier ink stays. Levels are compared, not added, so printing the same
            // shape twice changes nothing.
            if (level > levelOf(to[x]))
                to[x] = static_cast<uchar>(ramp + level);
        }
    }
}

int InkSheet::rampOf(QRgb ink) {
    const auto known = std::ranges::find(inks_, ink);
    // For an unknown ink this is already the offset where its entries will be appended.
    const int ramp = Levels * static_cast<int>(known - inks_.begin());
    if (known != inks_.end())
        return ramp;
    if (inks_.size() == MaxInks)
        throw Failure("too many inks for one sheet");

    inks_.push_back(ink);
    QList<QRgb> palette = image_.colorTable();
    for (int level = 1; level <= Levels; ++level)
        palette.append(qRgba(qRed(ink), qGreen(ink), qBlue(ink), 255 * level / Levels));
    image_.setColorTable(palette);
    return ramp;
}

QSize extentOf(std::span<const QRect> tiles) {
    // Starting at the origin assumes tiles without negative coordinates; no tiles give 1 by 1.
    QRect extent(0, 0, 1, 1);
    for (const QRect& tile : tiles)
        extent |= tile;
    return extent.size();
}

QRect unsharedPart(std::span<const QRect> tiles, size_t index) {
    const QRect& tile = tiles[index];
    QRect part = tile;
    for (size_t other = 0; other < tiles.size(); ++other) {
        const QRect shared = tile & tiles[other];
        if (other == index || shared.isEmpty())
            continue;
        if (shared.height() > 1)
            throw Failure(QString("two tiles overlap at (%1, %2)").arg(shared.x()).arg(shared.y()));
        // Both neighbours give up the shared row: rows 10-19 and 19-28 become 10-18 and 20-28.
        if (shared.top() == tile.top())
            part.setTop(tile.top() + 1);
        else
            part.setBottom(tile.bottom() - 1);
    }
    return part;
}

} // namespace Painter
