/*
 * Names the Material colours one by one, then gathers the same constants into two tables for
 * access by index. In Shades the row is the hue and the column the shade: column 0 is shade 50 and
 * column n is shade n × 100, so row 0, column 5 is red500. Accents has the same hue order, with
 * columns for A100, A200, A400 and A700. It has 16 rows against 19, so a row number from Shades
 * must be checked before it is used there. Changing a constant changes its table entry too.
 */
#pragma once

#include "Platform/Display/Color.h"

#include <array>

/// The published Material Design palette.
namespace CONST::COLOR {

// Values are 0xRRGGBB: red500 has F4 of red, 43 of green and 36 of blue. Shade 50 is the lightest
// and 900 the darkest. The accents have their own numbering, with no A300, A500 or A600.
inline constexpr Platform::Rgb red50 = 0xFFEBEE, red100 = 0xFFCDD2, red200 = 0xEF9A9A, red300 = 0xE57373,
                               red400 = 0xEF5350, red500 = 0xF44336, red600 = 0xE53935, red700 = 0xD32F2F,
                               red800 = 0xC62828, red900 = 0xB71C1C, redA100 = 0xFF8A80, redA200 = 0xFF5252,
                               redA400 = 0xFF1744, redA700 = 0xD50000;
// pink50 and pink100 have the values of InkPad_Menu_Bg2 and InkPad_Menu_Bg1 in Colors.h. Those are
// literals of their own, so a change here does not reach them.
inline constexpr Platform::Rgb pink50 = 0xFCE4EC, pink100 = 0xF8BBD0, pink200 = 0xF48FB1, pink300 = 0xF06292,
                               pink400 = 0xEC407A, pink500 = 0xE91E63, pink600 = 0xD81B60, pink700 = 0xC2185B,
                               pink800 = 0xAD1457, pink900 = 0x880E4F, pinkA100 = 0xFF80AB,
                               pinkA200 = 0xFF4081, pinkA400 = 0xF50057, pinkA700 = 0xC51162;
// Row 2 of both tables. purpleA700 is in column 3 of Accents, while purple700 is in column 7 of
// Shades.
inline constexpr Platform::Rgb purple50 = 0xF3E5F5, purple100 = 0xE1BEE7, purple200 = 0xCE93D8,
                               purple300 = 0xBA68C8, purple400 = 0xAB47BC, purple500 = 0x9C27B0,
                               purple600 = 0x8E24AA, purple700 = 0x7B1FA2, purple800 = 0x6A1B9A,
                               purple900 = 0x4A148C, purpleA100 = 0xEA80FC, purpleA200 = 0xE040FB,
                               purpleA400 = 0xD500F9, purpleA700 = 0xAA00FF;
// A hue of its own in row 3, not a continuation of purple's dark end: deepPurple500 has less red
// than purple500, 67 against 9C, and slightly more blue, B7 against B0.
inline constexpr Platform::Rgb deepPurple50 = 0xEDE7F6, deepPurple100 = 0xD1C4E9, deepPurple200 = 0xB39DDB,
                               deepPurple300 = 0x9575CD, deepPurple400 = 0x7E57C2, deepPurple500 = 0x673AB7,
                               deepPurple600 = 0x5E35B1, deepPurple700 = 0x512DA8, deepPurple800 = 0x4527A0,
                               deepPurple900 = 0x311B92, deepPurpleA100 = 0xB388FF, deepPurpleA200 = 0x7C4DFF,
                               deepPurpleA400 = 0x651FFF, deepPurpleA700 = 0x6200EA;
// indigo500, in row 4 and column 5 of Shades, has the same value as s_color_2 in Colors.h.
inline constexpr Platform::Rgb indigo50 = 0xE8EAF6, indigo100 = 0xC5CAE9, indigo200 = 0x9FA8DA,
                               indigo300 = 0x7986CB, indigo400 = 0x5C6BC0, indigo500 = 0x3F51B5,
                               indigo600 = 0x3949AB, indigo700 = 0x303F9F, indigo800 = 0x283593,
                               indigo900 = 0x1A237E, indigoA100 = 0x8C9EFF, indigoA200 = 0x536DFE,
                               indigoA400 = 0x3D5AFE, indigoA700 = 0x304FFE;
// blue500 is 2196F3, far from the pure 0000FF of COLOR::BLUE. Both live in the same namespace once
// Colors.h is included, and only case and shade number tell them apart.
inline constexpr Platform::Rgb blue50 = 0xE3F2FD, blue100 = 0xBBDEFB, blue200 = 0x90CAF9, blue300 = 0x64B5F6,
                               blue400 = 0x42A5F5, blue500 = 0x2196F3, blue600 = 0x1E88E5, blue700 = 0x1976D2,
                               blue800 = 0x1565C0, blue900 = 0x0D47A1, blueA100 = 0x82B1FF,
                               blueA200 = 0x448AFF, blueA400 = 0x2979FF, blueA700 = 0x2962FF;
// Separate from the light shades of blue: lightBlue100 is B3E5FC, blue100 is BBDEFB. Its row is 6,
// right after blue.
inline constexpr Platform::Rgb lightBlue50 = 0xE1F5FE, lightBlue100 = 0xB3E5FC, lightBlue200 = 0x81D4FA,
                               lightBlue300 = 0x4FC3F7, lightBlue400 = 0x29B6F6, lightBlue500 = 0x03A9F4,
                               lightBlue600 = 0x039BE5, lightBlue700 = 0x0288D1, lightBlue800 = 0x0277BD,
                               lightBlue900 = 0x01579B, lightBlueA100 = 0x80D8FF, lightBlueA200 = 0x40C4FF,
                               lightBlueA400 = 0x00B0FF, lightBlueA700 = 0x0091EA;
// cyanA200 is 18FFFF, close to COLOR::CYAN with 00FFFF but not equal, so one cannot stand in for
// the other when colours are compared exactly.
inline constexpr Platform::Rgb cyan50 = 0xE0F7FA, cyan100 = 0xB2EBF2, cyan200 = 0x80DEEA, cyan300 = 0x4DD0E1,
                               cyan400 = 0x26C6DA, cyan500 = 0x00BCD4, cyan600 = 0x00ACC1, cyan700 = 0x0097A7,
                               cyan800 = 0x00838F, cyan900 = 0x006064, cyanA100 = 0x84FFFF,
                               cyanA200 = 0x18FFFF, cyanA400 = 0x00E5FF, cyanA700 = 0x00B8D4;
// From teal500 on the shades have no red at all. The leading zeros are there to show six digits;
// as a number teal500 is just 0x9688, so text made from it needs padding.
inline constexpr Platform::Rgb teal50 = 0xE0F2F1, teal100 = 0xB2DFDB, teal200 = 0x80CBC4, teal300 = 0x4DB6AC,
                               teal400 = 0x26A69A, teal500 = 0x009688, teal600 = 0x00897B, teal700 = 0x00796B,
                               teal800 = 0x00695C, teal900 = 0x004D40, tealA100 = 0xA7FFEB,
                               tealA200 = 0x64FFDA, tealA400 = 0x1DE9B6, tealA700 = 0x00BFA5;
// Accent columns go by position, not by number: greenA400 is in column 2 of row 9, and greenA700
// in column 3.
inline constexpr Platform::Rgb green50 = 0xE8F5E9, green100 = 0xC8E6C9, green200 = 0xA5D6A7,
                               green300 = 0x81C784, green400 = 0x66BB6A, green500 = 0x4CAF50,
                               green600 = 0x43A047, green700 = 0x388E3C, green800 = 0x2E7D32,
                               green900 = 0x1B5E20, greenA100 = 0xB9F6CA, greenA200 = 0x69F0AE,
                               greenA400 = 0x00E676, greenA700 = 0x00C853;
// Row 10, between green and lime. Its table row is wrapped over two source lines but still has ten
// entries, with lightGreen900 in column 9.
inline constexpr Platform::Rgb lightGreen50 = 0xF1F8E9, lightGreen100 = 0xDCEDC8, lightGreen200 = 0xC5E1A5,
                               lightGreen300 = 0xAED581, lightGreen400 = 0x9CCC65, lightGreen500 = 0x8BC34A,
                               lightGreen600 = 0x7CB342, lightGreen700 = 0x689F38, lightGreen800 = 0x558B2F,
                               lightGreen900 = 0x33691E, lightGreenA100 = 0xCCFF90, lightGreenA200 = 0xB2FF59,
                               lightGreenA400 = 0x76FF03, lightGreenA700 = 0x64DD17;
// The A in a name carries meaning: limeA400 is C6FF00 and lime400 is D4E157. Leaving it out still
// compiles and gives the other colour.
inline constexpr Platform::Rgb lime50 = 0xF9FBE7, lime100 = 0xF0F4C3, lime200 = 0xE6EE9C, lime300 = 0xDCE775,
                               lime400 = 0xD4E157, lime500 = 0xCDDC39, lime600 = 0xC0CA33, lime700 = 0xAFB42B,
                               lime800 = 0x9E9D24, lime900 = 0x827717, limeA100 = 0xF4FF81,
                               limeA200 = 0xEEFF41, limeA400 = 0xC6FF00, limeA700 = 0xAEEA00;
// yellow100 has the value of InkPad_PaperColor. The pure FFFF00 is yellowA200, whereas
// COLOR::YELLOW is the paler FFFFAA.
inline constexpr Platform::Rgb yellow50 = 0xFFFDE7, yellow100 = 0xFFF9C4, yellow200 = 0xFFF59D,
                               yellow300 = 0xFFF176, yellow400 = 0xFFEE58, yellow500 = 0xFFEB3B,
                               yellow600 = 0xFDD835, yellow700 = 0xFBC02D, yellow800 = 0xF9A825,
                               yellow900 = 0xF57F17, yellowA100 = 0xFFFF8D, yellowA200 = 0xFFFF00,
                               yellowA400 = 0xFFEA00, yellowA700 = 0xFFD600;
// Red stays at FF in all fourteen values; the shades darken through the other channels, with green
// falling from F8 in amber50 to 6F in amber900.
inline constexpr Platform::Rgb amber50 = 0xFFF8E1, amber100 = 0xFFECB3, amber200 = 0xFFE082,
                               amber300 = 0xFFD54F, amber400 = 0xFFCA28, amber500 = 0xFFC107,
                               amber600 = 0xFFB300, amber700 = 0xFFA000, amber800 = 0xFF8F00,
                               amber900 = 0xFF6F00, amberA100 = 0xFFE57F, amberA200 = 0xFFD740,
                               amberA400 = 0xFFC400, amberA700 = 0xFFAB00;
// orange500 is FF9800 and COLOR::ORANGE is FF9933: the two differ in green by one and in blue by
// 33 hexadecimal.
inline constexpr Platform::Rgb orange50 = 0xFFF3E0, orange100 = 0xFFE0B2, orange200 = 0xFFCC80,
                               orange300 = 0xFFB74D, orange400 = 0xFFA726, orange500 = 0xFF9800,
                               orange600 = 0xFB8C00, orange700 = 0xF57C00, orange800 = 0xEF6C00,
                               orange900 = 0xE65100, orangeA100 = 0xFFD180, orangeA200 = 0xFFAB40,
                               orangeA400 = 0xFF9100, orangeA700 = 0xFF6D00;
// The last hue with accents, in row 15 of both tables. deepOrange600 has the value of s_color_1 in
// Colors.h.
inline constexpr Platform::Rgb deepOrange50 = 0xFBE9E7, deepOrange100 = 0xFFCCBC, deepOrange200 = 0xFFAB91,
                               deepOrange300 = 0xFF8A65, deepOrange400 = 0xFF7043, deepOrange500 = 0xFF5722,
                               deepOrange600 = 0xF4511E, deepOrange700 = 0xE64A19, deepOrange800 = 0xD84315,
                               deepOrange900 = 0xBF360C, deepOrangeA100 = 0xFF9E80, deepOrangeA200 = 0xFF6E40,
                               deepOrangeA400 = 0xFF3D00, deepOrangeA700 = 0xDD2C00;
// The first hue without accents: its row, 16, is already one past the end of Accents. brown200 and
// brown500 have the values of the two InkPad grid colours, and brown800 that of s_color_3.
inline constexpr Platform::Rgb brown50 = 0xEFEBE9, brown100 = 0xD7CCC8, brown200 = 0xBCAAA4,
                               brown300 = 0xA1887F, brown400 = 0x8D6E63, brown500 = 0x795548,
                               brown600 = 0x6D4C41, brown700 = 0x5D4037, brown800 = 0x4E342E,
                               brown900 = 0x3E2723;
// Comes before grey in the table, in row 17. Blue is the strongest channel in each shade, as in
// blueGrey500 with 60, 7D and 8B.
inline constexpr Platform::Rgb blueGrey50 = 0xECEFF1, blueGrey100 = 0xCFD8DC, blueGrey200 = 0xB0BEC5,
                               blueGrey300 = 0x90A4AE, blueGrey400 = 0x78909C, blueGrey500 = 0x607D8B,
                               blueGrey600 = 0x546E7A, blueGrey700 = 0x455A64, blueGrey800 = 0x37474F,
                               blueGrey900 = 0x263238;
// The last row, 18. The three channels are equal in each shade. COLOR::GREY, 888888, is none of
// these: it lies between grey500 with 9E and grey600 with 75.
inline constexpr Platform::Rgb grey50 = 0xFAFAFA, grey100 = 0xF5F5F5, grey200 = 0xEEEEEE, grey300 = 0xE0E0E0,
                               grey400 = 0xBDBDBD, grey500 = 0x9E9E9E, grey600 = 0x757575, grey700 = 0x616161,
                               grey800 = 0x424242, grey900 = 0x212121;
// These two have no shades and are in neither table, so code that walks the tables does not meet
// them. Their values equal COLOR::BLACK and COLOR::WHITE, from which the names differ only by
// case.
inline constexpr Platform::Rgb black = 0x000000, white = 0xFFFFFF;

/// The hues in palette order, each from shade 50 to 900.
inline constexpr std::array<std::array<Platform::Rgb, 10>, 19> Shades{{
    {red50, red100, red200, red300, red400, red500, red600, red700, red800, red900},
    {pink50, pink100, pink200, pink300, pink400, pink500, pink600, pink700, pink800, pink900},
    {purple50, purple100, purple200, purple300, purple400, purple500, purple600, purple700, purple800,
     purple900},
    {deepPurple50, deepPurple100, deepPurple200, deepPurple300, deepPurple400, deepPurple500, deepPurple600,
     deepPurple700, deepPurple800, deepPurple900},
    {indigo50, indigo100, indigo200, indigo300, indigo400, indigo500, indigo600, indigo700, indigo800,
     indigo900},
    {blue50, blue100, blue200, blue300, blue400, blue500, blue600, blue700, blue800, blue900},
    {lightBlue50, lightBlue100, lightBlue200, lightBlue300, lightBlue400, lightBlue500, lightBlue600,
     lightBlue700, lightBlue800, lightBlue900},
    {cyan50, cyan100, cyan200, cyan300, cyan400, cyan500, cyan600, cyan700, cyan800, cyan900},
    {teal50, teal100, teal200, teal300, teal400, teal500, teal600, teal700, teal800, teal900},
    {green50, green100, green200, green300, green400, green500, green600, green700, green800, green900},
    {lightGreen50, lightGreen100, lightGreen200, lightGreen300, lightGreen400, lightGreen500, lightGreen600,
     lightGreen700, lightGreen800, lightGreen900},
    {lime50, lime100, lime200, lime300, lime400, lime500, lime600, lime700, lime800, lime900},
    {yellow50, yellow100, yellow200, yellow300, yellow400, yellow500, yellow600, yellow700, yellow800,
     yellow900},
    {amber50, amber100, amber200, amber300, amber400, amber500, amber600, amber700, amber800, amber900},
    {orange50, orange100, orange200, orange300, orange400, orange500, orange600, orange700, orange800,
     orange900},
    {deepOrange50, deepOrange100, deepOrange200, deepOrange300, deepOrange400, deepOrange500, deepOrange600,
     deepOrange700, deepOrange800, deepOrange900},
    {brown50, brown100, brown200, brown300, brown400, brown500, brown600, brown700, brown800, brown900},
    {blueGrey50, blueGrey100, blueGrey200, blueGrey300, blueGrey400, blueGrey500, blueGrey600, blueGrey700,
     blueGrey800, blueGrey900},
    {grey50, grey100, grey200, grey300, grey400, grey500, grey600, grey700, grey800, grey900},
}};

/// The same order; the last three hues have no accents.
inline constexpr std::array<std::array<Platform::Rgb, 4>, 16> Accents{{
    {redA100, redA200, redA400, redA700},
    {pinkA100, pinkA200, pinkA400, pinkA700},
    {purpleA100, purpleA200, purpleA400, purpleA700},
    {deepPurpleA100, deepPurpleA200, deepPurpleA400, deepPurpleA700},
    {indigoA100, indigoA200, indigoA400, indigoA700},
    {blueA100, blueA200, blueA400, blueA700},
    {lightBlueA100, lightBlueA200, lightBlueA400, lightBlueA700},
    {cyanA100, cyanA200, cyanA400, cyanA700},
    {tealA100, tealA200, tealA400, tealA700},
    {greenA100, greenA200, greenA400, greenA700},
    {lightGreenA100, lightGreenA200, lightGreenA400, lightGreenA700},
    {limeA100, limeA200, limeA400, limeA700},
    {yellowA100, yellowA200, yellowA400, yellowA700},
    {amberA100, amberA200, amberA400, amberA700},
    {orangeA100, orangeA200, orangeA400, orangeA700},
    {deepOrangeA100, deepOrangeA200, deepOrangeA400, deepOrangeA700},
}};

} // namespace CONST::COLOR
