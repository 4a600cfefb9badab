#include "MyScene/MemoPanel/P_MemoPanel.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using MyClass::App;
using MyClass::Layout;

namespace MyScene::MemoPanel {

P_MemoPanel::P_MemoPanel() : watcher_([this] { onResize(); }) {
    App::AddModel(model_);
    model_.SetByName(MyInterface::Entry::Logic, static_cast<MyInterface::ILogic*>(&logic_));
    logic_.SetCalendarPosition();

    stage().on(Events::KeyDown, this, [this](KeyEvent& key) { key_.Exec(key); });
    watcher_.listen();
    // The scene before may have been left with a resize that it had put off.
    if (const MyClass::Measurement inherited = Layout::Current(); inherited != Layout::Measure())
        onResize();
}

void P_MemoPanel::onResize() {
    Layout::Measure();
    App::mainPage->FitCalendar(this, [this] {
        model_.Resize();
        view_.Resize();
        logic_.SetCalendarPosition();
        // The list has been laid out from its top again.
        logic_.ScrollList();
    });
}

void P_MemoPanel::Dispose() {
    stage().off(this);
    watcher_.stop();
    view_.Dispose();
    logic_.Dispose();
    model_.Dispose();
}

} // namespace MyScene::MemoPanel
