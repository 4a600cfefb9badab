#pragma once

#include "MyScene/InkPanel/Hub.h"
#include "MyScene/InkPanel/Logic.h"
#include "MyScene/InkPanel/View.h"

namespace MyScene::InkPanel {

/// The scene "Ink": free-hand drawing on the days of the shown month.
class VM_InkPad : public Platform::Object, public MyInterface::IPage {
public:
    VM_InkPad();

    /// Writes every changed day.
    void Dispose() override;
    void Resume() override {}
    Logic& GetLogic() { return logic_; }

private:
    void onKey(Platform::KeyEvent& key);
    void beforeResize();
    void layOut();

    Model model_;
    Hub hub_;
    Key key_{hub_};
    View view_{model_, hub_};
    Logic logic_{model_, view_};
    Shared::ResizePause stageEvents_;
};

} // namespace MyScene::InkPanel
