/*
 * Turns key presses into hub commands and lays a page out again when the stage changes. While a
 * frame listens, the stage hands it each key, which goes on to the SceneKey, and a resize reaches
 * LayOut through the watcher. LayOut marks the watcher, measures the stage and only then runs the
 * page's callback, which can therefore rely on fresh measures.
 */
#include "MyScene/Shared/SceneKeys.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/Layout.h"
#include "Platform/Display/Stage.h"

using namespace EVENT;
using namespace Platform;

namespace MyScene::Shared {

void SceneKey::Exec(KeyEvent& key) {
    if (!hub_)
        return;
    if (key.keyCode == KeyCode::Back || (key.keyCode == KeyCode::Backspace && options_.backspaceGoesBack)) {
        key.preventDefault();
        hub_->Send(CmdType::Back);
    } else if (key.keyCode == KeyCode::Escape) {
        hub_->Send(CmdType::Cancel);
    } else if (key.ctrl && key.keyCode == 'Z') {
        hub_->Send(CmdType::Undo);
    } else if (key.ctrl && key.keyCode == 'Y') {
        hub_->Send(CmdType::Redo);
    } else if (key.ctrl && key.keyCode == 'Q' && options_.canQuit) {
        MyClass::A_Scene::Quit();
    }
}

SceneFrame::SceneFrame(SceneKey& key, std::function<void()> layOut)
    : key_(key), layOut_(std::move(layOut)), watcher_([this] { LayOut(); }) {
    MyClass::Layout::Measure();
}

void SceneFrame::LayOut() {
    watcher_.markLaidOut();
    MyClass::Layout::Measure();
    // A copy, since laying out may replace the page that owns this frame.
    const auto layOut = layOut_;
    // The frame may be gone when this returns, so no member may be used after it.
    layOut();
}

void SceneFrame::Listen() {
    stage().on(Events::KeyDown, this, [this](KeyEvent& key) { key_.Exec(key); });
    watcher_.listen();
}

void SceneFrame::Stop() {
    stage().off(this);
    watcher_.stop();
}

} // namespace MyScene::Shared
