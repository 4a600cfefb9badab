#pragma once

#include "MyDataClass/MyData.h"
#include "MyInterface/ModelBase.h"
#include "MyScene/Shared/DayCursor.h"

namespace MyWidget::TouchScrollSwipe {
class W_TouchScrollSwipe;
}

namespace MyScene::MemoPanel {

/// The chosen day in its calendar window, and the entries shared with the memo list and its editor.
class Model : public MyInterface::ModelBase, public MyInterface::IResize {
public:
    /// Stores the editor's text, if it has changed, as an undoable step.
    void Save() override;
    /// Saves first, so the memo list must still exist.
    void Dispose() override;
    /// Counts the window's rows and columns for the present stage.
    void Resize() override { cursor_.Resize(); }

    Shared::DayCursor& Cursor() { return cursor_; }
    /// The items of the six weeks shown, by date.
    static MyDataClass::MyDataList GetDataList();
    /// Null until the view has made it.
    MyWidget::TouchScrollSwipe::W_TouchScrollSwipe* ItemList() const;

private:
    /// The list needs less room than the other input scenes' pads.
    static constexpr int ExtraLandscapeColumns = 3;

    Shared::DayCursor cursor_{ExtraLandscapeColumns};
};

} // namespace MyScene::MemoPanel
