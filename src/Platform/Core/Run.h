#pragma once

#include "Platform/Core/Object.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace Platform {

/// Appends a task to the answer queue: first in, first out, never before this call returns, and always
/// before the next input, timer, frame or exit.
void post(std::function<void()> task);
/// As above, but dropped when `owner` has gone by then.
void post(const Object* owner, std::function<void()> task);

/// Milliseconds since the start; inside an input handler, the time at which that input happened.
qint64 millis();
/// The local date and time. Never ask Qt directly: tests set this clock by hand.
QDateTime now();

/// Unseeded and uniform in [0, 1).
double random();

/// Writes one line to standard error.
void reportFailure(const QString& what);

/// Runs `cleanUp` when this run of the app ends, latest first. Tests restart the app within one process,
/// so static state that is not a pure cache must be reset here or live in `perRun`.
void atRunEnd(std::function<void()> cleanUp);

/// Classes with a private constructor befriend this: `friend Platform::PerRun;`.
struct PerRun {
    template <class T>
    static T& get() {
        T*& instance = slot<T>();
        if (!instance) {
            instance = new T;
            atRunEnd([] { delete std::exchange(slot<T>(), nullptr); });
        }
        return *instance;
    }

    /// Null while this run has not made its `T`.
    template <class T>
    static T* find() {
        return slot<T>();
    }

private:
    template <class T>
    static T*& slot() {
        static T* instance = nullptr;
        return instance;
    }
};

/// The one `T` of this run, made on first use: what every `getInstance` returns.
template <class T>
T& perRun() {
    return PerRun::get<T>();
}

/// What the runtime does last at the end of every run.
inline std::vector<std::function<void()>>& staticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

/// Initialises a static variable, which gets that value back whenever a run ends:
/// `bool App::flag = firstValue(&flag, true);`.
template <class T>
T firstValue(T* variable, std::type_identity_t<T> value = {}) {
    staticResets().emplace_back([variable, value] { *variable = value; });
    return value;
}

} // namespace Platform
