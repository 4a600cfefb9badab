/*
 * Keeps the selected index, the outline and the trash cell in step. Testing the arrow's position
 * either sets all three or clears them, and a deletion hands the selected item to a command. Apart
 * from the header, the model's part pointers are used untested, so the view has to be built first.
 */
#include "MyScene/DeletePanel/Logic.h"

#include "EVENT/CmdType.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Shell/App.h"
#include "MyScene/DeletePanel/Commands.h"
#include "MyScene/DeletePanel/Markers.h"
#include "MyScene/DeletePanel/Model.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/Menu/W_Menu.h"
#include "MyScene/Shared/C_SelectArrow.h"

using MyClass::App;
namespace CmdType = EVENT::CmdType;

namespace MyScene::DeletePanel {
namespace {

constexpr int TrashCell = 0;

} // namespace

void Logic::BackToMainPage() {
    const MyInterface::SceneChange change{App::SceneFrom, CONST::SCENE::DELETE};
    F_Command::Create(CmdType::ChangeScene, change)->Execute();
}

void Logic::CheckUndoRedo() {
    if (model_.Ctx.header)
        model_.Ctx.header->CheckUndoRedo();
}

void Logic::MoveArrow(int dx, int dy) {
    MoveArrowX(dx);
    MoveArrowY(dy);
}

bool Logic::MoveArrowX(double dx) {
    return model_.Ctx.arrow->MoveXWithin(dx, model_.GridMax);
}

bool Logic::MoveArrowY(double dy) {
    return model_.Ctx.arrow->MoveYWithin(dy, model_.GridMax);
}

void Logic::TryToSelect() {
    // The label bitmap starts half a cell left of the panel.
    const QPointF margin(0.5 * App::CellSize(), 0);
    // At a cell of 96 the margin is 48: an arrow at (100, 50) is looked up at (148, 50), and the
    // rectangle found is moved 48 back for the outline.
    const auto* item = App::plots->itemAt(model_.Ctx.arrow->position() + margin);
    if (!item) {
        HideSelectMarker();
        return;
    }
    model_.Ctx.select_shape->Surround(QRectF(item->rect).translated(-margin), item->data->Layer);
    // The subtraction gives an index only because the pointer found points into this same list.
    model_.SelectedIdx = static_cast<int>(item - App::plots->items().data());
    model_.Ctx.menu->SetToggleOnAt(TrashCell);
}

void Logic::DeleteLabel() {
    const auto& items = App::plots->items();
    // This also turns away -1, so without a selection only the trash cell is reset.
    if (model_.SelectedIdx >= 0 && model_.SelectedIdx < std::ssize(items)) {
        const X_DeleteLabel::Context context{this, model_.Ctx.menu, *items[model_.SelectedIdx].data};
        F_Command::Create(CmdType::DeleteLabel, context)->Execute();
    }
    unselect();
}

void Logic::HideSelectMarker() {
    model_.Ctx.select_shape->setVisible(false);
    unselect();
}

// Leaves the outline alone. After a deletion it stays until the command has redrawn the labels and
// calls `HideSelectMarker`.
void Logic::unselect() {
    model_.SelectedIdx = -1;
    model_.Ctx.menu->SetToggleOffAt(TrashCell);
    model_.Ctx.menu->SetInabledAt(TrashCell);
}

} // namespace MyScene::DeletePanel
