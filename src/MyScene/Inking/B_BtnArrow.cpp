/*
 * Draws an arrow bar from its record and redraws it at another alpha as the pointer enters,
 * presses or leaves. Size, place, colour and direction are read afresh at each draw, so `Redraw`
 * is enough after a change of the record.
 */
#include "MyScene/Inking/B_BtnArrow.h"

#include "CONST/Colors.h"
#include "CONST/Identifiers.h"
#include "Platform/Display/InputEvents.h"
#include "Platform/Display/Stage.h"

using namespace CONST;
using namespace Platform;
using namespace UI::Kit;

namespace MyScene::Inking {
namespace {

// The alpha of the bar.
constexpr double Normal = 0.7;
constexpr double Hovered = 0.5;
constexpr double Pressed = 0.3;

/// From the bar's centre to the arrow's tip.
QPointF wayToTip(const Context& bar) {
    if (bar.direction == DIR::LEFT)
        return {-bar.w / 6, 0};
    if (bar.direction == DIR::RIGHT)
        return {bar.w / 6, 0};
    return {0, bar.direction == DIR::DOWN ? bar.h / 6 : -bar.h / 6};
}

} // namespace

B_BtnArrow::B_BtnArrow(const QString& name, MyInterface::IHub& hub, ContextPtr context)
    : Control(name, std::move(context), {.w = 64, .h = 32}), hub_(hub) {
    // The defaults have to stand before the first draw, which reads them.
    setDefault(record()->backColor, 0x111111);
    setDefault(record()->direction, DIR::UP);
    draw(Normal);
    setHandCursor(true);
    on(Events::PointerOver, this, [this] { draw(Hovered); });
    on(Events::PointerDown, this, [this] { draw(Pressed); });
    on(Events::PointerUp, this, [this] { draw(Hovered); });
    // Whatever the pointer leaves, this bar included.
    stage().on(Events::PointerOut, this, [this] { draw(Normal); });
    on(Events::Click, this, &B_BtnArrow::OnClick);
}

void B_BtnArrow::Redraw() {
    draw(Normal);
}

void B_BtnArrow::draw(double alpha) {
    const Context& bar = context();
    graphics().clear();
    graphics().beginFill(bar.backColor, alpha);
    graphics().drawRoundRect(bar.x, bar.y, bar.w, bar.h, 8);
    graphics().endFill();

    const QPointF centre = bar.rect().center();
    const QPointF ahead = wayToTip(bar);
    // Swapping x and y turns the way to the tip sideways. In a bar of 64 by 32 pointing up,
    // `ahead` is (0, -5.33) and `aside` (-10.67, 0), so the arrow is 10.67 long and 21.33 wide at
    // its base.
    const QPointF aside = 2 * ahead.transposed();
    QPainterPath arrow(centre + ahead);
    arrow.lineTo(centre - ahead + aside);
    arrow.lineTo(centre - ahead - aside);
    arrow.closeSubpath();

    // One coordinate is 0, so this is the length of `ahead`. The dark line is twice as wide as the
    // light one drawn over it and shows as a rim.
    const double unit = ahead.manhattanLength();
    graphics().lineStyle(unit, COLOR::BLACK, 0.5);
    graphics().drawPath(arrow);
    graphics().lineStyle(unit / 2, COLOR::OFFWHITE);
    graphics().beginFill(COLOR::OFFWHITE);
    graphics().drawPath(arrow);
    graphics().endFill();
}

} // namespace MyScene::Inking
