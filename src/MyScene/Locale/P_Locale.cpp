/*
 * Shows one centred field for a number and turns its keys into commands for the page's own `Send`.
 * Undo and redo are tried first; otherwise the page leaves for the main scene and, on a restart,
 * hands it the number.
 */
#include "MyScene/Locale/P_Locale.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"

using namespace EVENT;
using namespace Platform;

namespace MyScene::Locale {

P_Locale::P_Locale() : watcher_([this] { draw(); }) {
    input_.setStyle({.family = "Arial", .size = 48, .color = 0x454646, .bold = true});
    // The field keeps its keys from the stage.
    input_.on(Events::KeyDown, this, &P_Locale::onKeyDown);
    addChild(input_);
    draw();
    P_Locale::Resume();
    // Comes last, when `Resume` has put the page and its field on the stage.
    input_.assignFocus();
}

void P_Locale::Resume() {
    stage().addChild(*this);
    stage().on(Events::KeyDown, this, &P_Locale::onKeyDown);
    watcher_.listen();
}

void P_Locale::Dispose() {
    removeFromParent();
    // Undoes what `Resume` added to the stage. The field's own key listener is set once, in the
    // constructor, and stays for the next `Resume`.
    stage().off(this);
    watcher_.stop();
}

int P_Locale::GetInputValue() const {
    return toInt(input_.text());
}

void P_Locale::Send(const QString& type, const MyInterface::Message& /*data*/) {
    // Types other than going back and restarting end here, as does whatever `RunUndoRedo` reports
    // as handled.
    if (RunUndoRedo(type) || (type != CmdType::Back && type != CmdType::Restart))
        return;
    MyClass::X_ChangeScene({CONST::SCENE::MAIN, CONST::SCENE::LOCALE}).Execute();
    // The scene changes before the main page restarts. The number is read from the field only now,
    // so this page must outlive `Execute`.
    if (type == CmdType::Restart)
        MyClass::App::mainPage->Restart(GetInputValue());
}

void P_Locale::onKeyDown(KeyEvent& key) {
    if (key.keyCode == KeyCode::Enter || key.keyCode == KeyCode::Backspace) {
        // Both keys are commands here, so Backspace does not serve to erase a digit.
        key.preventDefault();
        Send(key.keyCode == KeyCode::Enter ? CmdType::Restart : CmdType::Back, {});
    } else if (key.ctrl && (key.keyCode == 'Z' || key.keyCode == 'Y')) {
        Send(key.keyCode == 'Z' ? CmdType::Undo : CmdType::Redo, {});
    }
}

void P_Locale::draw() {
    const QRectF whole(QPointF(), stage().size());
    // A fixed 100 by 100 box in the middle: on a stage of 800 by 600 its corner is at (350, 250).
    QRectF field(0, 0, 100, 100);
    field.moveCenter(whole.center());

    graphics().clear();
    graphics().beginFill(0xB6AC89);
    graphics().drawRect(whole);
    graphics().endFill();
    graphics().lineStyle(1, 0x000000);
    graphics().beginFill(0xFEFEF4);
    graphics().drawRect(field);
    graphics().endFill();
    input_.setViewport(field);
}

} // namespace MyScene::Locale
