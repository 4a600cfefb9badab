/*
 * Runs the life of the statistics scene. Resume replaces any existing Scene by a new one, which
 * wires model, logic, hub, keys and view together and requests the first count. While the model's
 * ShouldUpdate flag is on, stage frames drive the chart.
 */
#include "MyScene/StatPanel/P_Stat.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/Layout.h"
#include "MyScene/StatPanel/Logic.h"
#include "MyScene/StatPanel/Model.h"
#include "MyScene/StatPanel/View.h"
#include "Platform/Display/ResizeWatcher.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using MyClass::Layout;

namespace MyScene::StatPanel {

class P_Stat::Scene : public Object {
public:
    Scene() {
        stage().on(Events::KeyDown, this, [this](KeyEvent& key) { key_.Exec(key); });
        model_.on(Model::ShouldUpdateChanged, this, &Scene::followFrames);
        watcher_.listen();
        hub_.Send(EVENT::CmdType::Num0);
    }

    void close() {
        // Listeners go first, so no key or frame reaches a view that is being taken down.
        stage().off(this);
        watcher_.stop();
        view_.Dispose();
        model_.Dispose();
    }

private:
    void followFrames() {
        if (model_.ShouldUpdate())
            stage().on(Events::Frame, this, [this] { logic_.UpdatePoints(); });
        else
            stage().off(Events::Frame, this);
    }

    // The order matters: each member uses earlier ones, and the view already sends to the hub
    // while it is built.
    Model model_;
    Logic logic_{model_};
    Hub hub_{logic_};
    Key key_{hub_};
    View view_{model_, hub_};
    ResizeWatcher watcher_{[this] {
        Layout::Measure();
        view_.Resize();
    }};
};

P_Stat::P_Stat() {
    P_Stat::Resume();
}

P_Stat::~P_Stat() = default;

void P_Stat::Dispose() {
    if (scene_)
        scene_->close();
    scene_.reset();
}

void P_Stat::Resume() {
    P_Stat::Dispose();
    // Measured before the scene is built, since the view lays itself out in its constructor.
    Layout::Measure();
    scene_ = makeOwned<Scene>();
}

} // namespace MyScene::StatPanel
