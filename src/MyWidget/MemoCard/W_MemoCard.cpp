/*
 * Draws a card's pictures only when they can be seen, and frees them otherwise. A new item, size
 * or exposure goes through `refresh`, which draws the background and item once and the memo as a
 * second step. `drawn_` guards the first step and the parent of `text_` the second. `dropPictures`
 * takes back both, so it must run before `refresh` wherever the old pictures no longer fit.
 */
#include "MyWidget/MemoCard/W_MemoCard.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "MyWidget/DateRender.h"
#include "MyWidget/ItemIcon.h"
#include "MyWidget/MemoCard/A_MemoRender.h"
#include "Platform/Core/Numbers.h"
#include "TILE/F_BmpData.h"

using namespace Platform;
using MyClass::App;

namespace MyWidget::MemoCard {
namespace {

constexpr int MemoLines = 3;
constexpr Rgb LineColor = 0xCCCCCC;

} // namespace

W_MemoCard::W_MemoCard(MyInterface::IItemHolder& holder, A_MemoRender& renderer, int width, int height)
    : holder_(holder), renderer_(renderer), size_(width, height) {
    Sprite::setName(u"MemoCard"_qs);
    on(Events::AddedToStage, this, &W_MemoCard::refresh);
    W_MemoCard::Resize();
}

int W_MemoCard::UsualHeight() {
    return toInt(1.25 * App::CellSize());
}

void W_MemoCard::Render(MyDataClass::MyDataPtr item) {
    item_ = std::move(item);
    // With `drawn_` still true, `refresh` would keep the old item's pictures.
    dropPictures();
    refresh();
}

QString W_MemoCard::shownText() const {
    const QString memo = item_ ? item_->Memo.value_or(QString()) : QString();
    return memo.isEmpty() ? u"........."_qs : memo;
}

void W_MemoCard::SetExposure(Exposure exposure) {
    exposure_ = exposure;
    if (exposure == Exposure::OutOfView)
        dropPictures();
    else
        refresh();
}

void W_MemoCard::Resize() {
    dropPictures();
    cell_ = App::CellSize();
    outline_ = roundToInt(cell_ / 48.0);
    const int inset = roundToInt(outline_ / 2.0);
    // At a cell of 96 the outline is 2, `inset` 1 and `edge` 0, so the extent is the whole size.
    // An outline of 3 gives `inset` 2 and `edge` 0.5.
    const double edge = inset - outline_ / 2.0;
    extent_ = {edge, edge, std::max(1.0, size_.width() - 2 * edge), std::max(1.0, size_.height() - 2 * edge)};
    contentChanged();
    refresh();
}

void W_MemoCard::Dispose() {
    removeFromParent();
    dropPictures();
    item_.reset();
}

QRectF W_MemoCard::textArea() const {
    // A cell of 96 and a width of 480 give x 117.6 and a width of 360. The floor of 1 keeps a
    // narrow card from asking for an empty bitmap.
    return {QPointF(1.225 * cell_, 0.125 * cell_),
            QSize(std::max(1, toInt(size_.width() - 1.25 * cell_)), cell_)};
}

void W_MemoCard::refresh() {
    if (exposure_ == Exposure::OutOfView || !isOnStage())
        return;
    if (!std::exchange(drawn_, true)) {
        drawBackground();
        if (item_)
            drawItem();
    }
    // Apart from the rest, since a card first drawn in passing gets its memo only once it is
    // `InView`. One going from `InView` to `Passing` keeps the memo it has.
    if (item_ && exposure_ == Exposure::InView && !text_.parent())
        drawMemo();
}

void W_MemoCard::drawBackground() {
    const double half = outline_ / 2.0;
    graphics().lineStyle(outline_, LineColor);
    graphics().beginBitmapFill(TILE::tintedDots(0x333333));
    // Pulled in by half the stroke, which is centred on its path, so that the outline stays within
    // `extent_`.
    graphics().drawRect(extent_.adjusted(half, half, -half, -half));
    graphics().endFill();

    graphics().lineStyle(1, LineColor);
    graphics().beginFill(CONST::COLOR::OFFWHITE);
    graphics().drawRoundRect(cell_ / 8.0, cell_ / 8.0, cell_, cell_, 15 * cell_ / 96.0);
    graphics().endFill();
}

void W_MemoCard::drawItem() {
    const double margin = cell_ / 8.0;
    icon_.setBitmapData(DrawItemIcon(*item_, {.dot = cell_ / 9, .textLabel = cell_ / 6}));
    icon_.setPosition(margin, margin);

    BitmapData date(cell_, cell_ / 2.0);
    A_DateRender::getInstance().Render(date, item_->Date);
    date_.setBitmapData(date);
    date_.setPosition(margin, margin + cell_ / 2.0);
    addChild(icon_);
    addChild(date_);
}

void W_MemoCard::drawMemo() {
    const QRectF area = textArea();
    BitmapData text(area.width(), area.height());
    // `MakeCards` gives one renderer to all its cards, so the size is set anew before each
    // drawing.
    renderer_.SetSize(text.width(), text.height(), MemoLines);
    renderer_.Resize();
    renderer_.DrawAt(text, shownText());
    text_.setBitmapData(text);
    text_.setPosition(area.topLeft());
    addChild(text_);
}

void W_MemoCard::dropPictures() {
    if (!std::exchange(drawn_, false))
        return;
    graphics().clear();
    removeChildren();
    for (Bitmap* picture : {&icon_, &date_, &text_})
        picture->setBitmapData({});
}

Cards MakeCards(MyInterface::IItemHolder& holder, const MyDataClass::MyDataList& items, int width) {
    const int height = W_MemoCard::UsualHeight();
    Cards cards;
    cards.reserve(items.size());
    for (const auto& item : items) {
        auto& card =
            cards.emplace_back(makeOwned<W_MemoCard>(holder, A_MemoRender::getInstance(), width, height));
        // The card is not on a stage yet, so this stores the item and draws nothing.
        card->Render(item);
        card->id = item->Id;
    }
    return cards;
}

} // namespace MyWidget::MemoCard
