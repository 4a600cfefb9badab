#pragma once

#include "MyInterface/ILayout.h"

namespace MyScene::StampPanel {

namespace Part {
inline constexpr QLatin1String Header{"Header"};
inline constexpr QLatin1String Calendar{"Calendar"};
inline constexpr QLatin1String Grid{"GridBitmap"};
inline constexpr QLatin1String Arrows{"Menu2"};
inline constexpr QLatin1String AddBtn{"AddBtn"};
inline constexpr QLatin1String DelBtn{"DelBtn"};
inline constexpr QLatin1String Stamps{"StampPanel"};
inline constexpr QLatin1String Favourites{"StampPanel2"};
inline constexpr QLatin1String Footer{"Footer"};
inline constexpr QLatin1String Logo{"LOGO"};
} // namespace Part

/// Places the parts for the present orientation. The origin is the calendar window's columns and rows.
class L : public MyInterface::ILayout {
public:
    void Set(const QString& name, const MyInterface::LayoutPart& part,
             std::optional<QPointF> origin) override;
};

} // namespace MyScene::StampPanel
