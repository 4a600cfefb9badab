#pragma once

#include "MyInterface/ILayout.h"

namespace MyScene::MemoPanel {

namespace Part {
inline constexpr QLatin1String Header{"Header"};
inline constexpr QLatin1String Footer{"Footer"};
inline constexpr QLatin1String Calendar{"Calendar"};
inline constexpr QLatin1String Grid{"Grid"};
inline constexpr QLatin1String Logo{"LOGO"};
inline constexpr QLatin1String DateBar{"DateBar"};
inline constexpr QLatin1String ItemHolder{"ItemHolder"};
} // namespace Part

/// The date bar and the memo list lie under the calendar window, or to its right in landscape. Their
/// `origin` is the window's columns and rows.
class L : public MyInterface::ILayout {
public:
    void Set(const QString& name, const MyInterface::LayoutPart& part,
             std::optional<QPointF> origin = {}) override;

    /// Beside a window of that many columns and rows.
    static QSize DateBarSize(QPoint window);
    static QSize ListSize(QPoint window);
};

} // namespace MyScene::MemoPanel
