/*
 * Checks the outline that `TaperLine3Radius` lays around a line of ink points. Its unevenness
 * comes from two states, the seed of `MathUtil` and the noise position. `outlineOf` sets both
 * before it converts, so equal input gives equal outlines, while a bare `Convert` goes on from
 * where the last one stopped.
 */
#include "MANGA/Tapers/TaperLine3Radius.h"

#include "UTIL/MathUtil.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <future>

using MANGA::Tapers::TaperLine3Radius;
using MyDataClass::InkPoint;

namespace {

class TaperedOutline : public testing::Test {
protected:
    static QPainterPath outlineOf(const std::vector<InkPoint>& points, const std::vector<double>& radii,
                                  std::uint32_t noisePosition = 44) {
        UTIL::MathUtil::SetSeedXor(1010);
        TaperLine3Radius::Reset(noisePosition);
        return TaperLine3Radius::Convert(points, radii, 3);
    }

    Testing::TestDevice device;
    const std::vector<InkPoint> line{{100, 100}, {160, 100}, {220, 100}, {280, 100}, {340, 100}};
};

TEST_F(TaperedOutline, FollowsItsRadiiWithoutHolesAndEndsASampleShort) {
    const QPainterPath outline = outlineOf(line, {4, 4, 12, 20, 20});
    // The last segment is sampled up to two thirds: x = 324.4.
    for (double x = 100.25; x < 340; ++x)
        ASSERT_TRUE(outline.contains(QPointF(x, 100.25))) << x;
    EXPECT_FALSE(outline.contains(QPointF(350, 100)));
    for (const double side : {-1, 1}) {
        // Both radii around x = 130 are 4, and the noise may move the edge by less than half a
        // pixel.
        EXPECT_TRUE(outline.contains(QPointF(130, 100 + side * 3.5)));
        EXPECT_FALSE(outline.contains(QPointF(130, 100 + side * 4.5)));
        EXPECT_TRUE(outline.contains(QPointF(250, 100 + side * 12)));
        EXPECT_FALSE(outline.contains(QPointF(250, 100 + side * 16)));
    }
}

TEST_F(TaperedOutline, DependsOnItsSeedsAlone) {
    const std::vector<double> radii{4, 6, 9, 5, 7};
    const QPainterPath first = outlineOf(line, radii);
    EXPECT_NE(outlineOf(line, radii, 45), first);
    // Position 300 is 44 + 256, and the noise repeats after 256.
    EXPECT_EQ(outlineOf(line, radii, 300), first);
}

TEST_F(TaperedOutline, IsTheSameOnAnyThreadAndLeavesTheOthersWhereTheyWere) {
    const std::vector<double> radii{4, 6, 9, 5, 7};
    const std::vector<InkPoint> hook{{100, 100}, {160, 130}, {220, 100}};
    const QPainterPath other = outlineOf(hook, radii, 45);
    const QPainterPath first = outlineOf(line, radii);
    const QPainterPath following = TaperLine3Radius::Convert(line, radii, 3);
    ASSERT_NE(following, first);

    // Puts the states back to where `following` began. The conversion on the other thread uses
    // other seeds, and the last check shows that it did not move the states of this one.
    EXPECT_EQ(outlineOf(line, radii), first);
    EXPECT_EQ(std::async(std::launch::async, [&] { return outlineOf(hook, radii, 45); }).get(), other);
    EXPECT_EQ(TaperLine3Radius::Convert(line, radii, 3), following);
}

TEST_F(TaperedOutline, StaysALineWhateverTheRadii) {
    // Radii that are zero or negative, that differ by next to nothing, and a single one for five
    // points.
    for (const auto& radii : {std::vector<double>{6, 0, -9, 0, 6}, {6, 6 + 1e-14, 6, 6 - 1e-14, 6}, {-1}}) {
        const QPainterPath outline = outlineOf(line, radii);
        // This rectangle takes in the control points too, so a stray one fails even where the
        // curve itself stays inside.
        EXPECT_TRUE(QRectF(90, 90, 250, 20).contains(outline.controlPointRect())) << radii.back();
        EXPECT_TRUE(outline.contains(QPointF(220.1, 100.1)));
    }
}

TEST_F(TaperedOutline, OfATapIsABlobAndOfOnePointNothing) {
    // Two equal points give a segment without length or direction, which must still leave a mark
    // about as large as its radius of 6.
    const QPainterPath blob = outlineOf({{50, 50}, {50, 50}}, {6, 6, 6});
    EXPECT_TRUE(blob.contains(QPointF(54, 53)));
    EXPECT_TRUE(QRectF(41, 41, 18, 18).contains(blob.boundingRect()));
    EXPECT_TRUE(outlineOf({{50, 50}}, {6}).isEmpty());
}

} // namespace
