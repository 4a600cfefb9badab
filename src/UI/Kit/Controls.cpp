/*
 * Draws the basic controls from their records and wires up their clicks. Panels and buttons share
 * one framed look; a button adds a ring on a child shape, which pointer events recolour without
 * touching the face. A menu puts a panel behind three buttons, and a clicked button sends its
 * command type and name through `Hub_Menu`.
 */
#include "UI/Kit/Controls.h"

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "LIB/TWEEN/Controls/F_UI.h"
#include "Platform/Display/InputEvents.h"
#include "UI/Kit/Hub_Menu.h"

using namespace CONST;
using namespace Platform;
using LIB::TWEEN::F_UI;

namespace UI::Kit {
namespace {

constexpr Rgb Dark = 0x111111;
constexpr double RingWidth = 14;
constexpr double ButtonSide = 128;
constexpr double MenuMargin = 32;
constexpr double ButtonPitch = ButtonSide + 2 * MenuMargin;

void traceOutline(Graphics& graphics, const Context& context) {
    constexpr double CornerRadius = 4;
    graphics.drawRoundRect(context.x, context.y, context.w, context.h, 2 * CornerRadius);
}

// Strokes are centred on the one outline, so the first reaches 12 pixels out, the ring 7 and the
// last 2, while the fill hides the ring's inner half. What shows is a ring 5 pixels wide within a
// border of 5, all outside the rectangle.
void drawFramedFace(Graphics& graphics, const Context& context, Rgb face, Rgb ring) {
    graphics.lineStyle(24, face);
    traceOutline(graphics, context);
    graphics.lineStyle(RingWidth, ring);
    traceOutline(graphics, context);
    graphics.lineStyle(4, face);
    graphics.beginFill(face);
    traceOutline(graphics, context);
    graphics.endFill();
}

} // namespace

UI_Panel::UI_Panel(const QString& name, ContextPtr context) : Control(name, std::move(context)) {
    setDefault(record()->bgColor, Dark);
    setDefault(record()->lineColor, COLOR::WHITE);
    setDefault(record()->w, 300);
    setDefault(record()->h, 100);
    Draw();
}

void UI_Panel::Draw() {
    drawFramedFace(graphics(), context(), context().bgColor, context().lineColor);
}

// `Draw` only adds to the graphics, so without the clearing an earlier, larger face would still
// show.
void UI_Panel::Redraw() {
    graphics().clear();
    Draw();
}

UI_Console::UI_Console(const QString& name, ContextPtr context) : Control(name, std::move(context)) {
    addChild(field_);
    Draw();
}

void UI_Console::Draw() {
    TextStyle style{.color = 0xFFD54F};
    if (context().fontsize > 0)
        style.size = context().fontsize;
    field_.setStyle(style);
    field_.setBackground(0x1A237E);
    field_.setWordWrap(true);
    field_.setPosition(context().x, context().y);
    field_.setSize(context().w, context().h);
    SetText("■＞ *******");
}

// The fallback size holds only when no record is passed: a record with a width of 0 keeps it.
UI_Button::UI_Button(const QString& name, ContextPtr context)
    : Control(name, std::move(context), {.w = 64, .h = 32}) {
    setDefault(record()->backColor, Dark);
    addChild(ring_);
    Draw();
    setHandCursor(true);
    on(Events::Click, this, &UI_Button::OnClick);
    on(Events::PointerOver, this, [this] { drawRing(COLOR::RED); });
    on(Events::PointerOut, this, [this] { drawRing(COLOR::WHITE); });
}

void UI_Button::Draw() {
    ring_.graphics().clear();
    drawFramedFace(graphics(), context(), context().backColor, COLOR::WHITE);
}

void UI_Button::Redraw() {
    graphics().clear();
    Draw();
}

void UI_Button::OnClick() {
    // Also clears the ring, so the red goes until the pointer enters again.
    Draw();
    Hub_Menu::Send(cmdType_, name());
}

void UI_Button::drawRing(Rgb color) {
    ring_.graphics().clear();
    // No face is painted over this ring, so its full 14 pixels show, 7 on either side of the
    // outline.
    ring_.graphics().lineStyle(RingWidth, color);
    traceOutline(ring_.graphics(), context());
}

UI_Menu::UI_Menu(const QString& name, ContextPtr context)
    : Control(name, std::move(context)), panel_(F_UI::Create(F_UI::PANEL, "パネル", record())) {
    panel_->AddOn(*this);
    // The buttons start at x 32, 224 and 416, and the last ends at 544, which leaves a margin of
    // 32 in a menu 576 wide. Each gets a copy of `place`, so moving it on does not shift the
    // earlier ones.
    Context place{.x = MenuMargin, .y = record()->y + MenuMargin, .w = ButtonSide, .h = ButtonSide};
    for (const QString& buttonName : {IdleButton, YearButton, PadButton}) {
        UI_Button& button =
            *buttons_.emplace_back(std::make_unique<UI_Button>(buttonName, makeContext(place)));
        button.SetCmdType(EVENT::CmdType::btnClick);
        button.AddOn(*this);
        place.x += ButtonPitch;
    }
}

std::unique_ptr<Control> makeTestMenu() {
    auto menu = F_UI::Create(F_UI::MENU, "menu", makeContext({.w = 3 * ButtonPitch, .h = ButtonPitch}));
    menu->Move(16, 16);
    return menu;
}

} // namespace UI::Kit
