/*
 * Runs a scrolling column of cards and, one stage width to its right, the detail page of a tapped
 * card. Both sit on the same parent page, so opening and closing slide that page sideways, and
 * detailShown_ tells which side is wanted. Scrolling moves body_ behind mask_ and calls
 * revealCards, which sets by position how each card is drawn. A new size goes through SetSize and
 * then Resize, which lays everything out again. Dispose clears page_ and model_, and the methods
 * that need them test them first.
 */
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"

#include "MyClass/Shell/App.h"
#include "MyScene/Header/W_Header.h"
#include "MyWidget/Scroll/C_TouchScrollbarKit.h"
#include "MyWidget/TouchScrollSwipe/Logic.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"
#include "TILE/F_BmpData.h"

using namespace Platform;
using MyClass::App;
using MyDataClass::MyDataPtr;
using MyScene::Header::W_Header;
using MyWidget::MemoCard::Exposure;
using MyWidget::MemoCard::W_MemoCard;
namespace Entry = MyInterface::Entry;

namespace MyWidget::TouchScrollSwipe {
namespace {

constexpr Rgb Pink = 0xF8BBD0;
constexpr Rgb ThumbColor = 0xB3E5FC;
constexpr double SlideSeconds = 0.5;

void drawBlock(Shape& shape, Rgb color, int width, int height) {
    // Scaling left on the shape would distort the width and height given here.
    shape.setScale(1);
    shape.graphics().clear();
    shape.graphics().beginFill(color);
    shape.graphics().drawRect(0, 0, width, height);
    shape.graphics().endFill();
}

} // namespace

// The parts build on each other: hub_ refers to *logic_, and header_ to detail_ and *hub_, so they
// have to be created in that order.
W_TouchScrollSwipe::W_TouchScrollSwipe(Sprite& page, MyInterface::IModel& model, int width, int height)
    : page_(&page), model_(&model), detail_(model), logic_(std::make_unique<Logic>(model)),
      hub_(std::make_unique<Hub>(*logic_)),
      header_(std::make_unique<W_Header>(detail_, *hub_, W_Header::BackOnly())) {
    // Logic finds the list and its header bar under these two names.
    model.SetByName(Entry::ItemList, Weak<W_TouchScrollSwipe>(this));
    header_->setName(Entry::HeaderDetail);
    header_->Resize();
    model.SetByName(Entry::HeaderDetail, Weak<W_Header>(header_.get()));

    SetSize(width, height);
    draw();
    page.addChild(container_);
    container_.addChild(body_);
    container_.addChild(mask_);
    container_.addChild(track_);
    container_.addChild(thumb_);
    body_.setMask(&mask_);

    using Kit = Scroll::C_TouchScrollbarKit;
    // Comes last, when the parts have been drawn and have their parent.
    kit_ = makeOwned<Kit>(stage(), Kit::Parts{container_, body_, mask_, thumb_, track_});
    kit_->engine().on(Scroll::C_Scrollbar::Moved, this, &W_TouchScrollSwipe::revealCards);
}

// Defined here, where Logic and Hub are complete types, as unique_ptr needs to delete them.
W_TouchScrollSwipe::~W_TouchScrollSwipe() = default;

void W_TouchScrollSwipe::draw() {
    // Measures are given for a cell of 96. A cell of 192 doubles them: the track is 30 wide and
    // the thumb 120 high.
    const double r = App::CellSize() / 96.0;
    const int width = size_.width();
    const int height = size_.height();

    Graphics& background = container_.graphics();
    background.clear();
    background.beginBitmapFill(TILE::tintedDots(Pink));
    background.drawRect(0, 0, width, height);
    background.endFill();

    // Twice as high as the window, so that even an empty list scrolls.
    drawBlock(body_, Pink, width, 2 * height);
    drawBlock(mask_, 0, width, height);
    drawBlock(track_, 0xE1F5FE, toInt(15 * r), height);
    drawBlock(thumb_, ThumbColor, toInt(15 * r), toInt(60 * r));
    thumb_.setFilters(
        {BevelFilter{.distance = 3 * r, .highlightColor = ThumbColor, .shadowColor = 0x03A9F4}});

    container_.setPosition(0, 2 * App::CellSize());
    track_.setPosition(width - 15 * r, 0);
    thumb_.setPosition(track_.position());
    // Just beyond the right edge, so moving the page by minus one stage width brings the detail
    // page to 0.
    detail_.setPosition(stage().stageWidth(), 0);
}

void W_TouchScrollSwipe::SetItems(MemoCard::Cards cards) {
    // The old cards leave the display list before the assignment below lets go of them.
    body_.removeChildren();
    cards_ = std::move(cards);
    for (const auto& card : cards_) {
        // Starts as not visible; revealCards, reached through stackCards, then picks the cards
        // that lie in the window.
        card->SetExposure(Exposure::OutOfView);
        body_.addChild(*card);
    }
    stackCards();
}

void W_TouchScrollSwipe::stackCards() {
    double y = 0;
    for (const auto& card : cards_) {
        card->Move(0, y);
        y += card->height();
    }
    // The scroll bar has to learn the new length of the column. kit_ is null after Dispose.
    if (kit_)
        kit_->Update();
    revealedTop_ = 0;
    revealCards();
}

void W_TouchScrollSwipe::revealCards() {
    const double top = -body_.y();
    const double bottom = top + size_.height();
    // A jump of more than half a window since the last call counts as racing: in a window of 800,
    // going from 100 to 600 does, going from 100 to 400 does not. The exchange stores the new top
    // for the next comparison.
    const bool racing = std::abs(top - std::exchange(revealedTop_, top)) > size_.height() / 2.0;
    // A card stays drawn a little beyond the window, so that a finger going to and fro does not redraw it.
    const double slack = size_.height() / 2.0;
    for (const auto& card : cards_) {
        const double cardTop = card->y();
        const double cardBottom = cardTop + card->extent().bottom();
        // With a window of 800 at top 1000, a card from 1700 to 1900 is in view. One from 1900 to
        // 2100 is out of the window but within the slack of 400, so it keeps its state. One that
        // ends at 500 is above 600 and goes out of view.
        if (cardBottom > top && cardTop < bottom)
            card->SetExposure(racing ? Exposure::Passing : Exposure::InView);
        else if (cardBottom < top - slack || cardTop > bottom + slack)
            card->SetExposure(Exposure::OutOfView);
    }
}

void W_TouchScrollSwipe::ScrollAt(int index) {
    // Takes the first card's height for all of them: index 3 at a height of 200 gives -600,
    // negative because the body moves up. An empty list goes to 0.
    if (kit_)
        kit_->ScrollByAbsPixel(cards_.empty() ? 0 : toInt(-index * cards_.front()->height()));
}

void W_TouchScrollSwipe::Update(const MyDataPtr& item) {
    if (!item)
        return;
    // Does not stop at the first match, so several cards with the same id are all redrawn.
    for (const auto& card : cards_) {
        if (card->id == item->Id)
            card->Render(item);
    }
}

void W_TouchScrollSwipe::OnItemTapped(MyInterface::ITapItem& item) {
    const auto* card = dynamic_cast<W_MemoCard*>(&item);
    // detailShown_ is set as soon as the slide begins, so a second tap during the slide opens
    // nothing.
    if (!card || !card->GetData() || !model_ || detailShown_)
        return;
    model_->SetByName(Entry::SelectedData, card->GetData());
    ShowDetail(card->GetData());
}

void W_TouchScrollSwipe::ShowDetail(const MyDataPtr& item) {
    detail_.Render(item);
    slideIn();
}

void W_TouchScrollSwipe::slideIn() {
    if (!page_)
        return;
    detailShown_ = true;
    page_->addChild(detail_);
    // The editor appears when the page has come to rest; HideDetail takes it away before the page
    // moves again.
    slide(-stage().stageWidth(), Easing::ExpoOut, [this] { detail_.ShowEditor(); });
}

MyInterface::IHub& W_TouchScrollSwipe::GetHub() {
    return *hub_;
}

void W_TouchScrollSwipe::HideDetail() {
    // Tests and clears the flag in one step, so a second call, say a swipe after the back arrow,
    // neither slides nor saves again.
    if (!page_ || !std::exchange(detailShown_, false))
        return;
    detail_.HideEditor();
    // The detail page stays attached until the slide has ended, since it is still partly in view.
    slide(0, Easing::ExpoInOut, [this] { detail_.RemoveFromParent(); });
    if (model_)
        model_->Save();
}

// From wherever the page is, so one slide can take over from the other. Whole pixels keep the patterns sharp.
void W_TouchScrollSwipe::slide(double to, QEasingCurve::Type easing, std::function<void()> finished) {
    const auto movePage = [this](double x) {
        if (page_)
            page_->setX(roundToInt(x));
    };
    slide_.start({page_->x(), to, SlideSeconds, easing}, movePage, std::move(finished));
}

void W_TouchScrollSwipe::SetSize(int width, int height) {
    // Keeps both sides at 1 or more, even for a size of zero or less.
    size_ = {std::max(1, width), std::max(1, height)};
}

void W_TouchScrollSwipe::setWidth(double width) {
    SetSize(toInt(width), size_.height());
    Resize();
}

void W_TouchScrollSwipe::setHeight(double height) {
    SetSize(size_.width(), toInt(height));
    Resize();
}

void W_TouchScrollSwipe::Resize() {
    draw();
    for (const auto& card : cards_) {
        // Set before the new size, so that cards outside the window stay undrawn; stackCards
        // reveals the others once their places are known.
        card->SetExposure(Exposure::OutOfView);
        card->SetSize(size_.width(), W_MemoCard::UsualHeight());
        card->Resize();
    }
    stackCards();
    detail_.Resize();
    header_->Resize();

    if (detailShown_ && page_) {
        // The slide's target depends on the stage width, so an open detail page is slid in again
        // from the start with the new width.
        page_->setX(0);
        slideIn();
    } else {
        // A slide back to 0 has the same target at any width and is simply brought to its end.
        slide_.finish();
    }
}

void W_TouchScrollSwipe::DrawRoundRect(Graphics& graphics, const QRectF& rect, double corner, Rgb fill,
                                       Rgb line, double thickness) {
    graphics.lineStyle(thickness, line);
    graphics.beginFill(fill);
    graphics.drawRoundRect(rect.x(), rect.y(), rect.width(), rect.height(), corner);
    graphics.endFill();
}

void W_TouchScrollSwipe::Tint(DisplayObject& object, Rgb color, double amount) {
    object.setColorTransform(ColorTransform::tint(color, std::clamp(amount, 0.0, 1.0)));
}

void W_TouchScrollSwipe::OnSwipe(const SwipeEvent& event) {
    // Swipes to the left are ignored. HideDetail itself does nothing when no detail page is open.
    if (event.offsetX > 0)
        HideDetail();
}

void W_TouchScrollSwipe::Dispose() {
    // Stopped first, so that no later step moves the page again.
    slide_.stop();
    // An attached detail page means that the page may be shifted, even halfway through closing.
    // This has to run while page_ is set and before detail_ is disposed of.
    if (page_ && detail_.parent())
        page_->setX(0);
    detailShown_ = false;
    logic_->Dispose();
    model_ = nullptr;
    page_ = nullptr;
    kit_.reset();
    detail_.Dispose();
    container_.removeFromParent();
}

} // namespace MyWidget::TouchScrollSwipe
