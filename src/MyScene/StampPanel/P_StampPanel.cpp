/*
 * Runs one stay in a stamp scene: a Visit builds model, logic, hub, keys and view in member order,
 * since later ones are given earlier ones, and the page replaces the whole Visit on Resume.
 */
#include "MyScene/StampPanel/P_StampPanel.h"

#include "EVENT/CommandStack.h"
#include "MyScene/StampPanel/Hub.h"
#include "MyScene/StampPanel/Logic.h"
#include "MyScene/StampPanel/View.h"

namespace MyScene::StampPanel {

/// The scene's parts, from entering it until leaving it.
class P_StampPanel::Visit : public Platform::Object {
public:
    explicit Visit(const StampKind& kind)
        : model_(kind), view_(model_, hub_),
          pause_({.key = [this](Platform::KeyEvent& key) { key_.Exec(key); },
                  .layOut = [this] { layOut(); },
                  .begun = [this] { logic_.CancelDrag(); }}) {
        // The logic is built before the view, which needs the hub, so it learns of the view just
        // here.
        logic_.Attach(view_);
        view_.cursor.SetCalendarPosition();
        EVENT::CommandStack::GetInstance().Clear();
        logic_.CheckUndoRedo();
        pause_.Listen();
    }

    void End() {
        // Callbacks stop first, so that none reaches a disposed part; the model goes last and
        // saves its pending edits.
        pause_.Stop();
        logic_.Dispose();
        view_.Dispose();
        model_.Dispose();
    }

private:
    void layOut() {
        view_.Resize();
        view_.cursor.SelectPanelToday();
        logic_.CheckUndoRedo();
    }

    Model model_;
    Logic logic_{model_};
    Hub hub_{logic_};
    Key key_{hub_};
    View view_;
    Shared::ResizePause pause_;
};

P_StampPanel::P_StampPanel(const StampKind& kind) : kind_(kind) {
    P_StampPanel::Resume();
}

P_StampPanel::~P_StampPanel() = default;

void P_StampPanel::Dispose() {
    if (visit_)
        visit_->End();
    visit_.reset();
}

void P_StampPanel::Resume() {
    // The old visit saves its edits before the new model reads the lists.
    P_StampPanel::Dispose();
    visit_ = Platform::makeOwned<Visit>(kind_);
}

} // namespace MyScene::StampPanel
