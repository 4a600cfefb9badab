#pragma once

#include "MyInterface/IModel.h"
#include "MyInterface/IOnNotified.h"

#include <map>
#include <vector>

namespace MyInterface {

/// The named entries and the named notifications of every model.
class ModelBase : public IModel, public IAddListener {
public:
    void Save() override {}
    /// Forgets entries and listeners and leaves `App::Models`. A model with pending work saves first.
    void Dispose() override;

    std::any GetByName(const QString& name) const override;
    /// Setting "isChanged" to true marks the models unsaved.
    void SetByName(const QString& name, std::any value) override;

    void AddListener(Platform::Weak<IOnNotified> listener, const QString& name = "all") override;
    void RemoveListener(const IOnNotified* listener, const QString& name = "all") override;
    /// Tells that name's listeners in the order in which they came. One added meanwhile misses it; one
    /// removed or gone meanwhile is not called.
    void Notify(const QString& name, const Notice& data = {});

    /// To be called on every change that only `Save` would write, and when a save has failed.
    static void MarkUnsaved();

private:
    bool listens(const IOnNotified* listener, const QString& name) const;

    std::map<QString, std::any> entries_;
    std::map<QString, std::vector<Platform::Weak<IOnNotified>>> listeners_;
};

} // namespace MyInterface
