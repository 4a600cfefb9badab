#include "MyScene/YearPanel/View.h"

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/Shared/Reach.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::YearPanel {
namespace {

/// Lengths in cells. The buttons and the grid are measured from the stage's middle.
struct Arrangement {
    double height;
    double rowTop;
    double buttonOffset;
    double gridLeft;
    double gridTop;
};
constexpr Arrangement Portrait{10, 1, 2.5, -2.85, 2};
constexpr Arrangement Landscape{7, 0.125, 3, -3.85, 0.75};

} // namespace

void L::Set(const QString& name, DisplayObject& part) {
    const Arrangement& table = App::IsLandscape() ? Landscape : Portrait;
    const double s = App::CellSize();
    const double middle = stage().stageWidth() / 2.0;
    const double logoTop = stage().stageHeight() - MyClass::Layout::GetLogoSize();
    const double top = std::max(0.0, logoTop - table.height * s - 0.25) / 2;
    const QPointF inRow(middle - part.width() / 2, top + table.rowTop * s);

    if (name == YearLabel)
        part.setPosition(inRow);
    else if (name == PrevButton)
        part.setPosition(inRow.x() - table.buttonOffset * s, inRow.y());
    else if (name == NextButton)
        part.setPosition(inRow.x() + table.buttonOffset * s, inRow.y());
    else if (name == Grid)
        part.setPosition(middle + table.gridLeft * s, top + table.gridTop * s);
    else if (name == Logo)
        part.setPosition(App::IsLandscape() ? 5 * s / 6 : 0, logoTop);
    else
        part.setPosition(0, 0);
    // Where the stage is narrower than the year's row, the buttons stay on it, clear of the header.
    if (name == PrevButton || name == NextButton)
        Shared::keepWithin(part, Shared::roomBesideHeader());
}

View::View(Model& model, MyInterface::IHub& hub)
    : model_(model), madeAtCell_(App::CellSize()), header_(*this, hub, Header::W_Header::BackOnly()),
      grid_(L::Grid, model, hub), year_(L::YearLabel, QString::number(model.Year())),
      logo_(App::mainPage ? &App::mainPage->Logo() : nullptr) {
    header_.Resize();
    for (auto* part : parts())
        addChild(*part);
    // Drawn for this scene, as after every resize, and not left as the main page drew it.
    if (logo_) {
        logo_->Resize();
        addChild(*logo_);
    }
    layOut();

    prev_.on(Events::Click, this, [&hub] { hub.Send(EVENT::CmdType::Prev); });
    next_.on(Events::Click, this, [&hub] { hub.Send(EVENT::CmdType::Next); });
    model.AddListener(this, Model::YearUpdated);
    stage().addChild(*this);
}

void View::Resize() {
    header_.Resize();
    if (logo_)
        logo_->Resize();
    // Once the cell size has left the one the view was made at, every resize draws the parts anew, also one
    // back to that size: they were last drawn at another.
    rescaled_ = rescaled_ || App::CellSize() != madeAtCell_;
    for (auto* part : parts()) {
        if (rescaled_)
            part->Resize();
        else
            part->Rotate();
    }
    layOut();
}

void View::OnNotified(const QString& name, const MyInterface::Notice& /*data*/) {
    if (name != Model::YearUpdated)
        return;
    grid_.Update();
    year_.UpdateLabel(QString::number(model_.Year()));
}

void View::layOut() {
    graphics().clear();
    graphics().beginFill(CONST::COLOR::OFFWHITE);
    graphics().drawRect({QPointF(), stage().size()});
    graphics().endFill();
    for (auto* part : parts())
        L::Set(part->name(), *part);
    // Over the grid and the buttons, where a narrow stage lets them reach it; under the logo band.
    header_.Show();
    if (logo_) {
        L::Set(L::Logo, *logo_);
        addChild(*logo_);
    }
}

} // namespace MyScene::YearPanel
