/*
 * Finds the run of equal labels around an item and works out each label's place in it.
 * `equalLabels` walks day by day from the item to one side, and `addPeriod` records every label
 * found twice, with its old place and its new one. Placing an item joins both sides and the item
 * into one period, while removing it numbers the sides separately.
 */
#include "MyScene/Shared/Periods.h"

#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"

#include <algorithm>

using namespace MyClass;
using namespace MyDataClass;

namespace MyScene::Shared {
namespace {

enum Side { Before = -1, After = 1 };

// In date order.
MyDataList equalLabels(const MyData& item, Side side) {
    MyDataList labels;
    const std::optional<CalPosMN> cell = aUtil::GetMNfromDate(item.Date);
    if (!cell)
        return labels;
    // The walk starts beside the item, so the item's own cell is never read. Indexes run on across
    // week rows, so a period can continue from cell 6 to cell 7.
    for (int index = cell->index() + side; index >= 0 && index < GridCells; index += side) {
        const MyDataPtr label = textLabelAt(item, index);
        if (!label || label->Value != item.Value || label->Text != item.Text)
            break;
        labels.push_back(label);
    }
    // Going backwards collects the nearest day first; `placeOf` needs the earliest in front.
    if (side == Before)
        std::reverse(labels.begin(), labels.end());
    return labels;
}

int placeOf(const MyDataPtr& label, const MyDataList& period) {
    // Tested first because a lone label is both front and back.
    if (period.size() == 1)
        return PeriodPlace::Single;
    if (label == period.front())
        return PeriodPlace::First;
    return label == period.back() ? PeriodPlace::Last : PeriodPlace::Middle;
}

void addPeriod(Renumbering& renumbering, const MyDataList& period) {
    for (const MyDataPtr& label : period) {
        renumbering.listOld.push_back(label->Clone());
        renumbering.listNew.push_back(label->Clone());
        renumbering.listNew.back()->Zindex = placeOf(label, period);
    }
}

} // namespace

MyDataPtr textLabelAt(const MyData& item, int cellIndex) {
    // The label bitmap lies half a cell to the right, so this is the left edge of that day's label.
    const CalPosMN cell = CalPosMN::fromIndex(cellIndex);
    // For cell 9, column 2 of row 1, an item with X and Y of 0 and a cell size of 100 is probed at
    // (200, 200).
    const QPointF probe = QPointF(cell.m + item.X, cell.n + 1 + item.Y) * App::CellSize();
    const MyPlot::Item* found = App::plots->itemAt(probe, ItemLayer::Text);
    return found ? found->data : nullptr;
}

Renumbering A_EvalPeriod::Check(const MyData& item) {
    MyDataList period = equalLabels(item, Before);
    period.push_back(item.Clone());
    const MyDataList after = equalLabels(item, After);
    period.insert(period.end(), after.begin(), after.end());

    Renumbering renumbering;
    addPeriod(renumbering, period);
    return renumbering;
}

Renumbering A_EvalPeriod2::Check(const MyData& item) {
    Renumbering renumbering;
    if (item.Label == ItemLabel::Text && item.Zindex != PeriodPlace::Single) {
        // Taking the third label out of five leaves two runs of two, each numbered First and Last.
        addPeriod(renumbering, equalLabels(item, Before));
        addPeriod(renumbering, equalLabels(item, After));
    }
    return renumbering;
}

} // namespace MyScene::Shared
