/*
 * Turns input from bars, grids and keys into calls on the scene's logic. Everything meets in one
 * dispatcher, which compares the message type and takes an index, a text or a property change out
 * of the data. Header and zoom footer cells, like the keys, are first translated into further
 * messages and sent through that dispatcher again, so a button and its key end in the same call.
 */
#include "MyScene/InkPanel/Hub.h"

#include "CONST/Identifiers.h"
#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyScene/InkPanel/Logic.h"
#include "MyScene/Shared/InputScene.h"
#include "Platform/Core/Numbers.h"

using namespace CONST;
using namespace EVENT;
using namespace MyInterface;
using namespace Platform;

namespace MyScene::InkPanel {

// The types exclude each other, and one that matches no branch is dropped silently. The logic is
// used without a null check, so SetLogic has to come first.
void Hub::Send(const QString& type, const Message& data) {
    if (type == CmdType::HeadrClick)
        onHeader(IndexOf(data));
    else if (type == CmdType::FooterClick)
        onZoomFooter(IndexOf(data));
    else if (type == CmdType::Footer2Click)
        Shared::switchInputScene(IndexOf(data), SCENE::INK);
    else if (type == CmdType::Menu2Click)
        onPen(data);
    else if (type == CmdType::btnClick)
        logic_->navigation().SelectPanelAt(IndexOf(data));
    else if (type == CmdType::btnClick_2)
        logic_->navigation().SelectSubPanelAt(IndexOf(data));
    else if (type == CmdType::MoveCursor)
        logic_->navigation().MoveCursor(TextOf(data));
    else if (type == CmdType::Edit)
        logic_->navigation().SetEditMode(TextOf(data));
    else if (type == CmdType::Move)
        logic_->ShowMoveMenu();
    else if (type == CmdType::Select)
        logic_->SetSelectMode();
    else if (type == CmdType::RegionSelect)
        logic_->SetRegionSelectMode();
    else if (type == CmdType::Cancel)
        logic_->CancelSelectMode();
    else if (type == CmdType::Delete)
        logic_->DeleteSelected();
    else if (type == CmdType::UpdateLineColor)
        logic_->UpdateLineColor(IndexOf(data));
    else if (type == CmdType::Undo || type == CmdType::Redo)
        logic_->UndoRedo(type);
    else if (type == CmdType::Back)
        logic_->BackToMainPage();
}

void Hub::onHeader(int cell) {
    switch (cell) {
    case 0: Send(CmdType::Back); break;
    case UndoCell: Send(CmdType::Undo); break;
    case RedoCell: Send(CmdType::Redo); break;
    default: break;
    }
}

// Cells 0 and 1 send what the keys M and N send, and cells 2 to 5 what the arrow keys send.
void Hub::onZoomFooter(int cell) {
    switch (cell) {
    case 0: Send(CmdType::Edit, EDIT::mag_plus); break;
    case 1: Send(CmdType::Edit, EDIT::mag_minus); break;
    case 2: Send(CmdType::MoveCursor, DIR::DOWN); break;
    case 3: Send(CmdType::MoveCursor, DIR::UP); break;
    case 4: Send(CmdType::MoveCursor, DIR::LEFT); break;
    case 5: Send(CmdType::MoveCursor, DIR::RIGHT); break;
    default: break;
    }
}

void Hub::onPen(const Message& data) {
    // Gives null when the message holds something other than a property change, which then counts
    // as no press.
    const auto* pen = std::get_if<PropChange>(&data);
    if (!pen || (pen->prop != Prop::LabelSelected && pen->prop != Prop::LongPressed))
        return;
    // The pen is selected before the menu opens, because a colour chosen there goes to the
    // selected pen. A plain selection passes false and so brings back the footer.
    logic_->SelectColorIconBtn(pen->id);
    logic_->ShowColorMenu(pen->prop == Prop::LongPressed);
}

void Key::Exec(KeyEvent& key) {
    constexpr int RandomColors = 20;
    // Ctrl+Z and the like are the common keys' own.
    const bool isPlain = !key.ctrl && !key.alt;
    // With Ctrl or Alt held the switch sees 0 instead of the key code, so the letters and arrows
    // below don't match and the key goes on to the common keys.
    switch (isPlain ? key.keyCode : 0) {
    case KeyCode::Up: hub_.Send(CmdType::MoveCursor, DIR::UP); break;
    case KeyCode::Down: hub_.Send(CmdType::MoveCursor, DIR::DOWN); break;
    case KeyCode::Left: hub_.Send(CmdType::MoveCursor, DIR::LEFT); break;
    case KeyCode::Right: hub_.Send(CmdType::MoveCursor, DIR::RIGHT); break;
    case 'M': hub_.Send(CmdType::Edit, EDIT::mag_plus); break;
    case 'N': hub_.Send(CmdType::Edit, EDIT::mag_minus); break;
    case 'X': hub_.Send(CmdType::Select); break;
    case KeyCode::Delete: hub_.Send(CmdType::Delete); break;
    // The index only has to be roughly right here: UpdateLineColor ignores one outside the
    // palette.
    case KeyCode::Enter: hub_.Send(CmdType::UpdateLineColor, toInt(Platform::random() * RandomColors)); break;
    default: common_.Exec(key); break;
    }
}

} // namespace MyScene::InkPanel
