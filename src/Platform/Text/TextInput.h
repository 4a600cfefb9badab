#pragma once

#include "Platform/Display/BitmapData.h"
#include "Platform/Display/DisplayObject.h"
#include "Platform/Text/TextStyle.h"

namespace Platform {

class EditWidget;

enum class KeyboardType { Default, Number, Email, Url };

struct InputSettings {
    bool editable = true;
    bool password = false;
    bool autoCorrect = false;
    bool autoCapitalize = false;
    /// In UTF-16 units, capped by whole clusters; 0 for no limit. Binds the user, not `setText`.
    int maxChars = 0;
    /// The only characters that the user may enter; empty for all.
    QString allowedChars = {};
    QString locale = {};
    Qt::EnterKeyType returnKey = Qt::EnterKeyDefault;
    KeyboardType keyboard = KeyboardType::Default;
};

namespace Events {
// On a `TextInput`, which also gets the `KeyDown` and `KeyUp` of the keys typed into it.
/// The user's edits only.
inline constexpr EventType<> Change{"change"};
inline constexpr EventType<> FocusIn{"focusIn"};
inline constexpr EventType<> FocusOut{"focusOut"};
inline constexpr EventType<> SoftKeyboardActivating{"softKeyboardActivating"};
inline constexpr EventType<> SoftKeyboardActivate{"softKeyboardActivate"};
inline constexpr EventType<> SoftKeyboardDeactivate{"softKeyboardDeactivate"};
/// Once, from the answer queue, when the field is ready.
inline constexpr EventType<> Complete{"complete"};
} // namespace Events

/// An edit field with input methods and colour emoji, without background or frame. It is placed through the
/// display tree (so it moves and hides with its ancestors) but floats above everything painted. A single
/// line is centred in its height. Keys typed into it stay there, except Ctrl+Q, Escape and the back key.
class TextInput : public DisplayObject {
public:
    explicit TextInput(bool multiline = false);
    ~TextInput() override;

    bool isMultiline() const { return multiline_; }
    QString text() const;
    /// Puts the caret at the end and forgets the field's own undo history.
    void setText(const QString& text);
    const TextStyle& style() const { return style_; }
    /// Text and caret stay.
    void setStyle(const TextStyle& style);
    const InputSettings& settings() const { return settings_; }
    void setSettings(const InputSettings& settings);

    /// In the parent's coordinates.
    QRectF viewport() const { return {position(), size_}; }
    void setViewport(const QRectF& viewport);

    /// Takes the keyboard, now or as soon as the field shows. A field that is hidden loses it.
    void assignFocus();
    bool hasFocus() const;
    void selectRange(int anchor, int active);
    int selectionAnchor() const;
    int selectionActive() const;

    /// The viewport as a transparent picture.
    BitmapData snapshot() const;

protected:
    QRectF contentBounds() const override { return {QPointF(), size_}; }
    bool hitsContent(QPointF /*point*/) const override { return false; }

private:
    bool multiline_;
    TextStyle style_;
    InputSettings settings_;
    QSizeF size_;
    EditWidget* widget_;
};

} // namespace Platform
