/*
 * Carries a label's picture from the bar to the calendar and reports where it was let go. Start
 * hooks the stage's pointer events, moves update the hover frame, and a release or a cancel ends
 * in one place that tidies up and dispatches the drop.
 */
#include "MyClass/MainPage/LabelDrag.h"

#include "MyClass/MainPage/CalendarSurface.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "Platform/Display/Stage.h"

using namespace Platform;

namespace MyClass {

LabelDrag::LabelDrag(Sprite& page, CalendarSurface& surface)
    : page_(page), surface_(surface), dropZone_(surface.panel) {}

void LabelDrag::Resize() {
    holder_.Resize();
    dropZone_.Resize();
}

void LabelDrag::Start(int label, const Bitmap& source) {
    selectedIndex_ = label;
    // Converted to page coordinates, so the picture starts exactly over its original in the bar.
    holder_.PickUp(source.bitmapData(), page_.globalToLocal(source.localToGlobal({})));
    page_.addChild(holder_);
    page_.addChild(surface_.OverRect);
    holder_.startDrag();
    dropZone_.setVisible(true);

    stage().on(Events::PointerMove, this, &LabelDrag::OnPointerMoved);
    stage().on(Events::PointerUp, this, &LabelDrag::OnPointerReleased);
    stage().on(Events::PointerLeftStage, this, &LabelDrag::OnPointerReleased);
    stage().on(Events::PointerCancel, this, &LabelDrag::Cancel);
}

void LabelDrag::Cancel() {
    // The holder has a parent only during a drag, so this doubles as the test for one. The empty
    // drop carries label 0 and no cell; receivers must look at the cell.
    if (holder_.parent())
        end({});
}

LabelDrop LabelDrag::getPointerPosXYOnCalendar() const {
    const int s = App::CellSize();
    const int side = s / 3;
    LabelDrop place;
    place.label = selectedIndex_;
    // All three positions add up in page coordinates; taking off the panel's gives the panel's
    // own. With a cell of 96 the side is 32, so a corner at (40, 136) has its centre at (56, 152).
    place.corner = holder_.position() + holder_.BitmapBase().position() - surface_.panel.position();
    place.calPosXY = {place.corner.x() + side / 2.0, place.corner.y() + side / 2.0};
    place.calPosMN = aUtil::GetMNfromXY(place.calPosXY, s);
    return place;
}

void LabelDrag::OnPointerMoved() {
    surface_.Hover(getPointerPosXYOnCalendar().calPosMN);
}

void LabelDrag::OnPointerReleased() {
    end(getPointerPosXYOnCalendar());
}

void LabelDrag::end(LabelDrop drop) {
    stage().off(this);
    holder_.stopDrag();
    holder_.removeFromParent();
    dropZone_.setVisible(false);
    surface_.Hover({});
    // Sent last, so a listener finds the drag over.
    dispatch(Dropped, drop);
}

} // namespace MyClass
