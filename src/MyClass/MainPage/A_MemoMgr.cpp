/*
 * Answers a memo list from the items that `MyPlot` holds: which one to stand at, and a card for
 * each.
 */
#include "MyClass/MainPage/A_MemoMgr.h"

#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"

namespace MyClass {

int A_MemoMgr::LatestIdx() const {
    const auto& items = MyPlot::getInstance().items();
    // A cell's date may be 23:00 of the day before; the present time means what it says.
    const bool isCellDate = App::SelectedDate && App::SelectedDate->time() == QTime(23, 0);
    const QDateTime chosen = App::SelectedDate.value_or(Platform::now());
    const QDate day = isCellDate ? displayedDay(chosen) : chosen.date();

    // The items are in date order, so the first match is also the nearest day. Both sides are
    // compared as displayed days, so an item stored at 23:00 counts for the day of its cell.
    const auto found = std::find_if(items.begin(), items.end(), [day](const MyPlot::Item& item) {
        return displayedDay(item.data->Date) >= day;
    });
    // With three items, all earlier than the day, this is 3 - 1 = 2.
    return static_cast<int>(found - items.begin()) - (found == items.end() ? 1 : 0);
}

MyWidget::MemoCard::Cards A_MemoMgr::GetItems(MyInterface::IItemHolder& holder) const {
    return MyWidget::MemoCard::MakeCards(holder, MyPlot::getInstance().GetDataList(),
                                         Platform::stage().stageWidth());
}

} // namespace MyClass
