/*
 * Holds the fixed names by which scenes, layouts, directions, line kinds, edit commands, resources
 * and keys are identified, and the numbers of the key tracker. The namespaces separate the
 * constants only in the source: at run time equal texts are equal, whichever namespace they came
 * from.
 */
#pragma once

#include <QString>

namespace CONST {

namespace SCENE {
inline constexpr QLatin1String MAIN{"Main"};
inline constexpr QLatin1String INK{"Ink"};
inline constexpr QLatin1String DELETE{"Delete"};
inline constexpr QLatin1String YEAR{"Year"};
inline constexpr QLatin1String EMOJI{"Emoji"};
// The second capital is part of the text, so "Locale" does not match it.
inline constexpr QLatin1String LOCALE{"LOcale"};
inline constexpr QLatin1String STAT{"Stat"};
inline constexpr QLatin1String RATEME{"RateMe"};
inline constexpr QLatin1String LABEL_NAME{"LabelName"};
inline constexpr QLatin1String TEXT{"Text"};
inline constexpr QLatin1String MEMO{"Memo"};
} // namespace SCENE

/// Alignments and orientations.
namespace LAYOUT {
inline constexpr QLatin1String CENTER{"center"};
inline constexpr QLatin1String LEFT{"left"};
inline constexpr QLatin1String TOP{"top"};
inline constexpr QLatin1String RIGHT{"right"};
inline constexpr QLatin1String BOTTOM{"bottom"};
// The orientations start with a capital, the alignments above do not.
inline constexpr QLatin1String PORTRAIT{"Portrait"};
inline constexpr QLatin1String LANDSCAPE{"Landscape"};
} // namespace LAYOUT

/// The data of "moveCursor".
namespace DIR {
inline constexpr QLatin1String UP{"up"};
inline constexpr QLatin1String DOWN{"down"};
// The same texts as LAYOUT::LEFT and LAYOUT::RIGHT, so the context has to tell a move from an
// alignment.
inline constexpr QLatin1String LEFT{"left"};
inline constexpr QLatin1String RIGHT{"right"};
} // namespace DIR

/// The line kinds of the ink tools.
namespace LINE {
inline constexpr QLatin1String STRAIGHT{"Straight"};
inline constexpr QLatin1String CURVE{"Curve"};
inline constexpr QLatin1String FREE{"Free"};
inline constexpr QLatin1String DOT{"Dot"};
inline constexpr QLatin1String DASH{"Dash"};
// Equal to the text of SCENE::INK.
inline constexpr QLatin1String INK{"Ink"};
inline constexpr QLatin1String FILL{"Fill"};
inline constexpr QLatin1String FILLCURVE{"FillCurve"};
} // namespace LINE

/// The data of "Edit": zooming and moving the magnified ink view.
namespace EDIT {
// The two zoom texts are also icon keys in RES; mag_normal has no icon there.
inline constexpr QLatin1String mag_plus{"mag_plus"};
inline constexpr QLatin1String mag_minus{"mag_minus"};
inline constexpr QLatin1String mag_normal{"mag_normal"};
inline constexpr QLatin1String go_right{"go_right"};
inline constexpr QLatin1String go_left{"go_left"};
// Upwards is "go_top", not "go_up", though its opposite is "go_down".
inline constexpr QLatin1String go_top{"go_top"};
inline constexpr QLatin1String go_down{"go_down"};
} // namespace EDIT

/// Resource ids.
namespace RID {
inline constexpr QLatin1String GridBitmap{"GridBitmap"};
inline constexpr QLatin1String GridShape{"GridShape"};
} // namespace RID

/// Key names, input flags and key states of the keyboard tracker.
namespace KEY {
// The VK_ texts follow the Windows virtual-key names, where VK_MENU is Alt, VK_PRIOR is Page Up
// and VK_NEXT is Page Down.
inline constexpr QLatin1String CONSOLE_KEY{"VK_OEM_3"};
inline constexpr QLatin1String ESC_KEY{"VK_ESCAPE"};
inline constexpr QLatin1String ALT_KEY{"VK_MENU"};
inline constexpr QLatin1String ENTER_KEY{"VK_RETURN"};
// The L_ keys are the WASD cluster for the left hand, the R_ keys the arrow keys for the right.
inline constexpr QLatin1String L_LEFT_KEY{"A"};
inline constexpr QLatin1String L_RIGHT_KEY{"D"};
inline constexpr QLatin1String L_UP_KEY{"W"};
inline constexpr QLatin1String L_DOWN_KEY{"S"};
inline constexpr QLatin1String R_LEFT_KEY{"VK_LEFT"};
inline constexpr QLatin1String R_RIGHT_KEY{"VK_RIGHT"};
inline constexpr QLatin1String R_UP_KEY{"VK_UP"};
inline constexpr QLatin1String R_DOWN_KEY{"VK_DOWN"};
inline constexpr QLatin1String PAGE_UP{"VK_PRIOR"};
inline constexpr QLatin1String PAGE_DOWN{"VK_NEXT"};
// The same texts as R_UP_KEY and R_DOWN_KEY, so both names stand for one key.
inline constexpr QLatin1String ARROW_UP{"VK_UP"};
inline constexpr QLatin1String ARROW_DOWN{"VK_DOWN"};

// One bit for each kind of input, to be combined with |. The last constant is all four: 1 + 2 + 4
// + 8 = 15.
inline constexpr unsigned KEYS_DOWN = 1;
inline constexpr unsigned KEYS_PRESSED = 2;
inline constexpr unsigned MOUSE = 4;
inline constexpr unsigned TEXT_IN = 8;
inline constexpr unsigned KEYS_MOUSE_TEXT = 15;

// Also one bit each, so a mask can test two at once: PRESSED | JUST_PRESSED is 12. The numbers
// overlap with the input flags above, where 4 is MOUSE, so the two sets must not be mixed.
inline constexpr int JUST_RELEASED = 1;
inline constexpr int RELEASED = 2;
inline constexpr int PRESSED = 4;
inline constexpr int JUST_PRESSED = 8;
} // namespace KEY

} // namespace CONST
