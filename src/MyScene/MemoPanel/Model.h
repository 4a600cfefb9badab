#pragma once

#include "MyDataClass/MyData.h"
#include "MyInterface/ModelBase.h"
#include "MyScene/Shared/DayCursor.h"
#include "Platform/Display/Sprite.h"

namespace MyWidget::TouchScrollSwipe {
class W_TouchScrollSwipe;
}

namespace MyScene::MemoPanel {

/// What the model tells its listeners. No part of the scene listens.
namespace Changed {
/// `text`.
inline constexpr QLatin1String InputText{"inputTextChanged"};
} // namespace Changed

/// The chosen day in its calendar window, and the entries shared with the memo list and its editor.
class Model : public MyInterface::ModelBase, public MyInterface::IResize {
public:
    /// For a timed save that nothing starts: edits are stored by `Save` alone.
    static constexpr int DELAY = 5000;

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

    // Kept for the scene's parts; none of them reads these yet.
    const QString& InputText() const { return inputText_; }
    void SetInputText(const QString& text);
    int SelectedIndex = -1;
    int NewItemId = -1;
    Platform::Weak<Platform::Sprite> Header2;
    Platform::Weak<Platform::Shape> OverRect;

private:
    /// The list needs less room than the other input scenes' pads.
    static constexpr int ExtraLandscapeColumns = 3;

    Shared::DayCursor cursor_{ExtraLandscapeColumns};
    QString inputText_;
};

} // namespace MyScene::MemoPanel
