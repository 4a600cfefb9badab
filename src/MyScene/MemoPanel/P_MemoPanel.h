#pragma once

#include "MyInterface/IPage.h"
#include "MyScene/MemoPanel/Hub.h"
#include "MyScene/MemoPanel/Logic.h"
#include "MyScene/MemoPanel/Model.h"
#include "MyScene/MemoPanel/View.h"

namespace MyScene::MemoPanel {

/// The memo scene: a window on the month with a day cursor, and a card for every item, which opens its memo.
/// It is made anew for every visit.
class P_MemoPanel : public Platform::Object, public MyInterface::IPage {
public:
    P_MemoPanel();

    /// Stores the text of an editor that is still open.
    void Dispose() override;
    void Resume() override {}

private:
    void onResize();

    Model model_;
    Logic logic_{model_};
    Hub hub_{logic_};
    Key key_{hub_};
    View view_{model_, hub_};
    Platform::ResizeWatcher watcher_;
};

} // namespace MyScene::MemoPanel
