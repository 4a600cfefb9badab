/*
 * Checks BitmapData::drawFineLines against slower or simpler ways to the same picture: lines drawn
 * through Graphics, known bounds of a dot, and tiles drawn one after another. The first comparison
 * allows small differences in grey, the one between tiles none.
 */
#include "Platform/Display/Sprite.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;

TEST(FineLines, LookLikeTheSameLinesOfGraphics) {
    // The repeated point (40, 30) makes a piece without length in the middle of a line, and the
    // second line begins and ends outside the bitmap.
    const std::vector<FineLine> lines{
        {QList<QPointF>{{5, 10.3}, {40, 10.3}, {40, 30}, {40, 30}, {8.5, 21}, {30, 3}}, 2, 0xFF8000},
        {QList<QPointF>{{-30, 70}, {60, -4}}, 4.5, 0x0040FF},
    };
    const QRect clip(2, 1, 44, 40);
    BitmapData fine(50, 50, 0xFFFFFFFF);
    fine.drawFineLines(lines, clip);

    Shape shape;
    for (const FineLine& line : lines) {
        shape.graphics().lineStyle(line.width, line.color, 1, Caps::None);
        shape.graphics().moveTo(line.points[0].x(), line.points[0].y());
        for (const QPointF point : line.points.mid(1))
            shape.graphics().lineTo(point.x(), point.y());
    }
    BitmapData reference(50, 50, 0xFFFFFFFF);
    reference.draw(shape, {}, {.clip = clip});

    // Inner corners differ the most, by a fraction of one pixel's coverage.
    int worst = 0;
    // Runs over the whole bitmap and not just the clip, so a line that spills past the clip is
    // found as well.
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x)
            worst = std::max(worst, std::abs(qGray(fine.pixel(x, y)) - qGray(reference.pixel(x, y))));
    }
    EXPECT_LT(worst, 48);
}

TEST(FineLines, MakeADotOfAPointAndNothingOfWhatIsNoLine) {
    BitmapData picture(20, 20);
    // A width of 4 around (10, 10) covers 8 to 12 both ways. The other three entries are black, so
    // if one of them left a mark, the visible bounds would grow.
    const std::vector<FineLine> lines{{QList<QPointF>{{10, 10}}, 4, 0x00FF00},
                                      {{}, 4, 0},
                                      {QList<QPointF>{{0, 0}, {NAN, 5}}, 4, 0},
                                      {QList<QPointF>{{-1e12, 1e12}, {1e12, 1e12}}, 4, 0}};
    picture.drawFineLines(lines, {-5, -5, 100, 100});
    EXPECT_EQ(picture.visibleBounds(), QRect(8, 8, 4, 4));
    EXPECT_EQ(picture.pixel(10, 10), 0xFF00FF00);
}

TEST(FineLines, InTilesSideBySideAsOneByOne) {
    // Lines reach over into the next tiles, and the last column lies partly outside the bitmap.
    std::vector<QRect> tiles;
    for (int k = 0; k < 12; ++k)
        tiles.emplace_back(20 * (k % 4), 20 * (k / 4), 20, 20);
    // Widths grow from 1.5 to 12.5 with the tile's number, and each line starts 3 pixels left of
    // its tile and ends 6 right of it.
    const auto linesOf = [&tiles](std::size_t k) {
        const QPointF corner = tiles[k].topLeft();
        return std::vector<FineLine>{
            {QList<QPointF>{corner + QPointF(-3, 4.5), corner + QPointF(26, 15)}, 1.5 + k, 0xFF8000},
            {QList<QPointF>{corner + QPointF(10, 10)}, 3, 0x0040FF}};
    };
    BitmapData sideBySide(70, 55, 0xFFFFFFFF);
    sideBySide.drawFineLines(tiles, linesOf);
    BitmapData oneByOne(70, 55, 0xFFFFFFFF);
    for (std::size_t k = 0; k < tiles.size(); ++k)
        oneByOne.drawFineLines(linesOf(k), tiles[k]);
    EXPECT_EQ(sideBySide.image(), oneByOne.image());
    // Two bitmaps left blank would be equal too.
    EXPECT_NE(sideBySide.image(), BitmapData(70, 55, 0xFFFFFFFF).image());
}
