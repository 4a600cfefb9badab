#pragma once

#include "Platform/Core/Object.h"

#include <QString>

#include <cstdint>

namespace MyInterface {

/// What goes with a notification. Each name fills the fields that it needs.
struct Notice {
    int index = 0;
    bool value = false;
    std::uint32_t color = 0;
    QString text = {};
};

/// A view that follows a model.
class IOnNotified {
public:
    virtual ~IOnNotified() = default;
    virtual void OnNotified(const QString& name, const Notice& data = {}) = 0;
};

/// One list of listeners for each name. "all" is a name like any other, not a wildcard. A listener is a
/// platform object and passes `this`; one that goes away need not remove itself.
class IAddListener {
public:
    virtual ~IAddListener() = default;
    virtual void AddListener(Platform::Weak<IOnNotified> listener, const QString& name = "all") = 0;
    virtual void RemoveListener(const IOnNotified* listener, const QString& name = "all") = 0;
};

} // namespace MyInterface
