/*
 * Makes the month grid's square layers from recycled pixels and files them by name.
 */
#include "Managers/aBmpLyrMgr.h"

#include "MyClass/Shell/App.h"

namespace Managers {

namespace {

const QString Names[] = {LayerName::Background, LayerName::Dates, LayerName::AdjacentDates, LayerName::Names};

// `Init` and `ReadyLayers` both size through here, so readied pixels fit the layers: 96 gives 672.
int sideOf(int cellSize) {
    return 7 * cellSize;
}

} // namespace

void aBmpLyrMgr::Init() {
    const int side = sideOf(MyClass::App::CellSize());
    for (const QString& name : Names)
        layers_[name] = Platform::BitmapData::recycled(side, side);
}

void aBmpLyrMgr::ReadyLayers(int cellSize) {
    for (std::size_t i = 0; i < std::size(Names); ++i)
        Platform::BitmapData::readyRecycled(sideOf(cellSize), sideOf(cellSize));
}

} // namespace Managers
