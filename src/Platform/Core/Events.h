#pragma once

#include "Platform/Core/Object.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace Platform {

struct Event {
    /// Keeps the event from travelling further up the display tree.
    void stopPropagation() { stopped = true; }
    /// Keeps the platform from acting on the event itself.
    void preventDefault() { prevented = true; }

    bool stopped = false;
    bool prevented = false;
};

/// What a request answers with. Every request is answered, so its listener looks at `ok`.
struct Outcome : Event {
    explicit Outcome(bool succeeded = true) : ok(succeeded) {}
    bool ok;
};

/// The name of an event together with what it carries:
/// `inline constexpr Platform::EventType<> Loaded{"loaded"};`. One name has one payload per dispatcher.
template <class E = Event>
struct EventType {
    std::string_view name;
};

/// Sends named events to listeners, in the order in which they were added.
///
/// A handler is a member function of the owner or a callable, taking the event or nothing. It ends with
/// its owner. Adding the same member function (or the same lambda expression) again for the same owner
/// keeps one. A listener added during a dispatch misses that dispatch; one removed during it is not called.
class EventDispatcher : public Object {
public:
    template <class E, class Owner, class Handler>
    void on(EventType<E> type, Owner* owner, Handler handler) {
        add(type.name, *owner, identify(handler), bind<E>(owner, handler), false);
    }

    /// As `on`, for the next event only.
    template <class E, class Owner, class Handler>
    void once(EventType<E> type, Owner* owner, Handler handler) {
        add(type.name, *owner, identify(handler), bind<E>(owner, handler), true);
    }

    /// Removes one member function, all of the owner's listeners of one type, or all of them.
    template <class E, class Method>
    void off(EventType<E> type, const Object* owner, Method method) {
        const HandlerId id = identify(method);
        remove(type.name, owner, &id);
    }
    template <class E>
    void off(EventType<E> type, const Object* owner) {
        remove(type.name, owner, nullptr);
    }
    void off(const Object* owner) { remove({}, owner, nullptr); }

    template <class E>
    bool hasListener(EventType<E> type) const {
        return listensTo(type.name);
    }

    template <class E>
    void dispatch(EventType<E> type, std::type_identity_t<E>& event) {
        deliver(type.name, event);
    }
    template <class E>
    void dispatch(EventType<E> type, std::type_identity_t<E>&& event = E()) {
        deliver(type.name, event);
    }

private:
    using HandlerId = std::array<const void*, 2>;
    using Callback = std::function<void(Event&)>;
    struct Listener;

    template <class Handler>
    static HandlerId identify(const Handler& handler) {
        HandlerId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof id);
            std::memcpy(id.data(), &handler, sizeof handler);
        } else {
            static char onePerType = 0;
            id[0] = &onePerType;
        }
        return id;
    }

    template <class E, class Owner, class Handler>
    static Callback bind([[maybe_unused]] Owner* owner, Handler handler) {
        return [=]([[maybe_unused]] Event& event) mutable {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, E&>)
                    handler(static_cast<E&>(event));
                else
                    handler();
            } else if constexpr (std::is_invocable_v<Handler, Owner*, E&>) {
                (owner->*handler)(static_cast<E&>(event));
            } else {
                (owner->*handler)();
            }
        };
    }

    void add(std::string_view name, const Object& owner, HandlerId id, Callback callback, bool once);
    void remove(std::string_view name, const Object* owner, const HandlerId* id);
    bool listensTo(std::string_view name) const;
    void deliver(std::string_view name, Event& event);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace Platform
