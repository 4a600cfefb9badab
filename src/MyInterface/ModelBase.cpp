/*
 * Keeps a model's named values and its listeners in two maps, both keyed by name. Setting a value
 * does not notify anyone; that takes a separate call to `Notify`. Listeners are held weakly, so
 * one that is destroyed just turns null in its list.
 */
#include "MyInterface/ModelBase.h"

#include "MyClass/Shell/App.h"

namespace MyInterface {

using MyClass::App;

void ModelBase::Dispose() {
    App::RemoveModel(*this);
    entries_.clear();
    listeners_.clear();
}

std::any ModelBase::GetByName(const QString& name) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? std::any() : entry->second;
}

void ModelBase::SetByName(const QString& name, std::any value) {
    entries_[name] = std::move(value);
    // `value` has been moved from by now, so the test reads the stored entry. Storing false leaves
    // the unsaved mark as it is.
    if (name == Entry::IsChanged && Get<bool>(name))
        MarkUnsaved();
}

void ModelBase::MarkUnsaved() {
    App::HasSaved2 = false;
}

bool ModelBase::listens(const IOnNotified* listener, const QString& name) const {
    const auto list = listeners_.find(name);
    return list != listeners_.end() &&
           std::any_of(list->second.begin(), list->second.end(),
                       [listener](const auto& entry) { return entry.get() == listener; });
}

void ModelBase::AddListener(Platform::Weak<IOnNotified> listener, const QString& name) {
    auto& list = listeners_[name];
    // Entries whose listener is gone are dropped here, and adding a listener twice keeps one
    // entry.
    std::erase_if(list, [](const auto& entry) { return !entry; });
    if (listener && !listens(listener.get(), name))
        list.push_back(std::move(listener));
}

void ModelBase::RemoveListener(const IOnNotified* listener, const QString& name) {
    if (const auto list = listeners_.find(name); list != listeners_.end())
        std::erase_if(list->second, [listener](const auto& entry) { return entry.get() == listener; });
}

void ModelBase::Notify(const QString& name, const Notice& data) {
    const auto list = listeners_.find(name);
    if (list == listeners_.end())
        return;
    // A listener may change the list, or end the scene and this model with it.
    const Platform::Weak<ModelBase> self = this;
    // The loop runs over a copy, as a listener may alter the original. `self` is tested first
    // because `listens` reads this model's map.
    for (const auto& listener : std::vector(list->second)) {
        if (self && listener && listens(listener.get(), name))
            listener->OnNotified(name, data);
    }
}

} // namespace MyInterface
