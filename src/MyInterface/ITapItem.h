#pragma once

namespace MyInterface {

/// An item of a scrolling list, which tells it about presses and taps.
class ITapItem {
public:
    virtual ~ITapItem() = default;
    virtual void OnTap() = 0;
    virtual void OnSelect() = 0;
    virtual void OnUnselect() = 0;
};

/// Whom the items tell in turn.
class IItemHolder {
public:
    virtual ~IItemHolder() = default;
    virtual void OnItemTapped(ITapItem& item) = 0;
    virtual void OnItemSelected(ITapItem& item) = 0;
    virtual void OnItemUnselected(ITapItem& item) = 0;
};

} // namespace MyInterface
