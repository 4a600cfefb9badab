#include "MyScene/Shared/CalendarWindow.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(CalendarMask, FadesWhiteUpAndDown) {
    Testing::TestDevice device;
    const struct {
        bool up;
        int halfAt;
        int quarterAt;
        int clearFrom;
    } cases[] = {{true, 254, 147, 79}, {false, 0, 107, 206}};
    for (const auto& c : cases) {
        MyScene::Shared::C_Mask mask(3);
        mask.graphics().clear();
        if (c.up)
            mask.DrawGradientUp({0, 0, 4, 255});
        else
            mask.DrawGradientDown({0, 0, 4, 255});
        BitmapData picture(4, 255);
        picture.draw(mask);
        EXPECT_NEAR(qAlpha(picture.pixel(2, c.halfAt)), 127, 3) << c.up;
        EXPECT_NEAR(qAlpha(picture.pixel(2, c.quarterAt)), 64, 3) << c.up;
        EXPECT_EQ(picture.pixel(2, c.quarterAt) & 0xFFFFFF, 0xFFFFFFU) << "white";
        const int clear = c.up ? c.clearFrom - 5 : c.clearFrom + 5;
        EXPECT_EQ(qAlpha(picture.pixel(2, clear)), 0) << c.up;
    }
}
