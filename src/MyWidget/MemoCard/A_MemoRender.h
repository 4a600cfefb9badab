#pragma once

#include "MyClass/Shell/App.h"
#include "MyInterface/IView.h"
#include "Platform/Core/Run.h"
#include "Platform/Text/TextField.h"

namespace MyWidget::MemoCard {

/// Writes the first lines of a memo into a card's picture, in white. One text field serves every card.
class A_MemoRender : public MyInterface::IResize {
public:
    static A_MemoRender& getInstance() { return Platform::perRun<A_MemoRender>(); }

    /// The text area, for the next `Resize`. Cards see to both calls themselves.
    void SetSize(int width, int height, int lines);
    void Resize() override;

    /// Replaces the picture's content. What does not fit is cut off.
    void DrawAt(Platform::BitmapData& picture, const QString& text);

    /// One line of "QQQ" in the renderer's font, ascent and descent.
    double LineHeight() const;
    /// What an edit field of that font needs to show `lines` lines.
    int ViewPortHeight(int lines) const;

private:
    friend Platform::PerRun;
    A_MemoRender() = default;

    /// The app's answer when the renderer was made.
    const bool isBGR_ = MyClass::App::IsBGR;
    QSize size_{1, 1};
    int lines_ = 3;
    Platform::TextField field_;
};

} // namespace MyWidget::MemoCard
