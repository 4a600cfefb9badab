#pragma once

#include "Platform/Display/Bitmap.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/TextInput.h"

namespace MyWidget::MemoDetail {

/// An edit field in a rounded frame, as high as its lines. The field's events can be heard on the wrapper.
/// Changes of the layout are gathered and applied once, before the screen is drawn.
class B_NativeText : public Platform::Sprite {
public:
    struct Border {
        /// 0 draws no frame.
        int thickness = 0;
        Platform::Rgb color = 0;
        int cornerSize = 0;
    };

    /// More than one line makes it a multi-line field for good.
    explicit B_NativeText(int numberOfLines = 1);

    /// Text, keyboard settings, focus and selection are the field's own. Hiding it leaves the frame.
    Platform::TextInput& input() { return input_; }
    const Platform::TextInput& input() const { return input_; }

    void setBorder(const Border& border);
    void setStyle(const Platform::TextStyle& style);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    void setWidth(double width) override;
    /// The height follows from the lines and the font.
    int frameHeight() const;
    void setHeight(double /*height*/) override {}

    /// Shows a picture of the field in its place, which other objects can cover.
    void freeze();
    void unfreeze();
    /// The text can still be read afterwards.
    void Dispose();

private:
    template <class E>
    void passOn(Platform::EventType<E> type);
    void invalidate();
    void layOut();

    Platform::TextInput input_;
    Platform::Bitmap frozen_;
    Border border_;
    int numberOfLines_;
    int width_ = 1;
    bool dirty_ = true;
};

} // namespace MyWidget::MemoDetail
