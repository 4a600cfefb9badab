#pragma once

#include "MyDataClass/MyData.h"
#include "MyInterface/ITapItem.h"
#include "MyInterface/IView.h"
#include "Platform/Display/Bitmap.h"

namespace MyWidget::MemoCard {

class A_MemoRender;

enum class Exposure {
    OutOfView,
    /// Too fast to read. The memo, whose emoji take longest to draw, is left out.
    Passing,
    InView
};

/// One row of the memo list: an item's icon over its date, and the start of its memo.
///
/// A month can hold hundreds, so a card draws nothing and keeps no pictures unless it is on the stage and in
/// its list's view.
class W_MemoCard : public MyInterface::SpriteView,
                   public MyInterface::ITapItem,
                   public MyInterface::IDispose {
public:
    /// The holder must outlive the card.
    W_MemoCard(MyInterface::IItemHolder& holder, A_MemoRender& renderer, int width, int height);

    /// A card is a cell and a quarter high.
    static int UsualHeight();

    void Render(MyDataClass::MyDataPtr item);
    const MyDataClass::MyDataPtr& GetData() const { return item_; }
    /// The memo, or the row of dots that stands for none.
    QString shownText() const;
    /// The item's `Id`, by which the list finds the card. The owner sets it.
    int id = 0;

    /// The list says which of its cards can be seen. A card outside a list always can.
    void SetExposure(Exposure exposure);

    /// For the next `Resize`, which keeps the item.
    void SetSize(int width, int height) { size_ = {width, height}; }
    void Resize() override;
    void Dispose() override;

    void OnTap() override { holder_.OnItemTapped(*this); }
    void OnSelect() override { holder_.OnItemSelected(*this); }
    void OnUnselect() override { holder_.OnItemUnselected(*this); }

    Platform::BitmapData iconPicture() const { return icon_.bitmapData(); }
    void setIconPicture(const Platform::BitmapData& picture) { icon_.setBitmapData(picture); }
    void setTextPicture(const Platform::BitmapData& picture) { text_.setBitmapData(picture); }
    QRectF textArea() const;
    /// The background with its outline, drawn or not.
    const QRectF& extent() const { return extent_; }

protected:
    QRectF contentBounds() const override { return extent_; }

private:
    void refresh();
    void drawBackground();
    void drawItem();
    void drawMemo();
    void dropPictures();

    MyInterface::IItemHolder& holder_;
    A_MemoRender& renderer_;
    MyDataClass::MyDataPtr item_;
    QSize size_;
    int cell_ = 0;
    int outline_ = 0;
    QRectF extent_;
    Exposure exposure_ = Exposure::InView;
    bool drawn_ = false;

    Platform::Bitmap icon_;
    Platform::Bitmap date_;
    Platform::Bitmap text_;
};

using Cards = std::vector<Platform::Owned<W_MemoCard>>;

/// One card of the usual height for each item, rendered and with its `id`.
Cards MakeCards(MyInterface::IItemHolder& holder, const MyDataClass::MyDataList& items, int width);

} // namespace MyWidget::MemoCard
