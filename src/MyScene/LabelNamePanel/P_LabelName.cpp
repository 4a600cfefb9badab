/*
 * Puts the naming scene together, lays it out and takes it down again. `Resume` builds the view,
 * selects the first label through the logic and then starts the frame, whose callback lays
 * everything out anew. `Dispose` goes the opposite way, and the page can be resumed after it.
 */
#include "MyScene/LabelNamePanel/P_LabelName.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyScene/Shared/Reach.h"
#include "Platform/Display/Stage.h"
#include "TILE/Tiles.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::LabelNamePanel {

void L::Set(Part name, DisplayObject& part) {
    const double c = App::CellSize();
    // Centres by the part's present width, so a part must be resized before it is placed.
    const double left = (stage().stageWidth() - part.width()) / 2;
    // The panel's background starts a sixth of a cell before its origin.
    if (name == Part::StampPanel)
        part.setPosition(left + c / 6, (App::IsLandscape() ? 0.125 : 1.5) * c);
    else
        part.setPosition(left, (App::IsLandscape() ? 2.25 : 3.75) * c);
    // Clear of the header where the stage is too narrow for both.
    Shared::keepWithin(part, Shared::roomBesideHeader());
}

View::View(Model& model, MyInterface::IHub& hub)
    : inputArea_(model, hub), header_(*this, hub, Header::W_Header::BackOnly()), stampPanel_(model, hub) {
    // The order must match the fields of `Model::Parts`. The pointer cannot be aimed until this is
    // set.
    model.Ctx = {&inputArea_, &stampPanel_, &pointer_, &header_};
    addChild(inputArea_);
    View::Resize();
    stage().addChild(*this);
}

void View::Resize() {
    header_.Resize();
    stampPanel_.Resize();
    addChild(stampPanel_);
    addChild(pointer_);

    graphics().clear();
    graphics().beginBitmapFill(TILE::TileDot03(70, 90, 0, 0xF8BBD0, 0xFCE4EC));
    graphics().drawRect({QPointF(), stage().size()});
    graphics().endFill();
    L::Set(L::Part::StampPanel, stampPanel_);
    L::Set(L::Part::InputArea, inputArea_);
    header_.Show();
}

void View::Dispose() {
    removeFromParent();
    stage().clearFocus();
}

P_LabelName::P_LabelName() {
    P_LabelName::Resume();
}

void P_LabelName::Resume() {
    view_ = makeOwned<View>(model_, hub_);
    // Needs the finished view: the notice fills the field and gives it the focus, and the pointer
    // is drawn between parts already in place.
    logic_.SetProp({EVENT::Prop::LabelSelected, 0, true});
    frame_.Listen();
}

void P_LabelName::Dispose() {
    // Stopped first, because `layOut` uses `view_` without a check.
    frame_.Stop();
    if (view_)
        view_->Dispose();
    view_.reset();
    model_.Dispose();
}

void P_LabelName::layOut() {
    view_->Resize();
    // The pointer is drawn from the other parts' positions, so it is aimed after they have moved.
    logic_.PointColorBtn();
}

} // namespace MyScene::LabelNamePanel
