/*
 * Checks how saved ink strokes are scaled from the writing pad into the cells of the month. Each
 * test saves strokes under a cell's index, loads them, waits for LOADED and then measures the
 * bitmap in App::InkBitmapData.
 */
#include "MyClass/Calendar/C_InkBitmap.h"
#include "MyClass/Storage/R.h"
#include "UI/F_ColorPalette.h"
#include "support/MonthDevice.h"

using namespace MyClass;
using namespace MyDataClass;
using namespace Platform;
using namespace Testing;

namespace {

class InkLayer : public testing::Test {
protected:
    InkLayer() {
        App::R = &resources;
        device.calendar.Init();
    }

    void save(int index, const std::vector<InkPoint>& points) {
        const InkStroke stroke{{.thickness = 12, .colorIndex = 5, .scaleCode = 12}, points};
        ASSERT_TRUE(resources.SaveInkDay(index, std::array{stroke}));
    }
    BitmapData load() {
        device.await(ink, C_InkBitmap::LOADED, [this] { ink.LoadAsync(); });
        return App::InkBitmapData;
    }

    MonthDevice device;
    R resources;
    C_InkBitmap ink;
};

} // namespace

TEST_F(InkLayer, ShrinksAStrokeIntoItsCellAtAnyCellSize) {
    // Index 9 is row 1, column 2, at (192, 96), for this layer has no header row. Pad coordinates
    // shrink by 96 / 720: 150 becomes 20 and 600 becomes 80, which is 60 pixels of width.
    save(9, {{150, 364}, {375, 364}, {600, 364}});
    const BitmapData pixels = load();
    EXPECT_TRUE(pixels == App::InkBmp->bitmapData());
    EXPECT_EQ(pixels.visibleBounds(), QRect(192 + 20, 96 + 47, 60, 3));
    EXPECT_EQ(pixels.pixel(240, 144), 0xFF000000 | UI::F_ColorPalette::Create("Basic27")[5]);
    EXPECT_EQ(load().image(), pixels.image());

    App::Scale = "192";
    const QRect doubled = load().visibleBounds();
    EXPECT_EQ(std::pair(doubled.x(), doubled.width()), std::pair(384 + 40, 120));

    device.calendar.SetYearMonth(2026, 6);
    EXPECT_TRUE(load().visibleBounds().isEmpty());
}

TEST_F(InkLayer, CutsWhatLeavesThePad) {
    // 900 becomes 120, beyond the cell's 96.
    save(9, {{360, 360}, {900, 360}, {900, 900}});
    EXPECT_TRUE(QRect(192, 96, 96, 96).contains(load().visibleBounds()));
}

TEST_F(InkLayer, KeepsTheTipOfAStrokeThatTurnsBack) {
    // Start and end come to x 10 and 12, only 2 pixels apart; the width of 30 depends on the
    // turning point at 300, which becomes 40.
    save(0, {{75, 360}, {150, 360}, {300, 360}, {150, 360}, {90, 360}});
    EXPECT_NEAR(load().visibleBounds().width(), 30, 2);
}

TEST_F(InkLayer, ShowsATapAsADot) {
    // A single point is a line of half a pixel, which lies on one pixel of the cell; a tap kept twice, as
    // the ink scene keeps it, has no length and is drawn round.
    save(0, {{363, 363}});
    save(1, {{363, 363}, {363, 363}});
    const BitmapData pixels = load();
    EXPECT_EQ(pixels.copy({0, 0, 96, 96}).visibleBounds(), QRect(48, 48, 1, 1));
    EXPECT_EQ(pixels.copy({96, 0, 96, 96}).visibleBounds(), QRect(47, 47, 3, 3));
    EXPECT_GT(qAlpha(pixels.pixel(96 + 48, 48)), 200);
}
