/*
 * Names icons, cell states and pattern tiles as compile-time constants. Icons and tiles are
 * identified by text, so a typing error in a constant's name fails to compile, whereas one in a
 * bare string would only fail to match. States are plain numbers.
 */
#pragma once

#include <QString>

namespace CONST {

/// The icons that bars can show, and the keys of the resource loader.
namespace RES {
// The name is in capitals but the key is "info"; comparisons of QLatin1String are case-sensitive
// by default.
inline constexpr QLatin1String INFO{"info"};
inline constexpr QLatin1String back_arrow{"back_arrow"};
inline constexpr QLatin1String undo_1{"undo_1"};
inline constexpr QLatin1String undo_2{"undo_2"};
inline constexpr QLatin1String redo_1{"redo_1"};
inline constexpr QLatin1String redo_2{"redo_2"};
inline constexpr QLatin1String pencil{"pencil"};
inline constexpr QLatin1String delete_label{"delete_label"};
inline constexpr QLatin1String calendar12{"calendar12"};
inline constexpr QLatin1String graph{"graph"};
inline constexpr QLatin1String dotMenu{"dotMenu"};
inline constexpr QLatin1String trash{"trash"};
inline constexpr QLatin1String select_arrow{"select_arrow"};
inline constexpr QLatin1String color_1{"color_1"};
inline constexpr QLatin1String color_2{"color_2"};
inline constexpr QLatin1String color_3{"color_3"};
inline constexpr QLatin1String mag_plus{"mag_plus"};
inline constexpr QLatin1String mag_minus{"mag_minus"};
// The arrows and the triangles further down are separate sets of keys, with the same four
// directions.
inline constexpr QLatin1String arrow_right{"arrow_right"};
inline constexpr QLatin1String arrow_left{"arrow_left"};
inline constexpr QLatin1String arrow_up{"arrow_up"};
inline constexpr QLatin1String arrow_down{"arrow_down"};
inline constexpr QLatin1String memo{"memo"};
inline constexpr QLatin1String ink_draw{"ink_draw"};
inline constexpr QLatin1String text_label{"text_label"};
inline constexpr QLatin1String emoji_label{"emoji_label"};
inline constexpr QLatin1String move_cursor{"move_cursor"};
inline constexpr QLatin1String dotMenuColor{"dotMenuColor"};
inline constexpr QLatin1String labelName{"labelName"};
inline constexpr QLatin1String select_region{"select_region"};
inline constexpr QLatin1String triangle_right{"triangle_right"};
inline constexpr QLatin1String triangle_left{"triangle_left"};
inline constexpr QLatin1String triangle_up{"triangle_up"};
inline constexpr QLatin1String triangle_down{"triangle_down"};
// The underscore keeps the name clear of the NULL macro. It is an ordinary key with the text
// "null", not an empty string.
inline constexpr QLatin1String NULL_{"null"};

inline constexpr QLatin1String label_png{"label_png"};
inline constexpr QLatin1String ink_png{"ink_png"};
inline constexpr QLatin1String ink_dat{"ink_dat"};
} // namespace RES

/// The looks of a bar's cell.
namespace STATE {
// States are single values, not flags to be combined: ACTIVE | FOCUSED would give 3, which is
// INABLED. Compare them with ==.
inline constexpr unsigned NORMAL = 0;
/// Pressed.
inline constexpr unsigned ACTIVE = 1;
/// Under the pointer: shown, but never stored.
inline constexpr unsigned FOCUSED = 2;
/// Inactive.
inline constexpr unsigned INABLED = 3;
/// Looks pressed, whatever the pointer does.
inline constexpr unsigned TOGGLE_ON = 4;
// Distinct from NORMAL, so a test for NORMAL does not cover a toggle that is off.
inline constexpr unsigned TOGGLE_OFF = 5;
} // namespace STATE

/// The kinds of pattern tile.
namespace TILE {
// Grid and GridFine, like Dot01 and Dot01_2, are whole keys of their own; matching by prefix would
// confuse them.
inline constexpr QLatin1String Grid{"Grid"};
inline constexpr QLatin1String GridFine{"GridFine"};
inline constexpr QLatin1String Dot01{"Dot01"};
inline constexpr QLatin1String Dot01_2{"Dot01_2"};
inline constexpr QLatin1String Dot02{"Dot02"};
inline constexpr QLatin1String Dot03{"Dot03"};
inline constexpr QLatin1String Line01{"Line01"};
} // namespace TILE

} // namespace CONST
