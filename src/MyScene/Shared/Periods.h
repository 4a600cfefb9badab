#pragma once

#include "MyDataClass/MyData.h"

/// A period is a run of equal text labels at the same height on consecutive days. Only the 42 days shown are
/// read and renumbered. The evaluators look at the month's item list and change nothing in it.
namespace MyScene::Shared {

/// Copies of the same labels, in date order: with the places that they are to have, and with those they had.
struct Renumbering {
    MyDataClass::MyDataList listNew;
    MyDataClass::MyDataList listOld;
};

struct A_EvalPeriod {
    /// The period through a label that is being placed, that label included.
    static Renumbering Check(const MyDataClass::MyData& item);
};

struct A_EvalPeriod2 {
    /// The periods left on both sides of an item that is being removed; empty when it is in no period.
    static Renumbering Check(const MyDataClass::MyData& item);
};

/// The text label that stands where `item` would on that day of the month, or null.
MyDataClass::MyDataPtr textLabelAt(const MyDataClass::MyData& item, int cellIndex);

} // namespace MyScene::Shared
