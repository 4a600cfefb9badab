/*
 * Shows an item's card beside a point on the stage, with a wedge to that point and buttons whose
 * names go to the hub. `Show` and `PointAt` set `target_` and run `layOut`, which measures,
 * rebuilds the card if the cell size has changed, and places it; `Show` then zooms it from the
 * point. `item_` and `target_` are kept outside the card, so that a new one can be filled and
 * placed. A resize while the pop-up is shown drops the target, which centres the card.
 */
#include "MyWidget/Popup/W_Popup.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/Layout.h"
#include "MyWidget/ItemIcon.h"
#include "MyWidget/Popup/B_Btn.h"
#include "MyWidget/Popup/B_DateBar.h"
#include "MyWidget/Popup/B_Pointer.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using MyClass::App;

namespace MyWidget::Popup {
namespace {

constexpr int CardCells = 5;
constexpr double LineWidth = 1;
/// Each button starts this far below its line, so that a row of the card shows between them.
constexpr double LineGap = 2;
/// "OK" is shorter by this and moved right by this, past the card's edge, where the corners cut it: the line
/// between "CANCEL" and "OK" shows in a gap of twice this.
constexpr double OkInset = 2;

ButtonContext buttonOf(double width, double cell, bool isDefault = false) {
    return {.w = width, .h = 1.25 * cell - LineGap, .fontColor = 0x9E9E9E, .isDefault = isDefault};
}

/// Along one axis: whole cells away from `middle`, on the side of the point that has more room.
double centreBeside(double point, int middle, int cell, int stageLength) {
    const int cells = toInt(point - middle) / cell;
    // With a cell of 40 and a middle of 320, a point at 500 is 4 cells away and gives 360; one at
    // 140 gives 280. Before clamping, the centre is thus 3 cells or more from the point, which
    // leaves the point at least half a cell outside the card, whose edge is 2.5 cells from its
    // centre.
    const double centre = middle + cell * (point < middle ? cells + 3 : cells - 3);
    // In a small window the buttons must stay within reach.
    const double half = std::min(CardCells * cell, stageLength) / 2.0;
    // On a stage shorter than the card both limits are half the stage, which centres the card: one
    // of 200 on a stage of 160 gets 80.
    return std::clamp(centre, half, stageLength - half);
}

QPointF cardCentreFor(const std::optional<QPointF>& point) {
    const int cell = App::CellSize();
    const QSize size = stage().size();
    const QPoint middle(size.width() / 2, size.height() / 2);
    QPointF centre = middle;
    if (point && App::IsLandscape())
        centre.setX(centreBeside(point->x(), middle.x() + cell, cell, size.width()));
    else if (point)
        centre.setY(centreBeside(point->y(), middle.y(), cell, size.height()));
    return centre;
}

} // namespace

/// Everything that is built for one cell size. Its origin is the card's centre.
class W_Popup::Card : public Sprite {
public:
    explicit Card(int cell);

    int cell() const { return cell_; }
    void render(const MyDataClass::MyData& item);
    /// `target` is relative to the card's centre.
    void pointAt(const std::optional<QPointF>& target);
    void resetButtons();

private:
    void drawFrame();
    void drawShadow();

    int cell_;
    // Must stand before the buttons, whose sizes are worked out from it while the members are
    // built in this order.
    double side_;
    Bitmap shadow_;
    B_Pointer wedge_;
    Sprite frame_;
    Shape corners_;
    B_DateBar dateStrip_;
    Bitmap item_;
    B_Btn memo_;
    B_Btn cancel_;
    B_Btn ok_;
};

W_Popup::Card::Card(int cell)
    : cell_(cell), side_(CardCells * cell), dateStrip_(CardCells * cell, cell),
      memo_(Button::Memo, {"add_circle", "subject"}, buttonOf(side_, cell)),
      cancel_(Button::Cancel, {"delete_forever"}, buttonOf(side_ / 2, cell)),
      ok_(Button::Ok, {"check"}, buttonOf(side_ / 2 - OkInset, cell, true)) {
    addChild(shadow_);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&wedge_, &frame_, &corners_}) {
        addChild(*part);
        // Moves the top left corner so that the card's centre is the origin, about which it is
        // scaled.
        part->setPosition(-side_ / 2, -side_ / 2);
    }
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{&dateStrip_, &item_, &memo_, &cancel_, &ok_})
        frame_.addChild(*part);
    frame_.setMask(&corners_);
    drawFrame();

    item_.setPosition(1.5 * cell, 1.25 * cell);
    // With a cell of 96 the line is at 240 and the button runs from 242 to 360, where the next
    // line starts.
    memo_.Move(0, 2.5 * cell + LineGap);
    cancel_.Move(0, 3.75 * cell + LineGap);
    ok_.Move(side_ - ok_.width() + OkInset, cancel_.y());
}

void W_Popup::Card::drawFrame() {
    Graphics& frame = frame_.graphics();
    frame.beginFill(CONST::COLOR::OFFWHITE);
    frame.drawRect(0, 0, side_, side_);
    frame.endFill();
    for (const QRectF& line :
         {QRectF(0, 2.5 * cell_, side_, LineWidth), QRectF(0, 3.75 * cell_, side_, LineWidth),
          QRectF(side_ / 2, 3.75 * cell_, LineWidth, 1.25 * cell_)}) {
        frame.beginFill(0x212121);
        frame.drawRect(line);
        frame.endFill();
    }

    corners_.graphics().beginFill(0);
    corners_.graphics().drawRoundRect(0, 0, side_, side_, roundToInt(cell_ / 3.0));
    corners_.graphics().endFill();
}

