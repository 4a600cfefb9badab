/*
 * Holds the drawing helpers and the controls through which the statistics page is set.
 * `ChoiceControl` joins a control to the model's notices and to clicks, and parts both again in
 * `RemoveFromParent`. A click becomes a command to the hub; the control's look changes later, when
 * the model's notice arrives, so the display follows the model and not the finger. Each control
 * reads the cell size anew in `Resize`.
 */
#include "MyScene/StatPanel/Controls.h"

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/StatPanel/Model.h"
#include "MyShape/SceneIcons.h"
#include "Platform/Core/Geometry.h"

using namespace EVENT;
using namespace MyInterface;
using namespace Platform;
using MyClass::App;

namespace MyScene::StatPanel {

namespace {

/// A length given for the cell size 96.
double scaled(double length) {
    // The border of 5 becomes 2.5 at a cell of 48; the double keeps the fraction.
    return length * App::CellSize() / 96;
}

} // namespace

double frameThickness() {
    return scaled(5);
}

void drawFramedPanel(Graphics& graphics, const QRectF& area) {
    // Wipes the target, so anything else on the same graphics has to be drawn after this call.
    graphics.clear();
    graphics.lineStyle(frameThickness(), FrameBrown);
    graphics.beginFill(PanelBeige);
    graphics.drawRoundRect(area.x(), area.y(), area.width(), area.height(), scaled(24));
    graphics.endFill();
}

B_ShapeBtn::B_ShapeBtn(int id, std::unique_ptr<IShape> icon) : id_(id), icon_(std::move(icon)) {
    setFilters({DropShadowFilter{}});
    // Needs `icon_`, which the initialiser list has already set. The call is qualified because a
    // constructor does not reach a subclass's override.
    B_ShapeBtn::Resize();
}

void B_ShapeBtn::RedrawIcon(IShape& icon) {
    // A quarter cell stays free on each side: at 96 the icon starts at 24 and is 48 large.
    icon.DrawOn(graphics(), {cell_ / 4.0, cell_ / 4.0}, cell_ / 2.0);
}

void B_ShapeBtn::Resize() {
    // Stores the new size and compares it with the old one. The icon is redrawn below because
    // `clear` removes it together with the ground.
    if (std::exchange(cell_, App::CellSize()) == App::CellSize())
        return;
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, cell_, cell_);
    graphics().endFill();
    RedrawIcon(*icon_);
}

ChoiceControl::ChoiceControl(Model& model, IHub& hub, QStringList notifications)
    : model_(model), hub_(hub), notifications_(std::move(notifications)) {
    for (const QString& name : std::as_const(notifications_))
        model_.AddListener(this, name);
    on(Events::Click, this, &ChoiceControl::onClick);
}

// To be used for taking a control away, in place of a bare `removeFromParent`, which would leave
// the model still notifying it.
void ChoiceControl::RemoveFromParent() {
    for (const QString& name : std::as_const(notifications_))
        model_.RemoveListener(this, name);
    off(Events::Click, this);
    removeFromParent();
}

void ChoiceControl::Show() {
    AddOn(*App::mainPage);
}

C_Selector::C_Selector(Model& model, IHub& hub)
    : ChoiceControl(model, hub, {Change::IsAccumulate}),
      buttons_{{{Totals, std::make_unique<MyShape::S_Graph_AccOn>()},
                {PerPeriod, std::make_unique<MyShape::S_Graph_AccOff>()}}} {
    for (B_ShapeBtn& button : buttons_) {
        // Clicks then land on the selector itself, and `onClick` finds the button by position.
        button.setInputEnabled(false);
        addChild(button);
    }
    setFilters({DropShadowFilter{}});
    C_Selector::Resize();
}

void C_Selector::Resize() {
    for (B_ShapeBtn& button : buttons_) {
        button.Resize();
        // The id is also the button's column, so it must match the halves that `drawFocus` paints:
        // totals at 0, the other at one cell.
        button.setX(button.GetId() * App::CellSize());
    }
    drawFocus();
}

