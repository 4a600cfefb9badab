/*
 * Routes the scene's messages to the logic and turns keys into such messages. Send looks at the
 * kind of data first, then at the type, and hands what is left to undo and redo, but only while no
 * stamp is dragged. Header cells for back, undo and redo go through Send again, so they obey the
 * same rules as the keys. Key handles the arrows and a few letters itself and leaves the rest to
 * the shared handler.
 */
#include "MyScene/StampPanel/Hub.h"

#include "CONST/Identifiers.h"
#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/StampPanel/Controls.h"
#include "MyScene/StampPanel/Logic.h"

using namespace EVENT;
using namespace MyInterface;
using namespace Platform;

namespace MyScene::StampPanel {
namespace {

constexpr int BackCell = 0;
constexpr int DeleteCell = 5;

} // namespace

void Hub::Send(const QString& type, const Message& data) {
    // Press data ends the search here, even with a type that onPress does not know; such a message
    // is dropped.
    if (const auto* press = std::get_if<StampPress>(&data))
        onPress(type, *press);
    else if (type == CmdType::HeadrClick)
        onHeader(IndexOf(data));
    else if (type == CmdType::FooterClick)
        logic_.GoInputPanel(IndexOf(data));
    else if (type == CmdType::btnClick)
        onButton(TextOf(data));
    else if (type == CmdType::MoveCursor)
        logic_.MoveCursor(TextOf(data));
    else if (type == CmdType::Back)
        logic_.BackToMainPage();
    else if (!logic_.IsDragging()) // The lists must not shift under a held stamp.
        RunUndoRedo(type, &logic_);
}

void Hub::onPress(const QString& type, const StampPress& press) {
    if (type == CmdType::OnStampPressed || type == CmdType::OnStamp2Pressed)
        logic_.ShowStampHolder(press);
    else if (type == CmdType::OnNewStampPressed)
        logic_.ShowStampNew(press);
}

void Hub::onHeader(int cell) {
    switch (cell) {
    case BackCell: Send(CmdType::Back); break;
    // Going through Send keeps the check for a running drag, which a direct call to RunUndoRedo
    // would skip.
    case UndoCell: Send(CmdType::Undo); break;
    case RedoCell: Send(CmdType::Redo); break;
    case DeleteCell: logic_.GoDeletePanel(); break;
    default: break;
    }
}

void Hub::onButton(const QString& button) {
    if (button == Button::Add) {
        logic_.ShowInputPanel();
    } else if (button == Button::Close) {
        // The stamp is registered before the panel hides. The Back command also hides the panel,
        // but without this step.
        logic_.AddNewStamp();
        logic_.HideInputPanel();
    } else if (button == Button::Clear) {
        logic_.ClearTextInput();
    }
}

void Key::Exec(KeyEvent& key) {
    // With an overlay open, Ctrl+Q alone gets past this test; it matches no case below and so
    // reaches the shared handler. The Back key is still consumed, so that the platform does not
    // act on it.
    if (MyClass::App::mainPage->IsOverlayOpen() && !(key.ctrl && key.keyCode == 'Q')) {
        if (key.keyCode == KeyCode::Back)
            key.preventDefault();
        return;
    }
    const auto move = [this](const QString& direction) { hub_.Send(CmdType::MoveCursor, direction); };
    switch (key.keyCode) {
    case KeyCode::Up: move(CONST::DIR::UP); break;
    case KeyCode::Down: move(CONST::DIR::DOWN); break;
    case KeyCode::Left: move(CONST::DIR::LEFT); break;
    case KeyCode::Right: move(CONST::DIR::RIGHT); break;
    // These speak as in the other scenes; the hub has nothing for them here.
    case KeyCode::Delete: hub_.Send(CmdType::Delete); break;
    case 'X': hub_.Send(CmdType::Select); break;
    case 'S':
        if (key.ctrl)
            hub_.Send(CmdType::File, QString(FileCommand::Save));
        break;
    default: common_.Exec(key); break;
    }
}

} // namespace MyScene::StampPanel
