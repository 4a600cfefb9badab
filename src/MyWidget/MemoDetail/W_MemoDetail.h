#pragma once

#include "MyDataClass/MyData.h"
#include "MyInterface/IModel.h"
#include "MyInterface/IView.h"
#include "MyWidget/MemoDetail/B_NativeText.h"

namespace MyWidget::MemoDetail {

/// The memo editor: a page as large as the stage, with an item's icon and day over a field for its memo.
///
/// It stores nothing. Every edit sets "isChanged" in the owner's model, whose `Save` then reads `GetText`.
/// The owner puts a header bar on it, slides it in and out, and calls `Resize` when the stage has changed.
class W_MemoDetail : public MyInterface::SpriteView, public MyInterface::IDispose {
public:
    /// Sets "isChanged" to false.
    explicit W_MemoDetail(MyInterface::IModel& model);

    /// Puts the item's memo into the field. Does nothing for null.
    void Render(const MyDataClass::MyDataPtr& item);
    /// Shows the field and gives it the keyboard.
    void ShowEditor();
    void HideEditor();
    /// Also after `Dispose`.
    QString GetText() const { return field_.input().text(); }

    bool IsChanged() const { return changed_; }
    /// Writes "isChanged" too.
    void SetChanged(bool changed);

    /// For the present stage and `App::Scale`. Item, text, caret and focus stay.
    void Resize() override;
    void Dispose() override;

private:
    /// Returns the number of lines that fill the field's place.
    int layOut();
    void fitLines();
    void drawBackground();
    void drawItem();

    Platform::Weak<MyInterface::IModel> model_;
    std::optional<MyDataClass::MyData> item_;
    bool changed_ = false;
    int dateWidth_ = 1;
    int madeLines_ = 1;

    Platform::Shape iconFrame_;
    Platform::Bitmap icon_;
    Platform::Bitmap date_;
    B_NativeText field_{2};
};

} // namespace MyWidget::MemoDetail