void W_Popup::Card::render(const MyDataClass::MyData& item) {
    dateStrip_.UpdateDate(item.Date);
    const double distance = 6 * cell_ / 96.0;
    BitmapData doubled(2.25 * cell_, 1.25 * cell_);
    // The icon is drawn at twice its size: at a cell of 96 the bitmap of 216 by 120 has room for
    // 108 by 60 of it.
    doubled.draw(DrawItemIcon(item, {.dot = cell_ / 12, .textLabel = cell_ / 12}), scaleThenMove(2, 2));
    doubled.applyFilter(DropShadowFilter{.distance = distance, .alpha = 0.3});
    item_.setBitmapData(doubled);
}

void W_Popup::Card::pointAt(const std::optional<QPointF>& target) {
    const QPointF centre(side_ / 2, side_ / 2);
    // The wedge has its origin at the card's corner, so the target is moved by half a side.
    // Without a target the tip falls on the centre and the wedge has no area.
    wedge_.Draw(centre, centre + target.value_or(QPointF()), App::IsLandscape());
    drawShadow();
}

// A picture of its own: as a filter it would be blurred anew in every frame of the zoom and of a ripple.
void W_Popup::Card::drawShadow() {
    const double reach = 10 * cell_ / 96.0;
    const QRectF outline = wedge_.localBounds() | corners_.localBounds();
    const QRect area = outline.adjusted(0, 0, 2 * reach, 2 * reach).toAlignedRect();

    BitmapData pixels(area.width(), area.height());
    // A wedge pointing up or left can give `area` a negative corner; moving by its opposite brings
    // the drawing into the bitmap, and `setPosition` below puts it back.
    const QTransform placement = QTransform::fromTranslate(-area.x(), -area.y());
    pixels.draw(wedge_, placement);
    pixels.draw(corners_, placement);
    pixels.applyFilter(
        DropShadowFilter{.distance = reach, .alpha = 0.5, .blurX = reach, .blurY = reach, .knockout = true});
    shadow_.setBitmapData(pixels);
    shadow_.setPosition(wedge_.position() + area.topLeft());
}

void W_Popup::Card::resetButtons() {
    for (B_Btn* button : {&memo_, &cancel_, &ok_})
        button->Reset();
}

// A resize is taken up after the pages have had theirs, since measuring changes what they compare with.
W_Popup::W_Popup(MyInterface::IHub& hub)
    : hub_(hub), watcher_([this] {
          target_.reset();
          post(this, [this] { Resize(); });
      }) {
    addChild(dim_);
    measure();
    on(Events::Click, this, &W_Popup::onClick);
    on(Events::PointerDown, this, [](Event& event) {
        event.stopPropagation();
        stage().cancelSwipe();
    });
    on(Events::Wheel, this, [](Event& event) { event.stopPropagation(); });
}

// Defined here, where `Card` is a complete type that can be destroyed.
W_Popup::~W_Popup() = default;

void W_Popup::Render(const MyDataClass::MyData& item) {
    item_ = item;
    card_->render(item);
}

void W_Popup::Show(QPointF point) {
    // Comes first: it stops a zoom still running and works out `cardCentre_`, towards which the
    // card moves.
    PointAt(point);
    motion_.start({0, 1, 0.3, Easing::BackOut}, [this, point](double progress) {
        card_->setPosition(point + (cardCentre_ - point) * progress);
        card_->setScale(progress);
    });
}

void W_Popup::PointAt(QPointF point) {
    target_ = point;
    layOut();
    setVisible(true);
    watcher_.listen();
}

void W_Popup::Hide() {
    setVisible(false);
    card_->resetButtons();
    motion_.stop();
    watcher_.stop();
}

void W_Popup::Resize() {
    // Asked before `layOut`, whose `measure` marks the present layout as done.
    if (watcher_.isOutOfDate())
        target_.reset();
    layOut();
}

void W_Popup::Dispose() {
    Hide();
    removeFromParent();
}

void W_Popup::measure() {
    MyClass::Layout::Measure();
    watcher_.markLaidOut();
    const int cell = App::CellSize();
    cardSize_ = QSize(CardCells * cell, CardCells * cell);
    // The card's parts are built for one cell size, so another size needs a new card. The old one
    // leaves its parent before it is replaced.
    if (!card_ || card_->cell() != cell) {
        if (card_)
            card_->removeFromParent();
        card_ = makeOwned<Card>(cell);
        addChild(*card_);
        if (item_)
            card_->render(*item_);
    }
}

void W_Popup::layOut() {
    measure();
    dim_.graphics().clear();
    dim_.graphics().beginFill(0xFF9999, 0.3);
    dim_.graphics().drawRect(QRect({}, stage().size()));
    dim_.graphics().endFill();

    // Ends a zoom under way, or its next step would overwrite the place and scale set below.
    motion_.stop();
    cardCentre_ = cardCentreFor(target_);
    card_->setPosition(cardCentre_);
    card_->setScale(1);
    card_->pointAt(target_ ? std::optional(*target_ - cardCentre_) : std::nullopt);
}

void W_Popup::onClick(PointerEvent& event) {
    event.stopPropagation();
    // A click beside the buttons is swallowed and sends nothing.
    if (const auto* button = dynamic_cast<B_Btn*>(event.target))
        hub_.Send(EVENT::CmdType::btnClick, button->name());
}

} // namespace MyWidget::Popup