void C_Selector::OnNotified(const QString& name, const Notice& /*data*/) {
    if (name == Change::IsAccumulate)
        drawFocus();
}

void C_Selector::onClick(PointerEvent& click) {
    click.preventDefault();
    for (const B_ShapeBtn& button : buttons_) {
        // The click comes in stage coordinates and the bounds are in the selector's own, hence the
        // conversion. A click outside both buttons sends nothing.
        if (Platform::contains(button.boundsInParent(), globalToLocal(click.stage)))
            hub().Send(CmdType::btnClick, button.GetId());
    }
}

void C_Selector::drawFocus() {
    constexpr Rgb Chosen = 0x8D6E63;
    const double cell = App::CellSize();
    const double radius = scaled(12);
    const bool totals = model().GetIsAccumulate();

    graphics().clear();
    graphics().lineStyle(frameThickness(), FrameBrown);
    graphics().beginFill(totals ? Chosen : PanelBeige);
    // The radii run top left, top right, bottom left, bottom right. Only the outer corners are
    // round, so the halves meet in a straight line.
    graphics().drawRoundRectComplex(0, 0, cell, cell, radius, 0, radius, 0);
    graphics().beginFill(totals ? PanelBeige : Chosen);
    graphics().drawRoundRectComplex(cell, 0, cell, cell, 0, radius, 0, radius);
    graphics().endFill();
}

C_ColorStamps::C_ColorStamps(Model& model, IHub& hub)
    : ChoiceControl(model, hub, {Change::LabelSelected, Change::LabelName}) {
    for (const Argb color : CONST::_colors::GetLabelColors()) {
        // The id is the colour's place in the list and serves as the label's number throughout, in
        // the model's lists as in the command.
        const int id = static_cast<int>(buttons_.size());
        addChild(buttons_.emplace_back(id, color, Shared::ColorBtnStyle::Statistics));
    }
    C_ColorStamps::Resize();
}

// Changes the buttons' look alone; the model is not told, and the next `Resize` shows its flags
// again.
void C_ColorStamps::SelectOnly(int index) {
    for (Shared::B_ColorBtn& button : buttons_)
        button.SetState(button.GetId() == index);
}

void C_ColorStamps::Resize() {
    const double cell = App::CellSize();
    size_ = cell * (App::IsLandscape() ? QSizeF(2, 6) : QSizeF(6, 2));
    drawFramedPanel(graphics(), QRectF({}, size_).adjusted(-scaled(17), -scaled(5), scaled(17), scaled(5)));

    const QPointF step = App::IsLandscape() ? QPointF(0, cell) : QPointF(cell, 0);
    for (Shared::B_ColorBtn& button : buttons_) {
        const int label = button.GetId();
        button.Resize();
        // Label 3 at a cell of 96 goes to (0, 288) in landscape and to (288, 0) in portrait.
        button.setPosition(label * step);
        button.SetText(model().GetLabelNameAt(label));
        button.SetState(model().GetLabelBoolList()[label]);
    }
}

void C_ColorStamps::OnNotified(const QString& name, const Notice& data) {
    if (name == Change::LabelSelected)
        SetStateAt(data.index, model().GetLabelBoolList().at(data.index));
    else if (name == Change::LabelName)
        buttons_.at(data.index).SetText(model().GetLabelNameAt(data.index));
}

void C_ColorStamps::onClick(PointerEvent& click) {
    // A click on the frame gives a null pointer and sends nothing. The button keeps its state
    // until `LabelSelected` comes back.
    if (const auto* button = dynamic_cast<const Shared::B_ColorBtn*>(click.target))
        hub().Send(CmdType::SetProp, PropChange{.prop = Prop::Label, .id = button->GetId()});
}

} // namespace MyScene::StatPanel
