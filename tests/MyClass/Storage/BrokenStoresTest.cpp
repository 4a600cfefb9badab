#include "MyClass/Storage/A_DataManager.h"
#include "MyClass/Storage/MySqlite.h"
#include "Platform/Storage/Files.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyClass;
using namespace Platform;
using testing::ElementsAre;
using Testing::StoreFault;

namespace {

/// Both databases, made by an earlier run and then struck by one fault.
class BrokenStores : public testing::TestWithParam<StoreFault>, public Object {
protected:
    BrokenStores() {
        {
            A_Sqlite store;
            A_DataManager manager(store);
            manager.Connect();
            MySqlite::getInstance().insert({.Date = now(), .Now = now()});
            device.settle();
        }
        device.reboot();
    }

    Testing::TestDevice device;
    std::vector<bool> answers;
};

} // namespace

TEST_P(BrokenStores, ItemRequestsAreAnsweredAsFailedAndTheFileStays) {
    const QString path = device.storagePath("db/MyDatabase.db");
    const QByteArray before = device.breakStore("db/MyDatabase.db", GetParam());
    MySqlite& store = MySqlite::getInstance();
    const auto note = [this](bool ok, const auto&...) { answers.push_back(ok); };
    store.insert({}, this, note);
    store.updateMemo(1, "memo", this, note);
    store.transaction([](MySqlite::Edit& edit) { edit.deleteData(1); }, this, note);
    device.settle();
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_FALSE(device.failures.isEmpty());
    EXPECT_EQ(Files::read(path).bytes, before);
}

TEST_P(BrokenStores, SettingsStartWithAllDefaultsAndTheirSaveFails) {
    const QString path = device.storagePath("db/calendar_settings.db");
    const QByteArray before = device.breakStore("db/calendar_settings.db", GetParam());
    A_Sqlite store;
    A_DataManager manager(store);
    manager.on(A_DataManager::Saved, this, [this](const Outcome& outcome) { answers.push_back(outcome.ok); });
    manager.on(A_DataManager::Ready, this, [&] {
        EXPECT_EQ(manager.GetSettings().entries().size(), 18U);
        manager.GetSettings().set(Setting::RateMe, "no");
        manager.Save();
    });
    manager.Connect();
    device.settle();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Files::read(path).bytes, before);
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenStores,
                         testing::Values(StoreFault::Damaged, StoreFault::Locked, StoreFault::ReadOnly,
                                         StoreFault::Full));
