#include "UI/F_ColorPalette.h"

#include <gmock/gmock.h>

using UI::F_ColorPalette::Create;
using Palette = std::vector<Platform::Rgb>;

TEST(Palettes, ThoseThatStoredDataIndexNeverChange) {
    EXPECT_EQ(Create("Basic6"), (Palette{0xFFFFFA, 0xF48FB1, 0xCE93D8, 0xFFCC80, 0xA5D6A7, 0x80DEEA, 0xE91E63,
                                         0x9C27B0, 0xFF9800, 0x4CAF50, 0x00BCD4}));
    EXPECT_EQ(
        Create("Basic27"),
        (Palette{0xFF0000, 0xE91E63, 0xF06292, 0xF8BBD0, 0x3949AB, 0xBA68C8, 0x9C27B0, 0x673AB7, 0x1976D2,
                 0x29B6F6, 0xB2EBF2, 0x2E7D32, 0x43A047, 0x8BC34A, 0xCDDC39, 0xFF5722, 0x4E342E, 0xFDD835,
                 0xFFF176, 0xFFE0B2, 0xFFA726, 0x795548, 0xA1887F, 0x333333, 0x888888, 0xCCCCCC, 0xFFFFFA}));
}

TEST(Palettes, TheOthersHaveTheirSizesAndEnds) {
    struct Case {
        const char* name;
        std::size_t size;
        Platform::Rgb second;
        Platform::Rgb last;
    };
    const std::vector<Case> cases{
        {"GRAY8", 9, 0x1F1F1F, 0xFFFFFF},       {"GRAY16", 17, 0x0F0F0F, 0xFFFFFF},
        {"GRAY64", 64, 0x030303, 0xFBFBFB},     {"GRAY128", 128, 0x020202, 0xFEFEFE},
        {"GRAY256", 256, 0x010101, 0xFFFFFF},   {"R8G8B4", 256, 0x000055, 0xFFFFFF},
        {"material_5", 98, 0xE57373, 0xFFFFFA}, {"material_10", 190, 0xFFCDD2, 0x212121},
        {"material_A", 80, 0xFF5252, 0xFFFFFA}, {"Basic20", 20, 0xE91E63, 0x333333}};
    for (const Case& c : cases) {
        const Palette colors = Create(c.name);
        ASSERT_EQ(colors.size(), c.size) << c.name;
        EXPECT_EQ(colors[1], c.second) << c.name;
        EXPECT_EQ(colors.back(), c.last) << c.name;
    }
    EXPECT_EQ(Create("basic6"), Palette());
}
