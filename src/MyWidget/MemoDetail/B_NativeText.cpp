/*
 * Wraps a text field and draws a frame around it. Setters record a value and call `invalidate`,
 * which marks the layout dirty and books `layOut` for the next drawing; off the stage,
 * `AddedToStage` brings it about instead. `layOut` clears the mark, sets the field's viewport and
 * redraws the frame. `freeze` and `unfreeze` swap the field with a snapshot of it.
 */
#include "MyWidget/MemoDetail/B_NativeText.h"

#include "CONST/Colors.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"

using namespace Platform;

namespace MyWidget::MemoDetail {

template <class E>
void B_NativeText::passOn(EventType<E> type) {
    // Sent again from the wrapper under the same type, so that listeners need not know `input_`.
    input_.on(type, this, [this, type](E& event) { dispatch(type, event); });
}

B_NativeText::B_NativeText(int numberOfLines) : input_(numberOfLines > 1), numberOfLines_(numberOfLines) {
    addChild(input_);
    for (const auto type : {Events::Change, Events::FocusIn, Events::FocusOut, Events::SoftKeyboardActivating,
                            Events::SoftKeyboardActivate, Events::SoftKeyboardDeactivate, Events::Complete})
        passOn(type);
    passOn(Events::KeyDown);
    passOn(Events::KeyUp);
    on(Events::AddedToStage, this, &B_NativeText::layOut);
}

void B_NativeText::setBorder(const Border& border) {
    border_ = border;
    invalidate();
}

void B_NativeText::setStyle(const TextStyle& style) {
    input_.setStyle(style);
    invalidate();
}

void B_NativeText::setNumberOfLines(int lines) {
    numberOfLines_ = std::max(1, lines);
    invalidate();
}

void B_NativeText::setWidth(double width) {
    width_ = std::max(1, toInt(width));
    invalidate();
}

int B_NativeText::frameHeight() const {
    // A line height of 30, two lines and a thickness of 3 give 60 + 6 + 4 = 70, of which the field
    // gets 64.
    return toInt(input_.style().lineHeight() * numberOfLines_ + 2 * border_.thickness + 4);
}

void B_NativeText::invalidate() {
    dirty_ = true;
    if (!isOnStage())
        return;
    stage().once(Events::Render, this, &B_NativeText::layOut);
    stage().requestRender();
}

void B_NativeText::layOut() {
    // Several changes can come before one drawing; the first call does the work for all and later
    // ones return here.
    if (!std::exchange(dirty_, false))
        return;
    const int thickness = border_.thickness;
    const int height = frameHeight();
    // The field ends inside the frame, or a scrolled text would be written across the frame's lower line.
    input_.setViewport(QRect(thickness, thickness, std::max(1, roundToInt(width_ - 2.5 * thickness)),
                             height - 2 * thickness));

    graphics().clear();
    if (thickness > 0) {
        graphics().lineStyle(thickness, border_.color);
        graphics().beginFill(CONST::COLOR::OFFWHITE);
        graphics().drawRoundRect(0, 0, width_ - thickness, height, border_.cornerSize);
        graphics().endFill();
    }
}

void B_NativeText::freeze() {
    // Pending changes are applied first, or the snapshot would have the old size or font.
    layOut();
    frozen_.setBitmapData(input_.snapshot());
    frozen_.setPosition(input_.position());
    addChild(frozen_);
    input_.setVisible(false);
}

void B_NativeText::unfreeze() {
    removeChild(frozen_);
    frozen_.setBitmapData({});
    input_.setVisible(true);
}

void B_NativeText::Dispose() {
    removeChild(input_);
}

} // namespace MyWidget::MemoDetail
