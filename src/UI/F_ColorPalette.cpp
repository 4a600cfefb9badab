/*
 * Builds the named colour lists once and hands out copies. `allPalettes` puts hand-picked lists
 * beside those computed by `greys`, `r8g8b4` and `material`, and `Create` keeps the finished map
 * and looks names up in it. A colour's position in its list matters, because swatches and stored
 * data refer to it by index.
 */
#include "UI/F_ColorPalette.h"

#include "UTLX/Helpers.h"

#include <map>

namespace UI::F_ColorPalette {

using namespace CONST;
using namespace CONST::COLOR;
using Palette = std::vector<Platform::Rgb>;

namespace {

/// Levels `step` apart, moved by `offset` but never below black.
Palette greys(int count, int step, int offset) {
    Palette colors;
    for (int i = 0; i < count; ++i) {
        // With step 32 and offset -1 the levels are 0, 31, 63 and so on up to 255: the first would
        // be -1 and is raised to 0, and the ninth is 32 * 8 - 1.
        const int level = std::max(0, step * i + offset);
        colors.push_back(UTLX::hex2rgb(level, level, level));
    }
    return colors;
}

// Reads the index as three bits of red, three of green and two of blue, each stretched to 0 to
// 255. Index 78 has the parts 2, 3 and 2, which give 72, 109 and 170.
Palette r8g8b4() {
    Palette colors;
    for (int i = 0; i < 256; ++i)
        colors.push_back(UTLX::hex2rgb((i >> 5) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3));
    return colors;
}

/// Every `step`th colour of each hue, then `tail`.
template <class Hues>
Palette material(const Hues& hues, std::size_t step, const Palette& tail) {
    // Starting at `step - 1`, a step of 2 takes the entries 1, 3, 5 and so on of a hue, and a step
    // of 1 takes them all.
    Palette colors;
    for (const auto& hue : hues) {
        for (std::size_t i = step - 1; i < hue.size(); i += step)
            colors.push_back(hue[i]);
    }
    colors.insert(colors.end(), tail.begin(), tail.end());
    return colors;
}

std::map<QString, Palette> allPalettes() {
    // Sixteen entries, enough for two rows of the eight columns in which the colour picker lays
    // out Material_A.
    const Palette mutedHues{brown100,    brown200,    brown400, brown700, blueGrey100, blueGrey200,
                            blueGrey400, blueGrey700, grey300,  grey400,  grey500,     grey600,
                            grey700,     grey800,     grey900,  OFFWHITE};
    // Eleven colours in spite of the name, so the indexes run from 0 to 10.
    const Palette basic6{OFFWHITE, pink200,   purple200, orange200, green200, cyan200,
                         pink500,  purple500, orange500, green500,  cyan500};
    const Palette basic20{red500,        pink500,      purple500,   deepPurple500, indigo500,
                          blue500,       lightBlue500, cyan500,     teal500,       green500,
                          lightGreen500, lime500,      yellow500,   amber500,      orange500,
                          deepOrange600, brown800,     blueGrey500, grey500,       DARKGREY};
    const Palette basic27{RED,       pink500,       pink300,   pink100,       indigo600, purple300,
                          purple500, deepPurple500, blue700,   lightBlue400,  cyan100,   green800,
                          green600,  lightGreen500, lime500,   deepOrange500, brown800,  yellow600,
                          yellow300, orange100,     orange400, brown500,      brown300,  DARKGREY,
                          GREY,      LIGHTGREY,     OFFWHITE};
    return {
        {PALETTE::GRAY8, greys(9, 32, -1)},
        {PALETTE::GRAY16, greys(17, 16, -1)},
        {PALETTE::GRAY64, greys(64, 4, -1)},
        {PALETTE::GRAY128, greys(128, 2, 0)},
        {PALETTE::GRAY256, greys(256, 1, 0)},
        {PALETTE::R8G8B4, r8g8b4()},
        {PALETTE::Material_5, material(Shades, 2, {BLACK, WHITE, OFFWHITE})},
        {PALETTE::Material_10, material(Shades, 1, {})},
        {PALETTE::Material_A, material(Accents, 1, mutedHues)},
        {PALETTE::BASIC6, basic6},
        {PALETTE::BASIC20, basic20},
        {PALETTE::BASIC27, basic27},
    };
}

} // namespace

Palette Create(const QString& kind) {
    // Built at the first call; should several threads arrive together, C++ lets one build it while
    // the others wait.
    static const auto palettes = allPalettes();
    const auto found = palettes.find(kind);
    return found == palettes.end() ? Palette() : found->second;
}

} // namespace UI::F_ColorPalette
