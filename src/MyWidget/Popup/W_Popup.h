#pragma once

#include "MyDataClass/MyData.h"
#include "MyInterface/IHub.h"
#include "MyInterface/IView.h"
#include "Platform/Core/Tween.h"
#include "Platform/Display/ResizeWatcher.h"

namespace MyWidget::Popup {

/// The buttons' names, which are also the data of their "btnClick" messages.
namespace Button {
inline constexpr QLatin1String Ok{"OK"};
inline constexpr QLatin1String Cancel{"CANCEL"};
inline constexpr QLatin1String Memo{"+ MEMO"};
} // namespace Button

/// The card that springs out of a newly placed item and asks what to do with it, over a dimmed stage that
/// takes no taps. It belongs on top of the stage, at its origin.
///
/// While it is shown it follows the stage by itself. The item has moved by then, so the card goes to the
/// middle and points nowhere, unless the host tells it the new place with `PointAt`.
class W_Popup : public MyInterface::SpriteView, public MyInterface::IDispose {
public:
    /// The hub must outlive the pop-up.
    explicit W_Popup(MyInterface::IHub& hub);
    ~W_Popup() override;

    /// Shows the item under its day.
    void Render(const MyDataClass::MyData& item);
    /// Springs out of a stage point.
    void Show(QPointF point);
    /// As `Show`, without the motion.
    void PointAt(QPointF point);
    void Hide();

    void Resize() override;
    void Dispose() override;

    /// Of the card, which is five cells square.
    double width() const override { return cardSize_.width(); }
    void setWidth(double width) override { cardSize_.setWidth(width); }
    double height() const override { return cardSize_.height(); }
    void setHeight(double height) override { cardSize_.setHeight(height); }

private:
    class Card;

    /// Builds the card anew when the cell size has changed.
    void measure();
    void layOut();
    void onClick(Platform::PointerEvent& event);

    MyInterface::IHub& hub_;
    std::optional<MyDataClass::MyData> item_;
    std::optional<QPointF> target_;
    QSizeF cardSize_;
    QPointF cardCentre_;

    Platform::Shape dim_;
    Platform::Owned<Card> card_;
    Platform::Tween motion_;
    Platform::ResizeWatcher watcher_;
};

} // namespace MyWidget::Popup
