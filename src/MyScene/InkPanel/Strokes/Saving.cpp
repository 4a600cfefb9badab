/*
 * Collects the cells whose ink has changed, each valid mark starting the countdown again so that a
 * burst ends in one call, and hands a cell's live strokes to storage on request.
 */
#include "MyScene/InkPanel/Strokes/Saving.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/R.h"
#include "MyScene/InkPanel/Model.h"

namespace MyScene::InkPanel {

void D_BitFlag::SetBitAt(int index) {
    if (index < 0 || index >= MyDataClass::GridCells)
        return;
    marked_.insert(index);
    countdown_.start(DELAY, onTimed_);
}

void D_BitFlag::Clear() {
    marked_.clear();
    countdown_.stop();
}

bool A_Exporter::ExportDateAt(int index) {
    return MyClass::App::R->SaveInkDay(index, model_.LayerAt(index).LiveStrokes());
}

} // namespace MyScene::InkPanel
