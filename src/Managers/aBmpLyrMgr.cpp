#include "Managers/aBmpLyrMgr.h"

#include "MyClass/Shell/App.h"

namespace Managers {

void aBmpLyrMgr::Init() {
    const int side = 7 * MyClass::App::CellSize();
    for (const QString& name :
         {LayerName::Background, LayerName::Dates, LayerName::AdjacentDates, LayerName::Names})
        layers_[name] = Platform::BitmapData::recycled(side, side);
}

} // namespace Managers
