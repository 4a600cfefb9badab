/*
 * Gives each visit its own scene object, which owns the model, logic, hub, keys, view and
 * trackpad. A press selects what is under the arrow, then starts the trackpad; a release refreshes
 * the buttons. Measuring again waits until the calendar has been fitted.
 */
#include "MyScene/DeletePanel/P_Delete.h"

#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/DeletePanel/Hub.h"
#include "MyScene/DeletePanel/Logic.h"
#include "MyScene/DeletePanel/Model.h"
#include "MyScene/DeletePanel/View.h"
#include "MyScene/Shared/SceneKeys.h"

using namespace Platform;
using MyClass::App;
using namespace MyScene::Shared;

namespace MyScene::DeletePanel {

/// All that one visit needs.
class P_Delete::Scene : public Object {
public:
    Scene() {
        model_.Resize();
        refreshButtons();
        // Labels placed since the last drawing are only pinned on the panel, where the arrow cannot find
        // them.
        App::mainPage->FitCalendar(this, [this] {
            view_.DressCalendar();
            App::mainPage->RedrawLabels();
        });

        view_.on(Events::PointerDown, this, &Scene::onPress);
        view_.on(Events::PointerUp, this, &Scene::refreshButtons);
        frame_.Listen();
    }

    void Dispose() {
        // Input stops first, while the parts that it works on still exist.
        frame_.Stop();
        interaction_.Stop();
        view_.Dispose();
        model_.Dispose();
    }

private:
    void onPress(const PointerEvent& press) {
        logic_.TryToSelect();
        interaction_.Begin(press.stage);
    }

    // Also after every release, which makes an inactive cell under the pointer look active.
    void refreshButtons() {
        logic_.CheckUndoRedo();
        // A selection made by the press has to survive its release, so only an empty one is
        // cleared.
        if (model_.SelectedIdx < 0)
            logic_.HideSelectMarker();
    }

    void onResize() {
        interaction_.Stop();
        App::mainPage->FitCalendar(this, [this] {
            model_.Resize();
            view_.Resize();
            // The outline was drawn for the old cell size, so the arrow is tested again after both
            // model and view have been measured.
            if (model_.SelectedIdx >= 0)
                logic_.TryToSelect();
        });
    }

    // The order matters: members are built from top to bottom, and later ones are given references
    // to earlier ones.
    Model model_;
    Logic logic_{model_};
    Hub hub_{logic_};
    SceneKey key_{hub_, {.canQuit = false}};
    SceneFrame frame_{key_, [this] { onResize(); }};
    View view_{model_, hub_};
    Trackpad interaction_{logic_, Trackpad::Glide::FollowsTheDrag};
};

P_Delete::P_Delete() {
    P_Delete::Resume();
}

P_Delete::~P_Delete() = default;

void P_Delete::Dispose() {
    if (scene_)
        scene_->Dispose();
    scene_.reset();
}

void P_Delete::Resume() {
    // Replacing the pointer alone would skip the scene's own `Dispose`, which stops its input.
    P_Delete::Dispose();
    scene_ = makeOwned<Scene>();
}

} // namespace MyScene::DeletePanel
