/*
 * Translates clicks and keys of the memo scene into calls on its logic. `Key` and the header cells
 * both send through `Hub::Send`, so an arrow key and an arrow cell take the same path to the day
 * cursor.
 */
#include "MyScene/MemoPanel/Hub.h"

#include "CONST/Identifiers.h"
#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyScene/MemoPanel/Logic.h"

using namespace CONST;
using namespace EVENT;
using namespace MyInterface;
using namespace Platform;

namespace MyScene::MemoPanel {

// The types are tested in turn and the last branch takes all the rest, so a new command needs its
// own branch above it. There, undo and redo run only while no memo is being edited.
void Hub::Send(const QString& type, const Message& data) {
    if (type == CmdType::HeadrClick)
        onHeader(IndexOf(data));
    else if (type == CmdType::FooterClick)
        Logic::GoInputPanel(IndexOf(data));
    else if (type == CmdType::GridClick)
        logic_.SelectPanelAt(IndexOf(data));
    else if (type == CmdType::MoveCursor)
        logic_.MoveCursor(TextOf(data));
    else if (type == CmdType::Back)
        Logic::BackToMainPage();
    else if (!logic_.IsEditing()) // Or Ctrl+Z would revert a memo that is out of sight.
        RunUndoRedo(type, &logic_);
}

void Hub::onHeader(int cell) {
    // Cell 1 and unknown cells do nothing. The calls re-enter `Send` with other types than a
    // header click, so they cannot loop.
    switch (cell) {
    case 0: return Send(CmdType::Back);
    case 2: return Send(CmdType::MoveCursor, QString(DIR::LEFT));
    case 3: return Send(CmdType::MoveCursor, QString(DIR::RIGHT));
    case 4: return Send(CmdType::MoveCursor, QString(DIR::UP));
    case 5: return Send(CmdType::MoveCursor, QString(DIR::DOWN));
    default: return;
    }
}

// Ctrl+S, Ctrl+X and Delete speak as in the other scenes; the hub has nothing for them here.
void Key::Exec(KeyEvent& key) {
    // A case that returns keeps its key from `common_`. S and X without Ctrl break out instead and
    // go on to the shared keys, like any key not listed.
    switch (key.keyCode) {
    case KeyCode::Left: return hub_.Send(CmdType::MoveCursor, QString(DIR::LEFT));
    case KeyCode::Right: return hub_.Send(CmdType::MoveCursor, QString(DIR::RIGHT));
    case KeyCode::Up: return hub_.Send(CmdType::MoveCursor, QString(DIR::UP));
    case KeyCode::Down: return hub_.Send(CmdType::MoveCursor, QString(DIR::DOWN));
    case KeyCode::Delete: return hub_.Send(CmdType::Delete);
    case 'S':
        if (key.ctrl)
            return hub_.Send(CmdType::File, QString(FileCommand::Save));
        break;
    case 'X':
        if (key.ctrl)
            return hub_.Send(CmdType::Select);
        break;
    default: break;
    }
    common_.Exec(key);
}

} // namespace MyScene::MemoPanel
