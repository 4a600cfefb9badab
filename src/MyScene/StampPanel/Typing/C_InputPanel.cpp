/*
 * Slides a sheet for typing in from the bottom of the stage, holds the typed text to a width, and
 * hands it to the model. Typed text passes through `onChange` to the model, and a `TextUpdated`
 * notice brings text back into the field. `Show` and `Hide` share one tween; `open_` is set when
 * the sheet has arrived and cleared before it leaves, and `updateField` derives the field's
 * visibility from it and the main page's overlay. `layOut` places the parts around the box, so it
 * runs after they have their new sizes.
 */
#include "MyScene/StampPanel/Typing/C_InputPanel.h"

#include "CONST/Const.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/StampPanel/Controls.h"
#include "Platform/Display/Stage.h"
#include "Platform/Text/Clusters.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::StampPanel {
namespace {

constexpr double SlideSeconds = 0.4;
constexpr Rgb Paper = 0xFFFFFA;
// In cells, like the kind's `boxHeight`.
constexpr double BoxWidth = 4.5;

void fill(Shape& shape, const QRectF& area) {
    shape.graphics().clear();
    shape.graphics().beginFill(0xF8BBD0);
    shape.graphics().drawRect(area);
    shape.graphics().endFill();
}

} // namespace

C_InputPanel::C_InputPanel(Model& model, MyInterface::IHub& hub, const Shared::CalendarWindow& window)
    : model_(model), window_(window), preview_(model, hub),
      closeBtn_(Button::Close, hub, {.w = 5, .fontSize = 32}),
      clearBtn_(Button::Clear, hub, {.fontSize = 32}) {
    // Later children lie above earlier ones: the background covers the shadow except where it
    // falls outside the sheet, and the field lies on its box.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&shadow_, &background_, &box_, &field_,
                                                                     &preview_, &closeBtn_, &clearBtn_})
        addChild(*part);
    // Other kinds leave `colors_` empty, so it is tested before each later use.
    if (model.kind().isLabel) {
        addChild(colors_.emplace(model, window));
        colors_->FocusAt(0);
    }
    setVisible(false);
    field_.setVisible(false);
    field_.setSettings({.maxChars = model.kind().field.maxChars});
    layOut();

    model.AddListener(this, Changed::TextUpdated);
    model.AddListener(this, Changed::LabelColor);
    field_.on(Events::Change, this, &C_InputPanel::onChange);
    App::mainPage->on(MyInterface::IMainPage::OverlayChanged, this, &C_InputPanel::updateField);
}

// The field is shown by the end callback, not at the start, so it does not appear while the sheet
// is still moving.
void C_InputPanel::Show() {
    setVisible(true);
    slide_.start(
        {static_cast<double>(stage().stageHeight()), 0, SlideSeconds, Easing::StrongOut},
        [this](double y) { setY(y); }, [this] { setOpen(true); });
}

void C_InputPanel::Hide() {
    // The field goes first, and the text is dropped in the end callback, when the sheet is out of
    // sight.
    setOpen(false);
    slide_.start(
        {0, static_cast<double>(stage().stageHeight()), SlideSeconds, Easing::StrongIn},
        [this](double y) { setY(y); },
        [this] {
            setVisible(false);
            SetText({});
            model_.setInputText({});
        });
}

void C_InputPanel::setOpen(bool open) {
    open_ = open;
    updateField();
}

// An edit field floats above everything, so it must make way for the pop-up and the memo editor.
void C_InputPanel::updateField() {
    // Also runs on `OverlayChanged`, so a panel that is still open gets its field and the focus
    // back once the overlay closes.
    field_.setVisible(open_ && !App::mainPage->IsOverlayOpen());
    if (field_.isVisible())
        SetFocus();
}

void C_InputPanel::OnNotified(const QString& name, const MyInterface::Notice& data) {
    if (name == Changed::TextUpdated)
        SetText(data.text);
    else if (name == Changed::LabelColor)
        drawBox(data.color);
}

// `layOut` centres by the close button's width and the colour strip's width, so the parts are
// resized before it.
void C_InputPanel::Resize() {
    preview_.Resize();
    closeBtn_.Resize();
    clearBtn_.Resize();
    if (colors_)
        colors_->Resize();
    layOut();
}

void C_InputPanel::Dispose() {
    // Stopped first, or a slide still under way could open the field again after it was closed
    // here.
    slide_.stop();
    preview_.SetState(false);
    setOpen(false);
}

