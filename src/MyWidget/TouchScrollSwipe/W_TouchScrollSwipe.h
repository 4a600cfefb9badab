#pragma once

#include "MyInterface/IHub.h"
#include "MyWidget/MemoCard/W_MemoCard.h"
#include "MyWidget/MemoDetail/W_MemoDetail.h"
#include "Platform/Core/Tween.h"

namespace MyScene::Header {
class W_Header;
}

namespace MyWidget::Scroll {
class C_TouchScrollbarKit;
}

namespace MyWidget::TouchScrollSwipe {

class Hub;
class Logic;

/// The memo list: cards that scroll by touch. A tap on one slides the owner's page away and the memo editor
/// in; the editor's back arrow slides them back and has the owner's model `Save`.
///
/// It writes these entries of that model:
/// - "item_list", a `Platform::Weak<W_TouchScrollSwipe>`. So save before dropping the list; after `Dispose`
///   alone the editor's text can still be read.
/// - "selected_data", the `MyDataClass::MyDataPtr` of the card tapped last.
/// - "header_detail", a `Platform::Weak<MyScene::Header::W_Header>`.
class W_TouchScrollSwipe : public Platform::Object,
                           public MyInterface::IView,
                           public MyInterface::IItemHolder,
                           public MyInterface::IDispose {
public:
    /// Adds itself to `page`, two cells down.
    W_TouchScrollSwipe(Platform::Sprite& page, MyInterface::IModel& model, int width = 100, int height = 100);
    ~W_TouchScrollSwipe() override;

    /// Takes the cards (see `MemoCard::MakeCards`) in place of the earlier ones, and goes to the top.
    void SetItems(MemoCard::Cards cards);
    const MemoCard::Cards& Items() const { return cards_; }
    /// Scrolls until that card is at the top, or as near as it gets.
    void ScrollAt(int index);
    /// Renders the item's cards again. Does nothing for null.
    void Update(const MyDataClass::MyDataPtr& item);

    MemoDetail::W_MemoDetail& Detail() { return detail_; }
    /// The hub of the editor's header bar, which also steps the undo stack.
    MyInterface::IHub& GetHub();
    /// From the start of the slide in to the start of the slide back.
    bool IsDetailShown() const { return detailShown_; }
    void ShowDetail(const MyDataClass::MyDataPtr& item);
    void HideDetail();

    /// For the next `Resize`.
    void SetSize(int width, int height);
    /// Also fits the cards to the list's width and the cell size. The list goes back to its top and to its
    /// first place on the page; an open editor slides in again, with its text and caret.
    void Resize() override;
    void Dispose() override;

    /// A rounded rectangle with corners given as an ellipse's size, filled and outlined.
    static void DrawRoundRect(Platform::Graphics& graphics, const QRectF& rect, double corner,
                              Platform::Rgb fill, Platform::Rgb line, double thickness);
    /// Moves every colour of `object` toward `color` by `amount` (0 to 1); alpha stays.
    static void Tint(Platform::DisplayObject& object, Platform::Rgb color, double amount = 1);
    /// A swipe to the right leaves the editor, as the back arrow does. The list does not listen for swipes.
    void OnSwipe(const Platform::SwipeEvent& event);

    void OnItemTapped(MyInterface::ITapItem& item) override;
    void OnItemSelected(MyInterface::ITapItem& /*item*/) override {}
    void OnItemUnselected(MyInterface::ITapItem& /*item*/) override {}

    void AddOn(Platform::Sprite& parent) override { parent.addChild(container_); }
    void RemoveFromParent() override { container_.removeFromParent(); }
    void Move(double x, double y) override { container_.setPosition(x, y); }
    void Rotate() override {}
    const QString& name() const override { return container_.name(); }
    void setName(const QString& name) override { container_.setName(name); }
    double width() const override { return size_.width(); }
    void setWidth(double width) override;
    double height() const override { return size_.height(); }
    void setHeight(double height) override;

private:
    void draw();
    void stackCards();
    void revealCards();
    void slideIn();
    void slide(double to, QEasingCurve::Type easing, std::function<void()> finished);

    Platform::Weak<Platform::Sprite> page_;
    Platform::Weak<MyInterface::IModel> model_;
    QSize size_;
    bool detailShown_ = false;
    /// How far the body was scrolled when the cards were last told what shows.
    double revealedTop_ = 0;

    Platform::Sprite container_;
    Platform::Sprite body_;
    Platform::Shape mask_;
    Platform::Sprite track_;
    Platform::Sprite thumb_;
    MemoCard::Cards cards_;
    MemoDetail::W_MemoDetail detail_;

    std::unique_ptr<Logic> logic_;
    std::unique_ptr<Hub> hub_;
    std::unique_ptr<MyScene::Header::W_Header> header_;
    Platform::Owned<Scroll::C_TouchScrollbarKit> kit_;
    Platform::Tween slide_;
};

} // namespace MyWidget::TouchScrollSwipe
