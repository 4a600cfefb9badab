/*
 * Draws the card that asks for a rating and fits its words to it. The constructor takes the texts
 * for the language, sizes everything in calendar cells, adds the parts from top to bottom and
 * sends a click on a button to the hub as that button's choice. `fitTexts` then shrinks the type
 * until the stacked parts fit the card, and `stack` gives them their final places.
 */
#include "MyScene/RateMePanel/C_RateMe.h"

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"

using namespace Platform;
using MyClass::App;
using MyClass::MySettings;

namespace MyScene::RateMePanel {
namespace {

constexpr QSizeF CardCells(5.75, 6.75);

int gap() {
    // Multiplies before dividing, because the division drops the remainder: a cell of 96 gives 16,
    // one of 100 gives 1600 / 96 = 16, whereas 16 / 96 alone would be 0.
    return 16 * App::CellSize() / 96;
}

/// `size` is for a cell of 96 pixels.
TextStyle boldSans(double size, Rgb color) {
    return {.family = "_sans", .size = size * App::CellSize() / 96, .color = color, .bold = true};
}

ButtonContext buttonOf(QSizeF cells, Rgb backColor, Rgb fontColor) {
    // Their words are too long for the usual buttons.
    if (MySettings::GetLang() == u"_RU" || MySettings::GetLang() == u"_ID")
        cells = {4.5, 0.75};
    // For a cell of 96, {4, 1} becomes 384 by 96 pixels, and the long-worded languages get 432 by
    // 72 for all three buttons.
    const QSizeF size = cells * App::CellSize();
    return {.w = size.width(), .h = size.height(), .backColor = backColor, .fontColor = fontColor};
}

ButtonContext lesserButton() {
    return buttonOf({2.5, 0.75}, 0xBA68C8, CONST::COLOR::OFFWHITE);
}

void shrinkUntil(TextField& field, const std::function<bool()>& fits) {
    TextStyle style = field.style();
    // Tests first, so a text that fits keeps its size. Each further round takes off one unit and
    // measures again; it gives up before the size reaches zero, even if the text still does not
    // fit.
    while (!fits() && --style.size > 0)
        field.setStyle(style);
}

} // namespace

B_Btn::B_Btn(const QString& name, MyInterface::IHub& hub, const ButtonContext& context)
    : TextButton(name, hub,
                 {.area = {context.x, context.y, context.w, context.h},
                  .backColor = context.backColor,
                  .text = {.family = "_typewriter", .size = 28, .color = context.fontColor, .bold = true},
                  .outlined = true}) {
    setFilters({DropShadowFilter()});
    setHandCursor(true);
}

C_RateMe::C_RateMe(MyInterface::IHub& hub)
    : texts_(getText(MySettings::GetLang(), MySettings::GetLocale())),
      title_(boldSans(26, 0x9C27B0), texts_.title), message_(boldSans(24, 0x000000), texts_.message),
      rateNow_(texts_.rate_now, hub, buttonOf({4, 1}, 0xAB47BC, 0xFFFFAA)),
      noThanks_(texts_.no_thanks, hub, lesserButton()), later_(texts_.later, hub, lesserButton()) {
    const double s = App::CellSize();
    graphics().lineStyle(3 * s / 96, 0x000000);
    graphics().beginFill(0xFCF9EB);
    graphics().drawRect({QPointF(), CardCells * s});
    graphics().endFill();

    message_.setWordWrap(true);
    // The width must be set before `fitTexts`, since the wrapping decides the height that is
    // measured there.
    message_.setWidth(4.25 * s);
    addChild(title_);
    addChild(message_);
    const auto add = [this, &hub](B_Btn& button, const QString& choice) {
        addChild(button);
        // `choice` is copied because it is a temporary made for the call of `add`; the hub is only
        // referred to and must outlive the card's clicks.
        button.on(Events::Click, this, [&hub, choice](PointerEvent& click) {
            click.stopPropagation();
            hub.Send(EVENT::CmdType::btnClick, choice);
        });
    };
    // `stack` walks the children in the order they were added, so this order is the one on the
    // card.
    add(rateNow_, Choice::RateNow);
    add(noThanks_, Choice::NoThank);
    add(later_, Choice::Later);

    fitTexts();
    // Needed once more, because `fitTexts` changes the type of two buttons after its last
    // measuring.
    stack();
}

// The fonts are the system's, so only measuring tells whether a language fits.
void C_RateMe::fitTexts() {
    const QSizeF card = CardCells * App::CellSize();
    shrinkUntil(title_, [&] { return title_.width() <= card.width() - 2 * gap(); });
    // `stack` really moves the parts each time it measures. For a cell of 96 the card is 648 high,
    // so the last part must end at 632 or above.
    shrinkUntil(message_, [&] { return stack() <= card.height() - gap(); });

    // The two lesser buttons share the smallest size of the three, and `rateNow_` keeps its own:
    // 28, 22 and 18 leave it at 28 and set both others to 18.
    const double lesser = std::min({rateNow_.GetTextSize(), noThanks_.GetTextSize(), later_.GetTextSize()});
    noThanks_.SetTextSize(lesser);
    later_.SetTextSize(lesser);
}

double C_RateMe::stack() {
    const double middle = CardCells.width() * App::CellSize() / 2;
    // Starting one gap down gives the first part a double margin: for a cell of 96 it stands at
    // 32, and later parts follow 16 below the one before.
    double bottom = gap();
    for (DisplayObject* part : children()) {
        part->setPosition(middle - part->localBounds().center().x(), bottom + gap());
        bottom = part->y() + part->height();
    }
    return bottom;
}

} // namespace MyScene::RateMePanel
