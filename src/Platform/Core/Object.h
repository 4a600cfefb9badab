#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

/// Anything that listens to events, waits for answers or is referred to weakly.
/// Its listeners and pending answers end when it is destroyed or let go of by its `Owned`.
class Object {
public:
    struct Life {
        bool alive = true;
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { retire(); }

    std::shared_ptr<const Life> life() const { return life_; }

    /// Ends the object for everybody else, ahead of its destruction.
    void retire() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

/// A pointer that reads as null once its object has gone. `T` may be an interface of the object.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    Weak(U* object) : object_(object), life_(object ? object->life() : nullptr) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const Object::Life> life_;
};

/// Runs `release` when the event or answer being handled is over; at once when there is none.
void afterDispatch(std::function<void()> release);

struct DeferredDelete {
    template <class T>
    void operator()(T* pointer) const {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<Object*>(pointer))
                object->retire();
        }
        afterDispatch([pointer] { delete pointer; });
    }
};

/// Sole ownership of something that may be dropped from inside one of its own handlers: it is freed
/// after the dispatch. So a destructor runs late, and must not undo what a successor has done since.
template <class T>
using Owned = std::unique_ptr<T, DeferredDelete>;

template <class T, class... Args>
Owned<T> makeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

} // namespace Platform
