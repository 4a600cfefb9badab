/*
 * Shows a palette as a grid of clickable swatches. The panel settles colours, columns and swatch
 * size once, in its constructor, then gives each swatch a record of its own and the panel's hub. A
 * clicked swatch marks itself and reports to that hub; the other marks stay until `FocusAt` is
 * called.
 */
#include "UI/Kit/ColorPicker.h"

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "Platform/Display/InputEvents.h"
#include "UI/F_ColorPalette.h"

using namespace CONST;
using namespace Platform;

namespace UI::Kit {
namespace {

constexpr double DefaultSide = 72;
constexpr double MarginLeft = 4;
constexpr double Gap = 6;

/// How a palette is laid out. With 0 columns the caller's number holds.
struct PaletteLayout {
    QLatin1String id;
    int columns = 0;
    double widthFactor = 1;
    double heightFactor = 1;
};

// A palette needs an entry here even when it changes nothing, because the panel fetches colours
// only for an id that `layoutOf` finds.
constexpr PaletteLayout Layouts[] = {
    {PALETTE::GRAY8, 16, 0.5, 0.5},
    {PALETTE::GRAY16, 16, 0.5, 0.5},
    {PALETTE::GRAY64, 16, 0.5, 0.5},
    {PALETTE::GRAY128, 16, 0.5, 0.5},
    {PALETTE::GRAY256, 16, 0.5, 0.5},
    {PALETTE::R8G8B4, 16, 0.5, 0.5},
    {PALETTE::Material_5},
    {PALETTE::Material_10, 0, 1, 0.5},
    {PALETTE::Material_A, 8, 1.25, 1},
    {PALETTE::BASIC20},
};

const PaletteLayout* layoutOf(const QString& paletteId) {
    for (const PaletteLayout& layout : Layouts) {
        if (layout.id == paletteId)
            return &layout;
    }
    return nullptr;
}

} // namespace

BtnWithShape::BtnWithShape(int id, MyInterface::IHub* hub, ContextPtr context)
    : Control(QString::number(id), std::move(context)), id_(id), hub_(hub),
      cmdType_(EVENT::CmdType::btnClick) {
    setDefault(record()->w, DefaultSide);
    setDefault(record()->h, DefaultSide);
    setDefault(record()->lineWidth, 2);
    draw(COLOR_NORMAL);
    setHandCursor(true);
    on(Events::Click, this, &BtnWithShape::OnClick);
    on(Events::PointerOver, this, [this] {
        if (active_)
            draw(COLOR_HIGHLIGHT1);
    });
    on(Events::PointerOut, this, [this] { draw(focused_ ? COLOR_HIGHLIGHT2 : COLOR_NORMAL); });
}

void BtnWithShape::OnClick() {
    if (!active_)
        return;
    // Marked before the message goes out, so that a `FocusAt` made in reply comes last and decides
    // the marks.
    SetFocus();
    if (hub_)
        hub_->Send(cmdType_, MyInterface::Swatch{id_, Color()});
}

void BtnWithShape::SetFocus() {
    focused_ = true;
    draw(COLOR_HIGHLIGHT2);
}

void BtnWithShape::ClearFocus() {
    focused_ = false;
    draw(COLOR_NORMAL);
}

void BtnWithShape::SetActive(bool active) {
    active_ = active;
    if (active)
        SetFocus();
    else
        draw(COLOR_DARK);
}

void BtnWithShape::draw(Rgb outline) {
    const Context& look = context();
    graphics().clear();
    graphics().lineStyle(look.lineWidth, outline);
    graphics().beginFill(look.fillColor);
    graphics().drawRoundRect(look.x, look.y, look.w, look.h, look.lineWidth);
    graphics().endFill();
}

Panel_ColorPicker::Panel_ColorPicker(const QString& kind, std::optional<std::vector<Rgb>> colors, int columns,
                                     ContextPtr context)
    : UI_Panel(kind, std::move(context)) {
    Context& panel = *record();
    setDefault(panel.itemWidth, DefaultSide);
    setDefault(panel.itemHeight, DefaultSide);
    setDefault(panel.marginTop, 4);
    setDefault(panel.paletteId, PALETTE::BASIC20);

    double w = panel.itemWidth;
    double h = panel.itemHeight;
    // Colours passed in win: no layout is looked up then, and the caller's columns and the
    // record's swatch size hold.
    if (const PaletteLayout* layout = colors ? nullptr : layoutOf(panel.paletteId)) {
        colors = F_ColorPalette::Create(panel.paletteId);
        columns = layout->columns ? layout->columns : columns;
        w *= layout->widthFactor;
        h *= layout->heightFactor;
    }
    // Also keeps a column count of 0 out of the division below; the panel then stays without
    // swatches.
    if (!colors || columns < 1)
        return;

    for (const Rgb color : *colors) {
        const int index = static_cast<int>(swatches_.size());
        // With eight columns and the default sizes, index 10 falls in row 1, column 2, at x = 4 +
        // 78 * 2 = 160 and y = 4 + 78 = 82.
        const int row = index / columns;
        BtnWithShape& swatch = *swatches_.emplace_back(std::make_unique<BtnWithShape>(
            index, panel.hub, makeContext({.w = w, .h = h, .fillColor = color})));
        swatch.SetCmdType(EVENT::CmdType::UpdateLineColor);
        swatch.Move(MarginLeft + (w + Gap) * (index % columns), panel.marginTop + (h + Gap) * row);
        swatch.AddOn(*this);
    }
}

void Panel_ColorPicker::FocusAt(int index) {
    // The signed size matters: against an unsigned one, -1 would count as huge and return here
    // instead of clearing the marks.
    if (index >= std::ssize(swatches_))
        return;
    for (const auto& swatch : swatches_)
        swatch->ClearFocus();
    if (index >= 0)
        swatches_[static_cast<std::size_t>(index)]->SetFocus();
}

// Afterwards no swatch is left, so `FocusAt` has no effect for any index.
void Panel_ColorPicker::Dispose() {
    removeFromParent();
    swatches_.clear();
}

} // namespace UI::Kit
