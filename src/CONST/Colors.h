/*
 * Gives names to the colours and palette keys of the interface. Colours come in two forms: Rgb is
 * written as 0xRRGGBB, and Argb has the alpha in front as 0xAARRGGBB, with FF for opaque. Several
 * names share a value but are separate literals, so changing one leaves the others as they are.
 * GetLabelColors is the one function, and it fixes which label number has which colour.
 */
#pragma once

#include "CONST/MaterialColors.h"

#include <QString>

#include <vector>

namespace CONST {

/// Plain and interface colours.
namespace COLOR {
inline constexpr Platform::Rgb WHITE = 0xFFFFFF;
inline constexpr Platform::Rgb RED = 0xFF0000;
inline constexpr Platform::Rgb BLUE = 0x0000FF;
inline constexpr Platform::Rgb GREEN = 0x00FF00;
inline constexpr Platform::Rgb CYAN = 0x00FFFF;
inline constexpr Platform::Rgb OFFWHITE = 0xFFFFFA;
// A pale yellow; full yellow would be 0xFFFF00.
inline constexpr Platform::Rgb YELLOW = 0xFFFFAA;
inline constexpr Platform::Rgb ORANGE = 0xFF9933;
inline constexpr Platform::Rgb BLACK = 0x000000;
inline constexpr Platform::Rgb DARKGREY = 0x333333;
inline constexpr Platform::Rgb GREY = 0x888888;
inline constexpr Platform::Rgb LIGHTGREY = 0xCCCCCC;
// The value is white with an alpha of FF. The two Rgb constants after it are white and black and
// have no alpha byte, so none of the three makes anything see-through by itself.
inline constexpr Platform::Argb TRANSPARENT0 = 0xFFFFFFFF;
inline constexpr Platform::Rgb TRANSPARENT = 0xFFFFFF;
inline constexpr Platform::Rgb TRANSPARENT2 = 0x000000;
// The same grey as LIGHTGREY and LIST_SELECTED.
inline constexpr Platform::Rgb BACKGROUND = 0xCCCCCC;
inline constexpr Platform::Rgb BUTTON_FACE = 0xFFFFFF;
inline constexpr Platform::Rgb BUTTON_DOWN = 0xEEEEEE;
inline constexpr Platform::Rgb PANEL = 0xF3F3F3;
// List rows darken step by step: FF by default, F3 for alternate rows, DD for rollover and CC for
// selected.
inline constexpr Platform::Rgb LIST_DEFAULT = 0xFFFFFF;
inline constexpr Platform::Rgb LIST_ALTERNATE = 0xF3F3F3;
inline constexpr Platform::Rgb LIST_SELECTED = 0xCCCCCC;
inline constexpr Platform::Rgb LIST_ROLLOVER = 0xDDDDDD;
inline constexpr Platform::Rgb DROPSHADOW = 0x000000;
} // namespace COLOR

/// The app's own colours.
namespace _colors {
// The leading FF matters in an Argb: 0xF3F1E9 alone would have an alpha of 0.
inline constexpr Platform::Argb memo_beige = 0xFFF3F1E9;
inline constexpr Platform::Argb memo_pink = 0xFFF5AEBF;
inline constexpr Platform::Argb memo_dark_blue = 0xFF224D78;
inline constexpr Platform::Argb memo_dark_grey = 0xFF3A3A39;
inline constexpr Platform::Argb memo_light_grey = 0xFF70706D;
inline constexpr Platform::Argb ColorStampsBg = 0xFFFCF9EB;
// Six digits and no alpha, unlike most of its neighbours; the same value as yellow100 in the
// Material palette.
inline constexpr Platform::Rgb InkPad_PaperColor = 0xFFF9C4;
inline constexpr Platform::Argb InkPadBg = 0xFFFF80C0;
inline constexpr Platform::Rgb InkPadBg2 = 0xFCE4EC;
// Both header colours are equal, and equal to logo_brown.
inline constexpr Platform::Argb HeaderBg1 = 0xFF928559;
inline constexpr Platform::Argb HeaderBg2 = 0xFF928559;
// These two are the palette's pink100 and pink50.
inline constexpr Platform::Rgb InkPad_Menu_Bg1 = 0xF8BBD0;
inline constexpr Platform::Rgb InkPad_Menu_Bg2 = 0xFCE4EC;
// The three match deepOrange600, indigo500 and brown800, but are not linked to them.
inline constexpr Platform::Rgb s_color_1 = 0xF4511E;
inline constexpr Platform::Rgb s_color_2 = 0x3F51B5;
inline constexpr Platform::Rgb s_color_3 = 0x4E342E;
// The values of brown200 and brown500.
inline constexpr Platform::Rgb InkPad_grid_color1 = 0xBCAAA4;
inline constexpr Platform::Rgb InkPad_grid_color2 = 0x795548;
inline constexpr Platform::Argb logo_pink = 0xFFFF80C0;
inline constexpr Platform::Argb logo_brown = 0xFF928559;
// The same cream as ColorStampsBg; change both if the two backgrounds are to stay alike.
inline constexpr Platform::Argb main_bg = 0xFFFCF9EB;
inline constexpr Platform::Argb label_red = 0xFFFF1818;
inline constexpr Platform::Argb label_green = 0xFF328432;
inline constexpr Platform::Argb label_cyan = 0xFF32D6FF;
inline constexpr Platform::Argb label_yellow = 0xFFFFFF42;
inline constexpr Platform::Argb label_blue = 0xFF2C2CFF;
inline constexpr Platform::Argb label_pink = 0xFFFF30FF;
// The "on" and "off" sets have the same three hues, with "off" the paler one: blue goes from
// 007BB6 to B3DBFF.
inline constexpr Platform::Argb date_black_on = 0xFF454646;
inline constexpr Platform::Argb date_red_on = 0xFFE74E40;
inline constexpr Platform::Argb date_blue_on = 0xFF007BB6;
inline constexpr Platform::Argb date_black_off = 0xFFBDCCD4;
inline constexpr Platform::Argb date_red_off = 0xFFFF99FF;
inline constexpr Platform::Argb date_blue_off = 0xFFB3DBFF;
// In the numbered pairs, 1 is the darker colour and 2 the lighter. Blue has a single value and no
// pair.
inline constexpr Platform::Argb dateBg_on_red_1 = 0xFFF08889;
inline constexpr Platform::Argb dateBg_on_red_2 = 0xFFF5AFB0;
inline constexpr Platform::Argb dateBg_off_red_1 = 0xFFF9C6C6;
inline constexpr Platform::Argb dateBg_off_red_2 = 0xFFFBDCDC;
inline constexpr Platform::Argb dateBg_off_blue = 0xFFEFF2FE;
inline constexpr Platform::Argb dateBg_on_brown_1 = 0xFFB6AC89;
inline constexpr Platform::Argb dateBg_on_brown_2 = 0xFFDAD5C4;
inline constexpr Platform::Argb dateBg_off_brown_1 = 0xFFDAD3C2;
inline constexpr Platform::Argb dateBg_off_brown_2 = 0xFFECE8E0;
inline constexpr Platform::Argb cream_yellow_white = 0xFFFEFEF4;
inline constexpr Platform::Argb cream_yellow_white2 = 0xFFF0E4D4;
// The same value as light_brown_3.
inline constexpr Platform::Argb cream_yellow_dark_1 = 0xFFA19684;
inline constexpr Platform::Argb cream_yellow_dark_2 = 0xFFFADEAC;
inline constexpr Platform::Argb light_brown_1 = 0xFFC3A485;
inline constexpr Platform::Argb light_brown_2 = 0xFFBAA47F;
inline constexpr Platform::Argb light_brown_3 = 0xFFA19684;
inline constexpr Platform::Argb light_grey = 0xFF8D8D8D;
inline constexpr Platform::Argb light_red_wine = 0xFFBC8E7E;
inline constexpr Platform::Argb ultra_light_blue = 0xFFB8D9DA;
inline constexpr Platform::Argb ultra_light_green = 0xFFB9DAA1;
inline constexpr Platform::Argb ultra_light_red = 0xFFD6AB9F;
inline constexpr Platform::Argb dot_light_blue_bg = 0xFFC8DCE3;
inline constexpr Platform::Argb dot_light_blue_circle = 0xFFE2F0F1;
inline constexpr Platform::Argb logo_yellow = 0xFFFAA526;
inline constexpr Platform::Argb logo_red = 0xFFFF0000;
inline constexpr Platform::Argb logo_blue = 0xFF92CCFA;
inline constexpr Platform::Argb logo_green = 0xFF5ECD7E;
inline constexpr Platform::Argb logo_bellwick_cream = 0xFFFBFFC4;
inline constexpr Platform::Argb logo_bellwick_purple = 0xFFB260E8;

/// The colours of labels 0 to 5.
inline std::vector<Platform::Argb> GetLabelColors() {
    // The position is the label number, and it differs from the order of declaration above: label
    // 1 is cyan and label 3 green. Reordering gives existing numbers other colours. The six
    // entries go with NumOfLabels in Const.h, so an index from 0 to 5 is valid; each call builds a
    // new vector.
    return {label_red, label_cyan, label_blue, label_green, label_yellow, label_pink};
}
} // namespace _colors

/// What `UI::F_ColorPalette` can build.
namespace PALETTE {
// The text is what gets compared, and its case can differ from the constant's name: Material_5 is
// "material_5" and BASIC6 is "Basic6".
inline constexpr QLatin1String Material_5{"material_5"};
inline constexpr QLatin1String Material_10{"material_10"};
inline constexpr QLatin1String Material_A{"material_A"};
inline constexpr QLatin1String R8G8B4{"R8G8B4"};
inline constexpr QLatin1String GRAY256{"GRAY256"};
inline constexpr QLatin1String GRAY128{"GRAY128"};
inline constexpr QLatin1String GRAY64{"GRAY64"};
inline constexpr QLatin1String GRAY16{"GRAY16"};
inline constexpr QLatin1String GRAY8{"GRAY8"};
inline constexpr QLatin1String BASIC6{"Basic6"};
inline constexpr QLatin1String BASIC20{"Basic20"};
inline constexpr QLatin1String BASIC27{"Basic27"};
} // namespace PALETTE

} // namespace CONST
