/*
 * Turns messages and key presses from the main page into calls on the logic. Key translates a key
 * into a message for the hub, and Hub picks the call by the message's type and then, for bars and
 * buttons, by the cell or caption in its data. Scenes that work on a day read it from the shared
 * App::SelectedDate, so it is set or cleared before the scene is opened.
 */
#include "MyClass/MainPage/Hub.h"

#include "CONST/Identifiers.h"
#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/MainPage/Logic.h"
#include "MyClass/Shell/App.h"
#include "MyWidget/Popup/W_Popup.h"

using namespace CONST;
using namespace EVENT;
using namespace MyInterface;
using namespace Platform;

namespace MyClass {

void Hub::Send(const QString& type, const Message& data) {
    // The private handlers use the pointer without a test, so they must be reached through here. A
    // type that matches no branch is dropped.
    if (!logic_)
        return;
    if (type == CmdType::HeadrClick)
        onHeader(IndexOf(data));
    else if (type == CmdType::MenuClick)
        onMenu(IndexOf(data));
    else if (type == CmdType::HeaderDetailClick && IndexOf(data) == 0)
        logic_->HideMemoEditor();
    else if (type == CmdType::btnClick)
        onButton(TextOf(data));
    else if (type == CmdType::OnColorStampPressed)
        logic_->CreateStampHolder(IndexOf(data));
    else if (type == CmdType::ChangeScene && std::holds_alternative<SceneChange>(data))
        logic_->ChangeScene(std::get<SceneChange>(data));
    else if (type == CmdType::Undo)
        logic_->Undo();
    else if (type == CmdType::Redo)
        logic_->Redo();
    else if (type == CmdType::Info)
        logic_->ShowCreditURL();
    else if (type == CmdType::Back)
        logic_->ShowCreditURLorQuit();
    else if (type == CmdType::Quit)
        Logic::Quit();
    else if (type == CmdType::RateMe)
        open(SCENE::RATEME);
    else if (type == CmdType::Restart)
        open(SCENE::LOCALE);
    else if (type == CmdType::PageUp)
        logic_->PageUp();
    else if (type == CmdType::PageDwon)
        logic_->PageDown();
}

void Hub::onHeader(int cell) {
    switch (cell) {
    case 0: return logic_->ShowCreditURL();
    case 1: return open(SCENE::STAT);
    case UndoCell: return logic_->Undo();
    case RedoCell: return logic_->Redo();
    // Passing no date makes GoInputPage clear the selected day.
    case 4: return logic_->GoInputPage({});
    case 5: return logic_->ShowMenu();
    default: return;
    }
}

void Hub::onMenu(int cell) {
    switch (cell) {
    case 2: return open(SCENE::DELETE);
    // Clears the day first, so that the scene does not inherit one from an earlier visit. The
    // other cells leave it as it is.
    case 3: App::SelectedDate.reset(); return open(SCENE::LABEL_NAME);
    case 4: return open(SCENE::YEAR);
    case 5: return logic_->HideMenu();
    default: return;
    }
}

// Cancel relies on the undo stack: X_InsertMyData opens the pop-up only while it is the current
// command, so a plain Undo can take the dropped label back.
void Hub::onButton(const QString& button) {
    namespace Popup = MyWidget::Popup::Button;
    if (button == Popup::Ok) {
        logic_->HidePopup();
    } else if (button == Popup::Cancel) {
        // In this order, so that a scene that hears of the closing finds the stack as it will stay.
        logic_->Undo();
        logic_->HidePopup();
    } else if (button == Popup::Memo) {
        logic_->ShowMemoEditor();
    } else if (button == PageButton::PrevMonth) {
        logic_->MovePrevMonth();
    } else if (button == PageButton::NextMonth) {
        logic_->MoveNextMonth();
    } else if (button == PageButton::Menu + u'1') {
        App::SelectedDate.reset();
        open(SCENE::EMOJI);
    } else if (button == PageButton::Menu + u'2') {
        App::SelectedDate = now();
        open(SCENE::YEAR);
    }
}

// Leaves App::SelectedDate alone, unlike Key::open; a caller that cares about the day sets it
// beforehand.
void Hub::open(const QString& scene) {
    logic_->ChangeScene({scene, SCENE::MAIN});
}

void Key::Exec(const KeyEvent& key) {
    if (!hub_)
        return;
    switch (key.keyCode) {
    case KeyCode::Left:
    case KeyCode::Right:
        // A plain arrow key does nothing; the month moves only with Ctrl or Alt held.
        if (key.ctrl || key.alt)
            hub_->Send(CmdType::btnClick,
                       key.keyCode == KeyCode::Left ? PageButton::PrevMonth : PageButton::NextMonth);
        return;
    case 'A': return hub_->Send(CmdType::btnClick, PageButton::PrevMonth);
    case 'D': return hub_->Send(CmdType::btnClick, PageButton::NextMonth);
    case 'I': return open(SCENE::INK);
    case 'T': return open(SCENE::TEXT);
    case 'E': return open(SCENE::EMOJI);
    case 'G': return open(SCENE::STAT);
    case 'L': return open(SCENE::LABEL_NAME);
    case 'M': return open(SCENE::MEMO);
    case 'Q': return hub_->Send(key.ctrl ? CmdType::Quit : CmdType::Info);
    case 'R':
        // R and Shift+R ask for a rating, Ctrl+Shift+R restarts, and Ctrl+R alone sends nothing.
        if (!key.ctrl || key.shift)
            hub_->Send(key.ctrl ? CmdType::Restart : CmdType::RateMe);
        return;
    case 'Z':
        if (key.ctrl)
            hub_->Send(CmdType::Undo);
        return;
    // Without Ctrl the year scene opens on today, the one key here that passes a day.
    case 'Y': return key.ctrl ? hub_->Send(CmdType::Redo) : open(SCENE::YEAR, now());
    case KeyCode::Backspace:
    case KeyCode::Back: return hub_->Send(CmdType::Back);
    case KeyCode::Escape: return hub_->Send(CmdType::Cancel);
    default: return;
    }
}

void Key::open(const QString& scene, const std::optional<QDateTime>& day) {
    // Written on every call, so a key that gives no day clears the one chosen before.
    App::SelectedDate = day;
    hub_->Send(CmdType::ChangeScene, SceneChange{scene, SCENE::MAIN});
}

} // namespace MyClass
