#pragma once

#include "MyClass/Storage/A_Sqlite.h"

namespace MyClass {

/// Opens the settings, brings them up to the current version and saves them.
class A_DataManager : public Platform::EventDispatcher {
public:
    /// Always comes, and every default is then in the dictionary. Not ok when the store failed on the way.
    static constexpr Platform::EventType<Platform::Outcome> Ready{"ready"};
    /// One for each `Save`, in order.
    static constexpr Platform::EventType<Platform::Outcome> Saved{"saved"};

    /// The store must outlive the manager.
    explicit A_DataManager(A_Sqlite& store) : store_(store) {}

    void Connect();
    void Load();
    void Save();
    /// Saves one step of the upgrade and goes on with the next.
    void saveForPreparation();
    SettingsDictionary& GetSettings() { return store_.Settings(); }

private:
    A_Sqlite::Done then(void (A_DataManager::*next)());
    void checkVersion();

    A_Sqlite& store_;
    bool healthy_ = true;
};

} // namespace MyClass
