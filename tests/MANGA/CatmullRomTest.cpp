/*
 * Checks sampled curves against values worked out by hand; each segment gives as many points as
 * asked, plus one start point.
 */
#include "MANGA/CatmullRom.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

using MANGA::CatmullRom;

TEST(CatmullRom, PassesThroughItsPointsWithDoubledEnds) {
    const QPolygonF points = CatmullRom::Sample(std::array{0, 0, 27, 0, 27, 54}, false, 3);
    ASSERT_EQ(points.size(), 7);
    // At a third of the way the point after next weighs -1/27, and 54 of that is -2.
    EXPECT_EQ(points[1], QPointF(8, -2));
    EXPECT_EQ(points[3], QPointF(27, 0));
    EXPECT_EQ(points[6], QPointF(27, 54));
    EXPECT_TRUE(CatmullRom::Convert(std::array{5, 5}, false).isEmpty());
}

TEST(CatmullRom, RoundsAClosedStrokeAtItsSeamToo) {
    const QPolygonF square = CatmullRom::Sample(std::array{0, 0, 16, 0, 16, 16, 0, 16, 0, 0}, true, 2);
    ASSERT_EQ(square.size(), 9);
    EXPECT_EQ(square[1], QPointF(8, -2));
    EXPECT_EQ(square[7], QPointF(-2, 8));
}
