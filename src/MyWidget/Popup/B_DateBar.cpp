#include "MyWidget/Popup/B_DateBar.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/DateTable.h"
#include "Platform/Device/DateFormatter.h"
#include "TILE/F_BmpData.h"
#include "UTIL/CharMap.h"

using namespace Platform;
using MyClass::App;
using UTIL::CharMap;

namespace MyWidget::Popup {

B_Label::B_Label(const QString& name, const QString& text) {
    Sprite::setName(name);
    addChild(picture_);
    Update(text);
}

void B_Label::Update(const QString& text) {
    text_ = text;
    B_Label::Resize();
}

// The outlines are part of the picture: as filters they would be worked out anew in every frame of a zoom.
void B_Label::Resize() {
    const int cell = App::CellSize();
    // The longest date, of 15 letters, then takes 105 of the card's 106 2/3 scaled units.
    const double scale = 9 * cell / 192.0;
    const double pitch = (CharMap::fontWidth + 2) * scale;
    const double glow = 16 * cell / 192.0;
    const double margin = std::ceil(glow) + 1;
    size_ = {pitch * static_cast<double>(text_.size()), CharMap::fontHeight * scale};

    BitmapData pixels(size_.width() + 2 * margin, size_.height() + 2 * margin);
    double left = margin;
    for (const QChar character : text_) {
        pixels.draw(CharMap::getInstance().GetCharBmpOf(character), scaleThenMove(scale, scale, left, margin),
                    {.smooth = false});
        left += pitch;
    }
    pixels.colorTransform(ColorTransform::tint(0x795548));
    pixels.applyFilter(GlowFilter{CONST::COLOR::OFFWHITE, 1, glow, glow, glow});
    pixels.applyFilter(GlowFilter{0x000000, 0.8, glow, glow, glow});
    picture_.setBitmapData(pixels);
    // The last letter's space is shared between both ends, so that the text looks centred.
    picture_.setPosition(scale - margin, -margin);
}

B_DateBar::B_DateBar(int width, int height) : size_(width, height), label_("label", {}) {
    Sprite::setName("DateBar");
    addChild(label_);
    drawBackground();
    setText(englishDateText(now().date()));
}

void B_DateBar::UpdateDate(const QDateTime& date) {
    setText(englishDateText(MyClass::displayedDay(date)));
}

void B_DateBar::OnNotified(const QString& name, const MyInterface::Notice& data) {
    if (name == u"update_label")
        setText(data.text);
}

void B_DateBar::Resize() {
    drawBackground();
    setText(text());
}

void B_DateBar::drawBackground() {
    graphics().clear();
    graphics().beginBitmapFill(TILE::tintedDots(0x81C784));
    graphics().drawRect(QRect({}, size_));
    graphics().endFill();
}

void B_DateBar::setText(const QString& text) {
    label_.Update(text);
    label_.Move((size_.width() - label_.width()) / 2, (size_.height() - label_.height()) / 2);
}

} // namespace MyWidget::Popup
