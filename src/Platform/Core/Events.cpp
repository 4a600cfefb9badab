/*
 * Keeps listeners in the order they were added and calls those whose name matches a dispatched
 * event. Clearing a listener's owner is what ends it: removal does so before erasing the entry,
 * and delivery, which works on its own copy of the list, looks at the owner again before each
 * call. So handlers can add and remove listeners while an event is going round.
 */
#include "Platform/Core/Events.h"

#include "Platform/Core/Scheduler.h"

#include <QVarLengthArray>

#include <algorithm>

namespace Platform {

struct EventDispatcher::Listener {
    std::string_view name;
    Weak<const Object> owner;
    HandlerId id;
    Callback callback;
    bool once;

    bool hears(std::string_view event) const { return owner && name == event; }
};

void EventDispatcher::add(std::string_view name, const Object& owner, HandlerId id, Callback callback,
                          bool once) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    for (const auto& listener : listeners_) {
        if (listener->name == name && listener->owner.get() == &owner && listener->id == id) {
            // The same lambda may have captured other values this time.
            listener->callback = std::move(callback);
            // The latest call decides: `on` after `once` makes the listener stay.
            listener->once = once;
            return;
        }
    }
    listeners_.push_back(std::make_shared<Listener>(Listener{name, &owner, id, std::move(callback), once}));
}

void EventDispatcher::remove(std::string_view name, const Object* owner, const HandlerId* id) {
    for (const auto& listener : listeners_) {
        if (listener->owner.get() == owner && (name.empty() || listener->name == name) &&
            (!id || listener->id == *id))
            listener->owner = nullptr;
    }
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
}

bool EventDispatcher::listensTo(std::string_view name) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& listener) { return listener->hears(name); });
}

void EventDispatcher::deliver(std::string_view name, Event& event) {
    QVarLengthArray<std::shared_ptr<Listener>, 8> audience;
    for (const auto& listener : listeners_) {
        if (listener->hears(name))
            audience.append(listener);
    }
    // A handler may destroy this dispatcher: nothing below touches it.
    const Dispatching dispatching;
    for (const auto& listener : audience) {
        if (!listener->owner)
            continue;
        // The handler may add itself again, which replaces `listener->callback` while it runs; the
        // copy stays whole.
        const Callback callback = listener->callback;
        // Ended before the call, so that a nested dispatch of the same event does not call it
        // twice.
        if (listener->once)
            listener->owner = nullptr;
        callback(event);
    }
}

} // namespace Platform
