/*
 * Translates messages from the header, menu and keys into calls on the logic. Clicks are first
 * turned into commands and sent through the same method again, so that a click and a direct
 * command end alike. Types without a branch go to the common undo and redo handling.
 */
#include "MyScene/DeletePanel/Hub.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyScene/DeletePanel/Logic.h"

using namespace EVENT;
using namespace MyInterface;

namespace MyScene::DeletePanel {

void Hub::Send(const QString& type, const Message& data) {
    if (type == CmdType::HeadrClick)
        onHeader(IndexOf(data));
    else if (type == CmdType::MenuClick && IndexOf(data) == 0)
        Send(CmdType::DeleteLabel);
    else if (type == CmdType::DeleteLabel)
        logic_.DeleteLabel();
    else if (type == CmdType::CheckUndoRedo)
        logic_.CheckUndoRedo();
    else if (type == CmdType::Back)
        logic_.BackToMainPage();
    else
        RunUndoRedo(type, &logic_);
}

void Hub::onHeader(int cell) {
    // A click on cell 0 becomes Back, which on its second pass reaches `BackToMainPage`.
    switch (cell) {
    case 0: return Send(CmdType::Back);
    case UndoCell: return Send(CmdType::Undo);
    case RedoCell: return Send(CmdType::Redo);
    default: return;
    }
}

} // namespace MyScene::DeletePanel
