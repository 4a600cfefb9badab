#pragma once

#include "MyWidget/MemoCard/W_MemoCard.h"
#include "Platform/Core/Run.h"

namespace MyClass {

/// Tells a memo list where to stand. It reads the month's item list afresh at every question.
class A_MemoMgr {
public:
    static A_MemoMgr& getInstance() { return Platform::perRun<A_MemoMgr>(); }

    /// The first item on or after `App::SelectedDate` (today when there is none); the last when no item is,
    /// and so -1 for an empty list.
    int LatestIdx() const;
    /// A card for each item, as wide as the stage.
    MyWidget::MemoCard::Cards GetItems(MyInterface::IItemHolder& holder) const;

private:
    friend Platform::PerRun;
    A_MemoMgr() = default;
};

} // namespace MyClass
