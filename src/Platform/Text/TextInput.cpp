/*
 * Joins an edit widget to the display tree. The widget owns the text, caret and selection, while
 * style, settings and size live here. Setters store the new value before they call the widget,
 * which reads it back from the input.
 */
#include "Platform/Text/TextInput.h"

#include "Platform/Core/Run.h"
#include "Platform/Device/Runtime.h"
#include "Platform/Device/Window.h"
#include "Platform/Text/EditWidget.h"
#include "Platform/Text/TextField.h"

namespace Platform {

// The widget reads style and settings while it is being built, so `widget_` has to stay the last
// member.
TextInput::TextInput(bool multiline)
    : multiline_(multiline), size_(0, 0), widget_(new EditWidget(*this, Runtime::current().window())) {
    // Posted, since no listener can be attached during construction.
    post(this, [this] { dispatch(Events::Complete); });
}

TextInput::~TextInput() {
    widget_->release();
}

QString TextInput::text() const {
    return widget_->text();
}

void TextInput::setText(const QString& text) {
    widget_->replaceText(text);
}

void TextInput::setStyle(const TextStyle& style) {
    style_ = style;
    widget_->applyStyle();
}

void TextInput::setSettings(const InputSettings& settings) {
    settings_ = settings;
    widget_->applySettings();
}

void TextInput::setViewport(const QRectF& viewport) {
    size_ = viewport.size().expandedTo({1, 1});
    setPosition(viewport.topLeft());
}

void TextInput::assignFocus() {
    widget_->requestFocus();
}

bool TextInput::hasFocus() const {
    return isShown() && widget_->holdsFocus();
}

void TextInput::selectRange(int anchor, int active) {
    const int length = static_cast<int>(text().size());
    QTextCursor cursor = widget_->textCursor();
    // Clamped because Qt refuses a position outside the text. The anchor may lie after the active
    // end.
    cursor.setPosition(std::clamp(anchor, 0, length));
    cursor.setPosition(std::clamp(active, 0, length), QTextCursor::KeepAnchor);
    widget_->setTextCursor(cursor);
}

int TextInput::selectionAnchor() const {
    return widget_->textCursor().anchor();
}

int TextInput::selectionActive() const {
    return widget_->textCursor().position();
}

BitmapData TextInput::snapshot() const {
    // One dot for each UTF-16 unit, so the password itself never reaches the picture.
    TextField field(style_, settings_.password ? QString(text().size(), u'•') : text());
    field.setWidth(size_.width());
    field.setWordWrap(multiline_);
    BitmapData picture(size_.width(), size_.height());
    picture.draw(field, QTransform::fromTranslate(0, multiline_ ? 0 : (size_.height() - field.height()) / 2));
    return picture;
}

} // namespace Platform
