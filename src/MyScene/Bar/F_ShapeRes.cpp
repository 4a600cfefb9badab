/*
 * Makes new icon shapes from their ids by way of a constant table. `Register` goes through the
 * ids, `makeShape` searches the table for an entry that suits both the id and the kind of bar, and
 * the entry's function creates the shape, which the caller's map then owns.
 */
#include "MyScene/Bar/F_ShapeRes.h"

#include "CONST/Colors.h"
#include "CONST/Icons.h"
#include "CONST/Identifiers.h"
#include "MyShape/SceneIcons.h"
#include "MyShape/ToolIcons.h"

namespace MyScene::Bar {
namespace {

using namespace CONST;
using namespace MyShape;
using ShapePointer = std::unique_ptr<MyInterface::IShape>;

// Turns a shape and its arguments into a plain function without parameters, so that the table can
// hold a pointer to it. The arguments are template parameters by reference, so they must be
// constants with static storage.
template <class Shape, const auto&... arguments>
ShapePointer make() {
    return std::make_unique<Shape>(arguments...);
}

enum class Known { Everywhere, InHeaders, InMenus };

struct Recipe {
    QLatin1String id;
    ShapePointer (*make)();
    Known known = Known::Everywhere;
};

// An icon becomes available by an entry here. One id may have two entries, one for headers and one
// for menus, as the search goes on past an entry of the wrong kind.
constexpr std::array Recipes{
    Recipe{RES::INFO, make<S_Info>, Known::InHeaders},
    Recipe{RES::back_arrow, make<S_BackArrow>},
    Recipe{RES::undo_1, make<S_Undo_1>},
    Recipe{RES::undo_2, make<S_Undo_2>},
    Recipe{RES::redo_1, make<S_Redo_1>},
    Recipe{RES::redo_2, make<S_Redo_2>},
    Recipe{RES::pencil, make<S_Pencil>},
    Recipe{RES::delete_label, make<S_DeleteLabel>},
    Recipe{RES::calendar12, make<S_Calendar>},
    Recipe{RES::graph, make<S_Graph>},
    Recipe{RES::dotMenu, make<S_DotMenu>},
    Recipe{RES::trash, make<S_Trash>},
    Recipe{RES::select_arrow, make<S_SelectArrow>},
    Recipe{RES::color_1, make<S_Color, _colors::s_color_1>},
    Recipe{RES::color_2, make<S_Color, _colors::s_color_2>},
    Recipe{RES::color_3, make<S_Color, _colors::s_color_3>},
    Recipe{RES::mag_plus, make<S_MagPlus>},
    Recipe{RES::mag_minus, make<S_MagMinus>},
    Recipe{RES::arrow_right, make<S_CursorArrow, DIR::RIGHT>},
    Recipe{RES::arrow_left, make<S_CursorArrow, DIR::LEFT>},
    Recipe{RES::arrow_up, make<S_CursorArrow, DIR::UP>},
    Recipe{RES::arrow_down, make<S_CursorArrow, DIR::DOWN>},
    Recipe{RES::memo, make<S_Memo>, Known::InMenus},
    Recipe{RES::ink_draw, make<S_InkDraw>, Known::InMenus},
    Recipe{RES::text_label, make<S_TextLabel>, Known::InMenus},
    Recipe{RES::emoji_label, make<S_Smily>, Known::InMenus},
    Recipe{RES::move_cursor, make<S_MoveCursor>, Known::InMenus},
    Recipe{RES::dotMenuColor, make<S_DotMenuColor>, Known::InMenus},
    Recipe{RES::labelName, make<S_LabelName>, Known::InMenus},
    Recipe{RES::select_region, make<S_Region>, Known::InMenus},
    Recipe{RES::triangle_right, make<S_Triangle, DIR::RIGHT>, Known::InMenus},
    Recipe{RES::triangle_left, make<S_Triangle, DIR::LEFT>, Known::InMenus},
    Recipe{RES::triangle_up, make<S_Triangle, DIR::UP>, Known::InMenus},
    Recipe{RES::triangle_down, make<S_Triangle, DIR::DOWN>, Known::InMenus},
};

ShapePointer makeShape(const QString& id, Known place) {
    for (const Recipe& recipe : Recipes) {
        if (recipe.id == id && (recipe.known == Known::Everywhere || recipe.known == place))
            return recipe.make();
    }
    // A header that asks for `RES::memo` ends here, so the caller gets an empty shape and not a
    // null pointer.
    return make<S_Null>();
}

} // namespace

void F_ShapeRes::Register(const QStringList& ids, ShapeMap& shapes, bool forHeader) {
    // A shape already stored under the id is destroyed, so nothing may still refer to it.
    for (const QString& id : ids)
        shapes[id] = makeShape(id, forHeader ? Known::InHeaders : Known::InMenus);
}

} // namespace MyScene::Bar
