/*
 * Draws a rounded button whose fill follows the pointer and whose caption shrinks to fit. OnClick
 * sends the current command type with the button's name to the hub. A size given to SetSize shows
 * only after Redraw, which repaints the face at full opacity and then refits the caption.
 */
#include "MyScene/Shared/TextButton.h"

#include "EVENT/CmdType.h"

using namespace Platform;

namespace MyScene::Shared {

TextButton::TextButton(const QString& name, MyInterface::IHub& hub, Look look)
    : hub_(hub), cmdType_(EVENT::CmdType::btnClick), look_(std::move(look)), caption_(look_.text, name) {
    setName(name);
    addChild(caption_);
    TextButton::Redraw();

    on(Events::PointerOver, this, [this] { drawFace(0.5); });
    on(Events::PointerDown, this, [this] { drawFace(0.3); });
    on(Events::PointerUp, this, [this] { drawFace(1); });
    on(Events::PointerOut, this, [this] { drawFace(1); });
}

void TextButton::OnClick() {
    hub_.Send(cmdType_, name());
}

void TextButton::Redraw() {
    drawFace(1);
    SetTextSize(look_.text.size);
}

void TextButton::SetTextSize(double size) {
    constexpr double Padding = 6;
    look_.text.size = size;
    // Only this copy shrinks; look_ keeps the size asked for, so a redraw on a wider area can
    // enlarge the text again.
    TextStyle style = look_.text;
    caption_.setStyle(style);
    while (caption_.width() > look_.area.width() - 2 * Padding && style.size > 1) {
        --style.size;
        caption_.setStyle(style);
    }
    caption_.setPosition(look_.area.center() - QPointF(caption_.width(), caption_.height()) / 2);
}

void TextButton::drawFace(double opacity) {
    graphics().clear();
    if (look_.outlined)
        graphics().lineStyle(5, 0x333333);
    graphics().beginFill(look_.backColor, opacity);
    graphics().drawRoundRect(look_.area.x(), look_.area.y(), look_.area.width(), look_.area.height(), 8);
    graphics().endFill();
}

} // namespace MyScene::Shared
