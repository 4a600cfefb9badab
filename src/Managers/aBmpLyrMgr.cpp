#include "Managers/aBmpLyrMgr.h"

#include "MyClass/Shell/App.h"

namespace Managers {

namespace {

const QString Names[] = {LayerName::Background, LayerName::Dates, LayerName::AdjacentDates, LayerName::Names};

int side() {
    return 7 * MyClass::App::CellSize();
}

} // namespace

void aBmpLyrMgr::Init() {
    for (const QString& name : Names)
        layers_[name] = Platform::BitmapData::recycled(side(), side());
}

std::vector<QSize> aBmpLyrMgr::LayerSizes() {
    return std::vector<QSize>(std::size(Names), QSize(side(), side()));
}

} // namespace Managers
