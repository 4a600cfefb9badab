/*
 * Checks how Layout turns screen sizes into a scale, an orientation and a logo size, and when App
 * forgets a measurement.
 */
#include "MyClass/Shell/Layout.h"

#include "MyClass/Shell/App.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyClass;

TEST(Layout, TheTighterSideChoosesTheCell) {
    Testing::TestDevice device;
    struct Case {
        int shortSide;
        int longSide;
        QString scale;
    };
    // The sizes sit around each step, and both sides must reach it: 540 x 882 gives 072, while 540
    // x 881 and 539 x 882 stay at 064.
    const std::vector<Case> cases{
        {320, 480, "064"},   {480, 800, "064"},   {540, 881, "064"},   {539, 882, "064"},
        {540, 882, "072"},   {720, 1145, "072"},  {719, 1146, "072"},  {720, 1146, "096"},
        {960, 1497, "096"},  {959, 1498, "096"},  {960, 1498, "128"},  {1080, 1673, "128"},
        {1079, 1674, "128"}, {1080, 1674, "144"}, {1440, 2201, "144"}, {1439, 2202, "144"},
        {1440, 2202, "192"}, {1920, 2905, "192"}, {1919, 2906, "192"}, {1920, 2906, "256"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shortSide << " x " << c.longSide);
        EXPECT_EQ(Layout::CalcScale(c.shortSide, c.longSide), c.scale);
        EXPECT_EQ(Layout::GetOrientation(), "Portrait");
        EXPECT_EQ(Layout::CalcScale(c.longSide, c.shortSide), c.scale);
        EXPECT_EQ(Layout::GetOrientation(), "Landscape");
    }
    // A square counts as portrait, and here its long side decides: 1000 reaches 882 but not 1146,
    // so the scale is 072 although the short side would allow 128.
    EXPECT_EQ(Layout::CalcScale(1000, 1000), "072");
    EXPECT_EQ(Layout::GetOrientation(), "Portrait");
}

TEST(Layout, TheLogoBandsBoundsAreInclusive) {
    Testing::TestDevice device;
    for (const auto& [height, band] :
         std::map<int, int>{{320, 32}, {321, 50}, {960, 75}, {1920, 150}, {1921, 175}}) {
        device.resize({400, height});
        EXPECT_EQ(Layout::GetLogoSize(), band) << height;
    }
}

TEST(Layout, AMeasurementLastsUntilTheRunEnds) {
    Testing::TestDevice device({.size = {1280, 720}});
    Layout::Measure();
    // 720 x 1280 lies between the steps 720 x 1146 and 960 x 1498, hence 96.
    EXPECT_EQ(App::CellSize(), 96);
    EXPECT_TRUE(App::IsLandscape());

    device.reboot();
    EXPECT_EQ(App::Scale, "064");
    EXPECT_EQ(App::Orientaion, "");
}