void C_InputPanel::onChange() {
    // `widthLimit` is a share of the box: with 0.9 and a box 400 wide, the text's right edge may
    // reach 360. The edge counts, not the text's width, so the space before the text is included.
    const double limit = model_.kind().field.widthLimit * box_.width();
    const auto overflows = [&] {
        const QRect drawn = field_.snapshot().visibleBounds();
        return drawn.x() + drawn.width() > limit;
    };
    // Whole clusters are cut, so an emoji made of several code points is never left in halves. An
    // empty text ends the loop, and the model gets what remains after the cut.
    while (!field_.text().isEmpty() && overflows())
        SetText(withoutLastCluster(field_.text()));
    model_.setInputText(field_.text());
}

// On the stage, at rest.
QRectF C_InputPanel::area() const {
    const int s = App::CellSize();
    const QSize size = stage().size();
    // With cells of 96, 7 columns shown and a stage 1280 wide, the sheet starts at 96 × 9 = 864.
    // If the logo is 80, the margin is 96 and the width 320.
    if (App::IsLandscape()) {
        const int left = s * (window_.NumColShown() + 2);
        // At least the footer's width stays free, or its icons would be cut.
        const int margin = std::max(MyClass::Layout::GetLogoSize(), s);
        return QRect(left, 0, size.width() - left - margin, size.height());
    }
    const int top = s * (window_.NumRowShown() + 1) + Bar::shadowStrip(s);
    return QRect(0, top, size.width(), size.height() - top);
}

void C_InputPanel::drawBackground() {
    const double s = App::CellSize();
    // From stage to panel coordinates, which needs `setX` to have run. The y is left alone because
    // the panel rests at 0, and a redraw in mid-slide must not shift the sheet within it.
    const QRectF sheet = area().translated(-x(), 0);
    fill(background_, sheet);

    // Only the top edge casts a shadow that shows, so only a strip is blurred.
    fill(shadow_, {sheet.topLeft(), QSizeF(sheet.width(), s / 4)});
    // In landscape the sheet begins at the stage's top edge, so there is nothing above it to cast
    // a shadow on.
    shadow_.setVisible(!App::IsLandscape());
    shadow_.setFilters({DropShadowFilter{.distance = 4 * s / 96,
                                         .angle = -90,
                                         .color = 0x5D4037,
                                         .alpha = 0.3,
                                         .blurX = 8 * s / 96,
                                         .blurY = 8 * s / 96}});
}

void C_InputPanel::drawBox(Rgb color) {
    const double s = App::CellSize();
    box_.graphics().clear();
    box_.graphics().lineStyle(4 * s / 96, 0xA1887F);
    box_.graphics().beginFill(color);
    box_.graphics().drawRoundRect(0, 0, BoxWidth * s, model_.kind().field.boxHeight * s, 16 * s / 96);
    box_.graphics().endFill();
}

void C_InputPanel::layOut() {
    const double s = App::CellSize();
    setX(area().x());
    drawBackground();
    // Drawn before the placing below, which reads the box's width and height from what is drawn.
    drawBox(Paper);

    const auto centred = [panelWidth = area().width()](double part) { return (panelWidth - part) / 2; };
    // The panel's y at rest is 0, so this is a stage height as well. In portrait the box lies 1.5
    // cells below the sheet's top, less the bar's shadow strip.
    const int top = toInt(App::IsLandscape() ? s / 4 : s * (window_.NumRowShown() + 2.5));
    // A quarter cell left of the middle: in a panel 960 wide with cells of 96, a box 432 wide goes
    // to 264 − 24 = 240.
    box_.setPosition(centred(box_.width()) - s / 4, top);
    // Sizes are given for a cell of 96 and lose their fraction here: 40 at a cell of 100 gives 41.
    const int fontSize = model_.kind().field.fontSize * App::CellSize() / 96;
    field_.setStyle({.family = CONST::_text::FONT, .size = static_cast<double>(fontSize)});
    field_.setViewport({box_.position(), QSizeF(box_.width(), box_.height())});
    clearBtn_.Move(box_.x() - 1.125 * s, top);
    preview_.setPosition(box_.x() + box_.width() + 0.125 * s, top - 0.125 * s);
    closeBtn_.Move(centred(closeBtn_.width()), top + 2.75 * s);
    if (colors_)
        colors_->Move(centred(colors_->stripWidth()), top + 1.5 * s);
}

} // namespace MyScene::StampPanel
