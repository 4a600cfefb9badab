/*
 * Fills five text fields once in the constructor and leaves every size and position to layOut,
 * which runs when the page reaches the stage and again through the resize watcher. layOut stacks
 * the texts from top to bottom, starting each one from the measured end of the one before, and
 * then draws button, card and band, whose sizes follow from the text. The button and the keys
 * tested below lead to the same exit.
 */
#include "MyWidget/StoreNotice/W_StorageRefusal.h"

#include "MyClass/Shell/MySettings.h"
#include "Platform/Device/Device.h"
#include "Platform/Display/Filters.h"
#include "Platform/Display/InputEvents.h"
#include "Platform/Display/Stage.h"

#include <algorithm>

using namespace Platform;
using MyClass::MySettings;

namespace MyWidget::StoreNotice {

namespace {

// The colours of the header bar and of the pop-up's default button.
constexpr Rgb BandColor = 0x8E7F58, ButtonColor = 0x5591F5, TextColor = 0x3E3A33;

/// Wrapped at `width`, its box as high as its lines.
double place(TextField& field, const TextStyle& style, QPointF at, double width) {
    field.setStyle(style);
    field.setWordWrap(true);
    field.setWidth(width);
    // Read after style, wrapping and width are set, because the number of lines depends on all
    // three. The result is the field's lower edge, from which the caller places the next part.
    field.setHeight(field.textHeight() + 2 * TextField::Gutter);
    field.setPosition(at);
    return at.y() + field.height();
}

} // namespace

W_StorageRefusal::W_StorageRefusal(const QString& folder, StoreProblem why) : watcher_([this] { layOut(); }) {
    setName("storageRefusal");
    const NoticeTexts& texts = textsFor(MySettings::GetLang(), MySettings::GetLocale());
    title_.setText(texts.cannotStart);
    lead_.setText(texts.cannotUseFolder);
    folder_.setText(folder);
    reason_.setText(reasonOf(why, texts));
    closeCaption_.setText(texts.close);
    // Later children lie over earlier ones, so the card has to come first.
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{&card_, &title_, &lead_, &folder_, &reason_})
        addChild(*part);
    close_.addChild(closeCaption_);
    close_.setName("close");
    addChild(close_);
    card_.setFilters({DropShadowFilter{.alpha = 0.3}});
    close_.on(Events::Click, this, [] { exitApplication(); });
    // As the button does, and as these keys leave the app's scenes.
    stage().on(Events::KeyDown, this, [](const KeyEvent& key) {
        if (key.keyCode == KeyCode::Enter || key.keyCode == KeyCode::Escape || key.keyCode == KeyCode::Back ||
            (key.ctrl && key.keyCode == 'Q'))
            exitApplication();
    });
    // Measuring and drawing wait for the stage, and the watcher starts to listen after the first
    // layout.
    once(Events::AddedToStage, this, [this] {
        layOut();
        watcher_.listen();
    });
}

QStringList W_StorageRefusal::GetTexts() const {
    return {title_.text(), lead_.text(), folder_.text(), reason_.text(), closeCaption_.text()};
}

void W_StorageRefusal::layOut() {
    const double stageWidth = stage().stageWidth(), stageHeight = stage().stageHeight();
    // A stage of 750 by 1334 gives a unit of 100 and a card 650 wide. At a width of 240 the unit
    // would be 32 and is raised to 40; the card then takes 240 - 24 = 216 instead of 260, so it
    // still fits.
    const double unit = std::clamp(std::min(stageWidth, stageHeight) / 7.5, 40.0, 256.0);
    const double width = std::min(stageWidth - unit * 0.6, unit * 6.5);
    const double padding = unit * 0.3;
    const double textWidth = width - 2 * padding;
    const double corner = unit * 0.2;

    const double bandEnd =
        place(title_, {.size = unit * 0.3, .color = 0xFFFFFF, .bold = true}, {padding, padding}, textWidth) +
        padding;
    const TextStyle body{.size = unit * 0.22, .color = TextColor};
    double y = place(lead_, body, {padding, bandEnd + padding}, textWidth);
    TextStyle path = body;
    path.bold = true;
    y = place(folder_, path, {padding, y + unit * 0.08}, textWidth);
    // The padding is already added here, so y is now the button's top edge.
    y = place(reason_, body, {padding, y + unit * 0.16}, textWidth) + padding;

    const QRectF button(padding, y, textWidth, unit * 0.8);
    // layOut draws into the same graphics at each resize, so the old shape has to go first.
    close_.graphics().clear();
    close_.graphics().beginFill(ButtonColor);
    close_.graphics().drawRoundRect(button.x(), button.y(), button.width(), button.height(), corner);
    close_.graphics().endFill();
    closeCaption_.setStyle({.size = unit * 0.26, .color = 0xFFFFFF, .bold = true});
    closeCaption_.setWordWrap(false);
    closeCaption_.setPosition(button.center() - QPointF(closeCaption_.width(), closeCaption_.height()) / 2);
    const double height = button.bottom() + padding;

    Graphics& face = card_.graphics();
    face.clear();
    face.beginFill(0xFFFFFF);
    face.drawRoundRect(0, 0, width, height, corner);
    face.endFill();
    face.beginFill(BandColor);
    // Drawn over the white face. Its lower corners are square, so the band ends in a straight edge
    // under the title.
    face.drawRoundRectComplex(0, 0, width, bandEnd, corner / 2, corner / 2, 0, 0);
    face.endFill();
    // A card higher than the stage starts at the upper edge instead of at a negative y, which
    // keeps the title in view.
    setPosition(std::round((stageWidth - width) / 2), std::round(std::max(0.0, (stageHeight - height) / 2)));
}

} // namespace MyWidget::StoreNotice
