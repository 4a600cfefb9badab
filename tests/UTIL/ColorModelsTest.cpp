/*
 * Colours pass between packed bytes and doubles here, and the tests fix where a value is kept,
 * wrapped, masked or clamped.
 */
#include "UTIL/ColorModels.h"

#include <gmock/gmock.h>

using namespace UTIL;

TEST(ColorModels, BytesSurviveTheWayThroughHsv) {
    for (Platform::Rgb color = 0; color <= 0xFFFFFF; color += 85) {
        ColorHSV read;
        read.setValue(color);
        ASSERT_EQ(ColorHSV(read.h(), read.s(), read.v()).value(), color);
    }
}

TEST(ColorModels, HuesWrapOnlyWhenTheyBecomeBytes) {
    const std::map<double, Platform::Rgb> cases{
        {-360, 0xFF0000}, {-60, 0xFF00FF}, {180, 0x00FFFF}, {360, 0xFF0000}, {390, 0xFF8000}};
    ColorHSV color;
    for (const auto& [hue, bytes] : cases) {
        color.setH(hue);
        EXPECT_EQ(color.value(), bytes) << hue;
        EXPECT_EQ(color.h(), hue);
    }
}

TEST(ColorModels, BytesAreMaskedAndSaturationIsClamped) {
    EXPECT_EQ(ColorRGB(256, 1, 2, 0.5).value32(), 0x80000102U);
    // Alpha is scaled but not clamped: 1.2 * 255 is 306, and its low byte is 50.
    EXPECT_EQ(ColorRGB(0, 0, 0, 1.2).value32() >> 24, 50U);
    EXPECT_EQ(ColorHSV(400, 1.5, -0.2).toString().toStdString(), "[HSV(400.00,1.00,0.00)A(1.00)]");

    ColorHSV color(120);
    color.setR(255);
    EXPECT_EQ(color.h(), 60);
    // 300 & 255 is 44, or 0x2C; a gray has no hue of its own, so the 60 stays.
    color.gray(300);
    EXPECT_EQ(color.value(), 0x2C2C2CU);
    EXPECT_EQ(color.h(), 60);
}
