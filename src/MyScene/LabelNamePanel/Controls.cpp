/*
 * Draws the controls with which a label is picked and named, and ties them to the hub and the
 * model. User actions leave as hub messages, and changes come back from the model through
 * `OnNotified`. A selection thus reaches both the text field and the button row by the same
 * notice, whoever caused it. Sizes derive from the cell size, except where a caller passes them
 * in.
 */
#include "MyScene/LabelNamePanel/Controls.h"

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Text/Clusters.h"

using namespace EVENT;
using namespace Platform;
using MyClass::App;

namespace MyScene::LabelNamePanel {
namespace {

// Shared by the input area's frame and the pointer, so that the two look like one piece.
constexpr Rgb Olive = 0x928559;
constexpr int MaxNameLength = 12;

} // namespace

C_InputArea::C_InputArea(Model& model, MyInterface::IHub& hub) : model_(model), hub_(hub) {
    const double c = App::CellSize();
    // Measures are multiples of the cell: at a cell of 96 the box starts at (48, 16) and is 528
    // wide, inside a frame of 624 by 172.8.
    const QRectF box(0.5 * c, toInt(16 * c / 96), 5.5 * c, 1.45 * c);
    graphics().beginFill(Olive);
    graphics().drawRoundRect(0, 0, 6.5 * c, 1.8 * c, c / 5);
    graphics().beginFill(0xFFF3E0);
    graphics().drawRect(box);
    graphics().endFill();

    field_.setStyle({.family = CONST::_text::FONT, .size = 90 * c / 96, .bold = true});
    field_.setSettings({.maxChars = MaxNameLength});
    field_.setViewport(box.adjusted(c / 8, 0, -c / 8, 0));
    // Narrower than the viewport, which leaves room at the end of the text: at a cell of 96 the
    // limit is 475.2 in a viewport of 504.
    maxTextWidth_ = 0.9 * box.width();
    field_.on(Events::Change, this, &C_InputArea::onChange);
    addChild(field_);
    // It listens for selections only. Its own edits come back from the model as `Changed`, and
    // need not be written into the field again.
    model.AddListener(this, Model::LabelSelected);
}

void C_InputArea::OnNotified(const QString& name, const MyInterface::Notice& /*data*/) {
    if (name != Model::LabelSelected)
        return;
    SetFocus();
    SetText();
}

// Measures the text in a scratch field of the same style and drops whole clusters from the end
// until it fits, so no combined character is split. The visible field is rewritten only if
// something was cut, which leaves the caret alone in ordinary typing.
void C_InputArea::onChange() {
    TextField fitted(field_.style(), field_.text());
    while (fitted.textWidth() > maxTextWidth_)
        fitted.setText(withoutLastCluster(fitted.text()));

    if (fitted.text() != field_.text()) {
        // The caret may stand beyond the shortened text: after a cut from 5 units to 4, caret 5
        // becomes 4, while caret 2 stays.
        const int caret = std::min(field_.selectionActive(), static_cast<int>(fitted.text().size()));
        field_.setText(fitted.text());
        field_.selectRange(caret, caret);
    }
    hub_.Send(CmdType::Changed, fitted.text());
}

int C_InputArea::CountBytes(const QString& text) {
    int bytes = 0;
    // Counts UTF-16 units, not characters: "A" gives 1, U+3042 gives 2, and a character made of a
    // surrogate pair gives 4.
    for (const QChar unit : text)
        bytes += unit.unicode() < 127 || (unit.unicode() > 65377 && unit.unicode() < 65439) ? 1 : 2;
    return bytes;
}

C_ColorStamps::C_ColorStamps(Model& model, MyInterface::IHub& hub) : model_(model) {
    const auto colors = CONST::_colors::GetLabelColors();
    for (int id = 0; id < Model::NUM_STAMPS; ++id) {
        auto& button = *buttons_.emplace_back(
            std::make_unique<Shared::B_ColorBtn>(id, colors[id], Shared::ColorBtnStyle::Naming));
        button.SetText(Model::GetLabelNameAt(id));
        // The id is at once the label's index, the button's place in `buttons_` and its column.
        // The hub is captured by reference and must outlive the buttons. Without the test, a click
        // on the selected label would notify again and reset the field.
        button.on(Events::Click, this, [this, &hub, id] {
            if (id != model_.GetSelectedLabel())
                hub.Send(CmdType::SetProp, MyInterface::PropChange{Prop::LabelSelected, id, true});
        });
        addChild(button);
    }
    C_ColorStamps::Resize();
    RegisterEvents();
}

void C_ColorStamps::OnNotified(const QString& name, const MyInterface::Notice& data) {
    if (name == Model::LabelSelected) {
        // Visits every button, so the one selected before is switched off in the same pass.
        for (const auto& button : buttons_)
            button->SetState(button->GetId() == data.index);
    } else if (name == Model::Changed) {
        buttons_.at(data.index)->SetText(Model::GetLabelNameAt(data.index));
    }
}

QPointF C_ColorStamps::GetTarget() const {
    // The bounds are relative to this panel, so its position is added to reach the page's
    // coordinates. The panel must therefore be placed before the pointer is aimed.
    const QRectF button = buttons_.at(model_.GetSelectedLabel())->boundsInParent();
    return position() + QPointF(button.center().x(), button.top() + 0.85 * button.height());
}

void C_ColorStamps::Resize() {
    for (const auto& button : buttons_)
        button->Resize();
    size_ = QSizeF(Model::NUM_STAMPS, 2) * App::CellSize();
    C_ColorStamps::Redraw();
}

// Changes the background only. The buttons keep their size and stay one cell apart.
void C_ColorStamps::SetSize(double width, double height) {
    size_ = {width, height};
    Redraw();
}

void C_ColorStamps::Redraw() {
    const double c = App::CellSize();
    graphics().clear();
    graphics().beginFill(0xFCF9EB);
    // Reaches a sixth of a cell beyond both sides: at a cell of 96 and a width of 576 it runs from
    // -16 to 592. `L::Set` makes up for the part left of the origin.
    graphics().drawRoundRect(-c / 6, 0, size_.width() + c / 3, size_.height(), c / 6);
    graphics().endFill();
    for (const auto& button : buttons_)
        button->setPosition(button->GetId() * c, 0);
}

void C_ColorStamps::RegisterEvents() {
    model_.AddListener(this, Model::LabelSelected);
    model_.AddListener(this, Model::Changed);
}

// Must name the same notices as `RegisterEvents`.
void C_ColorStamps::RemoveEvents() {
    model_.RemoveListener(this, Model::LabelSelected);
    model_.RemoveListener(this, Model::Changed);
}

void C_ColorStamps::Show() {
    AddOn(*App::mainPage);
}

void C_Pointer::Draw(QPointF base, QPointF target) {
    // The base is one cell wide: around x = 300 at a cell of 96 it runs from 252 to 348.
    const int half = App::CellSize() / 2;
    graphics().clear();
    graphics().beginFill(Olive);
    graphics().moveTo(base.x() - half, base.y());
    graphics().lineTo(target.x(), target.y());
    graphics().lineTo(base.x() + half, base.y());
    graphics().endFill();
}

B_Btn::B_Btn(const QString& name, MyInterface::IHub& hub, const ButtonContext& context)
    : TextButton(
          name, hub,
          {.area = {context.x, context.y, context.w, context.h},
           .backColor = context.backColor,
           .text = {.family = "_sans", .size = 21.0 * App::CellSize() / 96, .color = 0xFF9933, .bold = true},
           .outlined = false}) {
    on(Events::Click, this, &B_Btn::OnClick);
}

} // namespace MyScene::LabelNamePanel
