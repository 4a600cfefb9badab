#include "MyScene/StatPanel/View.h"

#include "CONST/Colors.h"
#include "CONST/Icons.h"
#include "EVENT/CmdType.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/Shared/Reach.h"
#include "MyScene/StatPanel/Model.h"
#include "Platform/Display/Stage.h"

using namespace MyInterface;
using namespace Platform;
using MyClass::App;

namespace MyScene::StatPanel {

namespace {

namespace Part {
constexpr QLatin1String Header{"Header"};
constexpr QLatin1String LineChart{"LineChart"};
constexpr QLatin1String Switches{"stampPanel"};
constexpr QLatin1String Selector{"selector1"};
constexpr QLatin1String Period{"period"};
constexpr QLatin1String Logo{"LOGO"};
constexpr QLatin1String Menu{"Menu"};
constexpr QLatin1String Footer{"Footer"};
} // namespace Part

/// The selector and the picker stand side by side in this row, one cell high.
double controlsTop() {
    return (App::IsLandscape() ? 5.5 : 10.5) * App::CellSize();
}

/// The selector and the closed picker, side by side, in cells.
constexpr QSizeF ControlsRow{6.5, 1};

} // namespace

void L::Set(const QString& name, const LayoutPart& part, std::optional<QPointF> /*origin*/) {
    const double s = App::CellSize();
    const double width = stage().stageWidth();
    const double middle = width / 2;
    const double logoTop = stage().stageHeight() - MyClass::Layout::GetLogoSize();

    struct Place {
        QLatin1String name;
        QPointF portrait;
        QPointF landscape;
    };
    const Place places[] = {
        {Part::Header, {0, 0}, {0, 0}},
        {Part::LineChart, {middle - 3.75 * s, s}, {middle - 4.5 * s, -0.75 * s}},
        {Part::Switches, {middle - 3 * s, 7.75 * s}, {width - 2.5 * s, 0.375 * s}},
        {Part::Selector, {middle - 3.25 * s, controlsTop()}, {middle - 4 * s, controlsTop()}},
        {Part::Period, {middle - 0.75 * s, controlsTop()}, {middle - 1.5 * s, controlsTop()}},
        {Part::Logo, {0, logoTop}, {s * 5 / 6, logoTop}},
        {Part::Menu, {0, s}, {s, 0}},
        {Part::Footer, {0, logoTop - s}, {std::max(width - s, 11.5 * s), 0}},
    };
    for (const Place& place : places) {
        const QPointF corner = App::IsLandscape() ? place.landscape : place.portrait;
        if (place.name == name)
            part.Move(corner.x(), corner.y());
    }
}

View::View(Model& model, IHub& hub)
    : header_(*this, hub, Header::W_Header::BackOnly()), switches_(model, hub), chart_(model),
      selector_(model, hub), period_(model, hub), hub_(hub) {
    model.Ctx = {&header_, &chart_, &switches_, &selector_, &period_};
    header_.Resize();
    hub.Send(EVENT::CmdType::CheckUndoRedo);

    addChild(switches_);
    addChild(chart_);
    addChild(selector_);
    addChild(period_);
    showLogo();
    layOut();

    // Stops the rise, lets it go on, or plays it again.
    chart_.on(Events::Click, this, [&model](PointerEvent& click) {
        click.preventDefault();
        model.SetShouldUpdate(!model.ShouldUpdate());
    });
    stage().addChild(*this);
}

Menu::W_Menu& View::MakeMenu() {
    if (!menu_) {
        menu_.emplace(*this, hub_, QStringList{CONST::RES::trash}, Menu::MenuContext{"menu", true});
        menu_->SetCmdType(EVENT::CmdType::MenuClick);
        menu_->SetToggleOnAt(3);
        menu_->SetInabledAt(4);
        menu_->Resize();
        L().Set(Part::Menu, &*menu_);
    }
    return *menu_;
}

void View::Resize() {
    header_.Resize();
    chart_.Resize();
    switches_.Resize();
    selector_.Resize();
    period_.Resize();
    showLogo();
    layOut();
}

// On too low a stage the band, and the banner with it, would cover the selector and the picker. The band is
// drawn for this scene, also when it is borrowed: the main page drew it for a stage without a footer column.
void View::showLogo() {
    App::mainPage->Logo().Resize();
    if (stage().stageHeight() - MyClass::Layout::GetLogoSize() < controlsTop() + App::CellSize())
        App::mainPage->HideAdAndLogo();
    else
        App::mainPage->ShowAdAndLogo();
    addChild(App::mainPage->Logo());
}

void View::Dispose() {
    removeFromParent();
    header_.Dispose();
    if (menu_)
        menu_->Dispose();
}

void View::layOut() {
    graphics().clear();
    graphics().beginFill(CONST::_colors::main_bg);
    graphics().drawRect(0, 0, stage().stageWidth(), stage().stageHeight());
    graphics().endFill();

    L layout;
    layout.Set(Part::Header, &header_.GetSprite());
    layout.Set(Part::LineChart, &chart_);
    layout.Set(Part::Switches, &switches_);
    layout.Set(Part::Selector, &selector_);
    layout.Set(Part::Period, &period_);
    layout.Set(Part::Logo, &App::mainPage->Logo());
    keepInReach();
}

// On a stage smaller than the layout the controls move in over the chart, the label switches stay clear of
// the selector and the picker, and the header keeps its back arrow over the chart and the switches. Where the
// layout fits, nothing moves and nothing overlaps.
void View::keepInReach() {
    const QRectF room = Shared::roomBesideHeader();
    const QRectF row(selector_.position(), ControlsRow * App::CellSize());
    const QPointF shift = Shared::keptWithin(row, room) - row.topLeft();
    selector_.setPosition(selector_.position() + shift);
    period_.setPosition(period_.position() + shift);

    if (!App::IsLandscape()) {
        const QRectF above(room.topLeft(), QPointF(room.right(), row.top() + shift.y()));
        const QRectF nominal(switches_.position(), QSizeF(switches_.width(), switches_.height()));
        switches_.setPosition(Shared::keptWithin(nominal, above));
    }
    addChild(switches_);
    header_.Show();
    // The picker's list opens over everything, the header too.
    addChild(selector_);
    addChild(period_);
    addChild(App::mainPage->Logo());
}

} // namespace MyScene::StatPanel
