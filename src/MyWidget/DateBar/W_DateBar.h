#pragma once

#include "MyInterface/IOnNotified.h"
#include "MyInterface/IView.h"
#include "Platform/Display/Bitmap.h"

#include <QDateTime>

namespace MyWidget::DateBar {

/// A day as a long local date on a pink checkerboard strip.
class W_DateBar : public MyInterface::SpriteView,
                  public MyInterface::IOnNotified,
                  public MyInterface::IDispose {
public:
    /// -1 stands for the stage's width, and for one cell.
    explicit W_DateBar(int width = -1, int height = -1);

    /// Takes a cell's date, so 23:00 stands for the day after.
    void UpdateDate(const QDateTime& date);
    void Render(const QDateTime& date) { UpdateDate(date); }
    /// Invalid until the first `UpdateDate`.
    const QDateTime& date() const { return date_; }

    /// For the next `Resize`, which keeps the date.
    void SetSize(int width, int height) { size_ = {width, height}; }
    void Resize() override;
    void OnNotified(const QString& /*name*/, const MyInterface::Notice& /*data*/ = {}) override {}
    void Dispose() override { RemoveFromParent(); }

private:
    QSize size_;
    QDateTime date_;
    Platform::Bitmap picture_;
};

} // namespace MyWidget::DateBar
