#pragma once

#include "MyInterface/ILayout.h"

namespace MyScene::InkPanel {

/// The parts that the layouts place. The origin is the size of the calendar window along the stage's longer
/// side: (0, rows) in portrait, (columns, 0) in landscape.
namespace Part {
inline constexpr QLatin1String Header{"Header"};
inline constexpr QLatin1String Calendar{"Calendar"};
inline constexpr QLatin1String GridBitmap{"GridBitmap"};
inline constexpr QLatin1String Menu2{"Menu2"};
inline constexpr QLatin1String ColorMenu{"ColorMenu"};
inline constexpr QLatin1String DrawingPad{"DrawingPad"};
inline constexpr QLatin1String DateLabel{"DateLabel"};
inline constexpr QLatin1String Footer{"Footer"};
inline constexpr QLatin1String Footer2{"Footer2"};
inline constexpr QLatin1String Logo{"LOGO"};
} // namespace Part

/// From the top: header, calendar window, toolbar, pad, footer, logo band.
class L_Port : public MyInterface::ILayout {
public:
    void Set(const QString& name, const MyInterface::LayoutPart& part,
             std::optional<QPointF> origin = {}) override;
};

/// The same from the left, without the logo band.
class L_Land : public MyInterface::ILayout {
public:
    void Set(const QString& name, const MyInterface::LayoutPart& part,
             std::optional<QPointF> origin = {}) override;
};

} // namespace MyScene::InkPanel
