#pragma once

#include "Platform/Core/Run.h"

namespace MyClass {

/// Tells a memo list where to stand. It reads the month's item list afresh at every question.
class A_MemoMgr {
public:
    static A_MemoMgr& getInstance() { return Platform::perRun<A_MemoMgr>(); }

    /// The first item on or after `App::SelectedDate` (today when there is none); the last when no item is,
    /// and so -1 for an empty list.
    int LatestIdx() const;

private:
    friend Platform::PerRun;
    A_MemoMgr() = default;
};

} // namespace MyClass
