#pragma once

#include "MyInterface/IPage.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/LabelNamePanel/Controls.h"
#include "MyScene/Shared/SceneKeys.h"

namespace MyScene::LabelNamePanel {

/// Where the parts stand.
struct L {
    enum class Part { StampPanel, InputArea };
    static void Set(Part name, Platform::DisplayObject& part);
};

/// The scene's screen. It puts itself on the stage and its parts in the model's `Ctx`.
class View : public UI::Basic::SpriteControl, public MyInterface::IDispose {
public:
    View(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void Dispose() override;

private:
    C_InputArea inputArea_;
    Header::W_Header header_;
    C_ColorStamps stampPanel_;
    C_Pointer pointer_;
};

/// The scene in which the user names the six colour labels. Every keystroke is a setting at once.
class P_LabelName : public Platform::Object, public MyInterface::IPage {
public:
    P_LabelName();

    void Dispose() override;
    /// Builds the view anew, with the first label selected.
    void Resume() override;

private:
    void layOut();

    Model model_;
    Logic logic_{model_};
    Hub hub_{logic_};
    Shared::SceneKey key_{hub_, {.backspaceGoesBack = false}};
    Shared::SceneFrame frame_{key_, [this] { layOut(); }};
    Platform::Owned<View> view_;
};

} // namespace MyScene::LabelNamePanel
