/*
 * Fetches the sheet of saints for a month and blends one tile per day into the layer it was given.
 * The shared state remembers only the latest layer, while each load carries its own layer and
 * cells, so an earlier request still finishes on the layer it was made for. Listeners hear of the
 * end through the same object that receives the loaded sheet.
 */
#include "MyClass/Calendar/MySaints.h"

#include "MyClass/Calendar/MonthCells.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace MyClass {
namespace {

struct SaintsState : EventDispatcher {
    BitmapData layer;
};

void drawSaints(BitmapData layer, const BitmapData& sheet, const MonthCells& cells, int s) {
    for (int day = 1; day <= cells.daysInMonth(); ++day) {
        const auto cell = cells.cellOfDay(day);
        layer.blendPixels(sheet, MyRes::SaintsSheet::day(s, day),
                          MyRes::SaintsSheet::dayAt(s, cell.m, cell.n));
    }
}

} // namespace

EventDispatcher& MySaints::events() {
    return perRun<SaintsState>();
}

void MySaints::DrawAsync(const BitmapData& layer, int year, int month, const QString& region,
                         const QString& scale) {
    // Recorded before the load starts, so `getImgData` already answers this layer when
    // `DRAW_COMPLETE` comes.
    perRun<SaintsState>().layer = layer;
    const int s = toInt(scale);
    const MonthCells cells(year, month, region);
    // The platform keeps decoded sheets, within its own budget.
    Pictures::loadBuiltIn(MyRes::Pictures::saintsOf(s, region, year, month), &events(),
                          [layer, cells, s](const BitmapData& sheet) {
                              drawSaints(layer, sheet, cells, s);
                              events().dispatch(DRAW_COMPLETE);
                          });
}

BitmapData MySaints::getImgData() {
    return perRun<SaintsState>().layer;
}

} // namespace MyClass
