/*
 * Routes input to the logic in two stages. A key press is looked up in a table and sent as a
 * message, and `Send` turns a message into one call on the logic, whether it came from a key or
 * from a control. A type that `Send` doesn't know is dropped. Undo and redo go to the shared
 * command stack instead.
 */
#include "MyScene/Inking/InkPad_Hub.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyScene/Inking/InkPad_Logic.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"

using namespace CONST;
using namespace EVENT;
using namespace MyInterface;
using namespace Platform;

namespace MyScene::Inking {
namespace {

struct Shortcut {
    int keyCode;
    QLatin1String type;
    // Empty for a command that is sent without data.
    QLatin1String data = {};
    // When false, Ctrl makes no difference: both S and Ctrl+S save.
    bool needsCtrl = false;
};

constexpr Shortcut Shortcuts[] = {
    {KeyCode::Up, CmdType::MoveCursor, DIR::UP},
    {KeyCode::Down, CmdType::MoveCursor, DIR::DOWN},
    {KeyCode::Left, CmdType::MoveCursor, DIR::LEFT},
    {KeyCode::Right, CmdType::MoveCursor, DIR::RIGHT},
    {'S', CmdType::File, FileCommand::Save},
    {'L', CmdType::File, FileCommand::Load},
    {'O', CmdType::File, FileCommand::Open},
    {'X', CmdType::Select},
    {KeyCode::Delete, CmdType::Delete},
    {'Z', CmdType::Undo, {}, true},
    {'Y', CmdType::Redo, {}, true},
};

// False when there is no step in that direction, so an idle undo leaves the selection as it is.
bool stepsOnStack(const QString& type) {
    const auto& stack = CommandStack::GetInstance();
    return (type == CmdType::Undo && stack.HasPrev()) || (type == CmdType::Redo && stack.HasNext());
}

} // namespace

void InkPad_Hub::Send(const QString& type, const Message& data) {
    if (type == CmdType::btnClick) {
        logic_.SelectPanelAt(IndexOf(data));
    } else if (type == CmdType::MoveCursor) {
        logic_.MoveCursor(TextOf(data));
    } else if (type == CmdType::File) {
        logic_.FileOp(TextOf(data));
    } else if (type == CmdType::Select) {
        logic_.SetSelectMode();
    } else if (type == CmdType::Delete) {
        logic_.DeleteSelected();
    } else if (type == CmdType::UpdateLineColor) {
        logic_.UpdateLineColor(IndexOf(data));
    } else if (stepsOnStack(type)) {
        // The step may hide the selected stroke or move another into its position.
        logic_.ClearSelection();
        RunUndoRedo(type);
    }
}

void InkPad_Key::Exec(const KeyEvent& key) {
    if (key.keyCode == KeyCode::Enter)
        hub_.Send(CmdType::UpdateLineColor, toInt(Platform::random() * PadStyle::ColorCount));
    // Goes on after a match, so two rows with the same key would both be sent. Z without Ctrl
    // sends nothing.
    for (const Shortcut& shortcut : Shortcuts) {
        if (shortcut.keyCode == key.keyCode && (key.ctrl || !shortcut.needsCtrl))
            hub_.Send(shortcut.type, shortcut.data.isEmpty() ? Message() : QString(shortcut.data));
    }
}

} // namespace MyScene::Inking
