/*
 * Shows storage news on one reused card that fades in, stays for a time set by the kind of news
 * and fades out. The listener set in the constructor calls Show, which keeps the kind and the
 * message, puts the notice on the stage and lays it out. From then on fade_ drives the alpha,
 * hold_ starts the fade-out and raise_ keeps the notice above other scenes. layOut works from the
 * kept kind and message, so a resize can redraw the card without fresh news.
 */
#include "MyWidget/StoreNotice/W_StoreNotice.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "Platform/Core/Events.h"
#include "Platform/Display/Filters.h"
#include "Platform/Display/InputEvents.h"
#include "Platform/Display/Stage.h"

#include <algorithm>

using namespace Platform;
using MyClass::MySettings;
using Kind = Platform::StoreNews::Kind;

namespace MyWidget::StoreNotice {

namespace {

constexpr Rgb CardColor = 0x3E3A33, TitleColor = 0xFFFFFF, DetailColor = 0xECE6D8;
constexpr Rgb FailureAccent = 0xE53935, RecoveryAccent = 0x66BB6A, KeptAccent = 0xFFB300;

Rgb accentOf(Kind kind) {
    switch (kind) {
    case Kind::StoredAgain: return RecoveryAccent;
    case Kind::KeptDamaged: return KeptAccent;
    case Kind::NotStored:
    case Kind::LostOnQuit: break;
    }
    // Both kinds of loss end here, and so does a value that the switch does not name.
    return FailureAccent;
}

/// In milliseconds; news of work that quitting loses stays until the end.
std::optional<double> shownFor(Kind kind) {
    switch (kind) {
    case Kind::NotStored: return 5000;
    case Kind::StoredAgain: return 3000;
    case Kind::KeptDamaged: return 7000;
    case Kind::LostOnQuit: break;
    }
    // Without a time, Show stops the hold timer instead of starting it.
    return std::nullopt;
}

/// Wrapped at `width`, its box as high as its lines.
void setWrapped(TextField& field, const QString& text, const TextStyle& style, double width) {
    field.setStyle(style);
    field.setWordWrap(true);
    field.setText(text);
    field.setWidth(width);
    // An empty text gets no gutters either, so a message without detail leaves no blank line. The
    // height is read last, since it depends on text, style and width.
    field.setHeight(text.isEmpty() ? 0 : field.textHeight() + 2 * TextField::Gutter);
}

} // namespace

NoticeCard::NoticeCard() {
    addChild(face_);
    addChild(title_);
    addChild(detail_);
    face_.setFilters({DropShadowFilter{.alpha = 0.35}});
}

void NoticeCard::Draw(const Message& message, Rgb accent, double width, double unit) {
    // With a unit of 100 and a width of 700, the padding is 18, the stripe 7, the text starts at
    // 25 and is 657 wide. The lower limits keep small cells readable: a unit of 50 would give a
    // title of 12, and 15 is used.
    const double padding = unit * 0.18;
    const double stripe = std::max(4.0, unit * 0.07);
    const double textLeft = stripe + padding;
    const double textWidth = width - textLeft - padding;
    setWrapped(title_, message.title,
               {.size = std::max(15.0, unit * 0.24), .color = TitleColor, .bold = true}, textWidth);
    setWrapped(detail_, message.detail, {.size = std::max(13.0, unit * 0.2), .color = DetailColor},
               textWidth);
    title_.setPosition(textLeft, padding);
    detail_.setPosition(textLeft, padding + title_.height() + unit * 0.04);
    const double height = detail_.y() + detail_.height() + padding;

    const double corner = unit * 0.2;
    Graphics& face = face_.graphics();
    face.clear();
    face.beginFill(CardColor, 0.95);
    face.drawRoundRect(0, 0, width, height, corner);
    face.endFill();
    face.beginFill(accent);
    face.drawRoundRectComplex(0, 0, stripe, height, corner / 2, 0, corner / 2, 0);
    face.endFill();
}

W_StoreNotice::W_StoreNotice() : watcher_([this] { layOut(); }) {
    setName("storeNotice");
    addChild(card_);
    // It only tells: whatever lies under it still takes the taps.
    setInputEnabled(false);
    setChildrenInputEnabled(false);
    listenForStoreNews(this, [this](const StoreNews& news) { Show(news); });
}

void W_StoreNotice::Show(const StoreNews& news) {
    kind_ = news.kind;
    // Looked up anew for each piece of news, so a changed language shows from the next one on.
    message_ = messageOf(news, textsFor(MySettings::GetLang(), MySettings::GetLocale()));
    // Has to be read before addChild, after which IsShowing is true even for a notice that was off
    // the stage until now.
    const double shownAlready = IsShowing() ? alpha() : 0;
    stage().addChild(*this);
    layOut();
    watcher_.markLaidOut();
    watcher_.listen();
    // Quitting runs no frames.
    if (shownAlready == 1 || kind_ == Kind::LostOnQuit) {
        // Needed at full alpha too: a fade-out that has just begun would otherwise run on and
        // remove the notice.
        fade_.stop();
        setAlpha(1);
    } else {
        // News that comes during a fade goes on from the present alpha, say from 0.4 to 1, so the
        // card does not blink.
        fade_.start({.from = shownAlready, .to = 1, .seconds = 0.2},
                    [this](double value) { setAlpha(value); });
    }
    // The time counts from the latest news. Stopping the timer for news without a time keeps an
    // earlier message's timer from taking it away.
    if (const auto time = shownFor(kind_))
        hold_.start(*time, [this] { fadeOut(); });
    else
        hold_.stop();
    // A scene opened meanwhile lies over the notice until it is raised again.
    raise_.startRepeating(250, [this] { keepOnTop(); });
}

void W_StoreNotice::layOut() {
    const Stage& shown = stage();
    const double unit = MyClass::App::CellSize();
    const double margin = unit * 0.2;
    const double width = std::min(shown.stageWidth() - 2 * margin, unit * 7);
    // Drawn before the notice is placed, because height() below follows from the text. With a cell
    // of 100 on a stage of 1000 by 700, the card is 700 wide at x 150, and a height of 120 puts it
    // at y 560.
    card_.Draw(message_, accentOf(kind_), width, unit);
    // Low, where it covers nothing that a user may be about to tap and is out of the way of the header.
    setPosition(std::round((shown.stageWidth() - width) / 2),
                std::round(shown.stageHeight() - margin - height()));
}

void W_StoreNotice::fadeOut() {
    hold_.stop();
    fade_.start(
        {.from = alpha(), .to = 0, .seconds = 0.4, .easing = Easing::RegularIn},
        [this](double value) { setAlpha(value); },
        [this] {
            // Raising and resizing go on until the fade has ended, as the card can be seen until
            // then.
            raise_.stop();
            watcher_.stop();
            removeFromParent();
        });
}

void W_StoreNotice::keepOnTop() {
    Stage& shown = stage();
    // The parent test keeps a removed notice from being put back. It also ensures that there is a
    // last child to compare with.
    if (parent() == &shown && shown.children().back() != this)
        shown.addChild(*this);
}

} // namespace MyWidget::StoreNotice
