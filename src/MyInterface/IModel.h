#pragma once

#include "Platform/Core/Events.h"

#include <QString>

#include <any>

namespace MyInterface {

/// The named entries that widgets share with their owner's model.
namespace Entry {
inline constexpr QLatin1String Logic{"logic"};
inline constexpr QLatin1String SelectedData{"selected_data"};
inline constexpr QLatin1String Detail{"detail"};
/// A `bool`: the memo editor holds an edit that is not saved yet.
inline constexpr QLatin1String IsChanged{"isChanged"};
inline constexpr QLatin1String ItemList{"item_list"};
inline constexpr QLatin1String DateBar{"date_bar"};
inline constexpr QLatin1String HeaderDetail{"header_detail"};
} // namespace Entry

/// A scene's state. It is a platform object already, so it can listen, dispatch and be held weakly.
/// Models derive from `ModelBase`.
class IModel : public Platform::EventDispatcher {
public:
    /// Writes what is pending.
    virtual void Save() = 0;
    virtual void Dispose() = 0;
    /// Empty when absent.
    virtual std::any GetByName(const QString& name) const = 0;
    virtual void SetByName(const QString& name, std::any value) = 0;

    /// `T()` when the entry is absent. `T` must be the very type that was stored, not a base of it.
    template <class T>
    T Get(const QString& name) const {
        const std::any value = GetByName(name);
        const T* typed = std::any_cast<T>(&value);
        return typed ? *typed : T();
    }
};

} // namespace MyInterface
