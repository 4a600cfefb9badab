#pragma once

#include "MyInterface/IOnNotified.h"
#include "MyInterface/IView.h"
#include "Platform/Display/Bitmap.h"

#include <QDateTime>

namespace MyWidget::Popup {

/// A line in the pixel font, brown within a white and a black outline. Its size leaves the outlines out.
class B_Label : public MyInterface::SpriteView, public MyInterface::IOnNotified {
public:
    B_Label(const QString& name, const QString& text);

    const QString& text() const { return text_; }
    void Update(const QString& text);
    void Resize() override;
    void OnNotified(const QString& /*name*/, const MyInterface::Notice& /*data*/ = {}) override {}

    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }

private:
    QString text_;
    QSizeF size_;
    Platform::Bitmap picture_;
};

/// The green strip across the pop-up's top. The date is in English, since the pixel font has ASCII only.
class B_DateBar : public MyInterface::SpriteView,
                  public MyInterface::IOnNotified,
                  public MyInterface::IDispose {
public:
    /// Shows today until it is told otherwise.
    B_DateBar(int width, int height);

    /// Takes a cell's or an item's date, so 23:00 stands for the day after.
    void UpdateDate(const QDateTime& date);
    /// "update_label" sets the text.
    void OnNotified(const QString& name, const MyInterface::Notice& data = {}) override;
    const QString& text() const { return label_.text(); }

    void Resize() override;
    void Dispose() override { RemoveFromParent(); }

private:
    void drawBackground();
    void setText(const QString& text);

    QSize size_;
    B_Label label_;
};

} // namespace MyWidget::Popup
