/*
 * Checks what the item store and the settings store do when their database files are locked,
 * read-only, full or damaged. Each fixture lets one run create both databases and then reboots the
 * device, so that a test can strike a file with breakStore() before the next run opens it. Answers
 * have arrived once device.settle() returns, so results are looked at only after it. The first
 * group of faults must fail the request and keep the file's bytes, while damage must leave the old
 * file aside as .bad and carry its readable rows into a new store.
 */
#include "MyClass/Storage/A_DataManager.h"
#include "MyClass/Storage/MySqlite.h"
#include "Platform/Core/Dates.h"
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
            // The inner block ends the manager and its store before the reboot, and settle() runs
            // first so that their writes are finished by then.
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
    // Ready must come even though the store is broken. Without it Save() would not run, answers
    // would stay empty and the check after settle() would fail.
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
                         testing::Values(StoreFault::Locked, StoreFault::ReadOnly, StoreFault::Full));

namespace {

using Rows = std::map<QString, QStringList>;

/// Rows as texts by their first column, the row id.
Rows byId(const std::vector<QStringList>& rows) {
    Rows found;
    for (const QStringList& row : rows)
        found.emplace(row.value(0), row);
    return found;
}

/// One of the two databases.
struct Store {
    const char* file;
    const char* table;
};

const Store Items{"db/MyDatabase.db", "MyData"};
const Store Settings{"db/calendar_settings.db", "settings"};
constexpr auto Written = "after the damage";

/// Both databases of an earlier run, large enough to span several pages.
class DamagedStores : public testing::TestWithParam<std::tuple<Store, StoreFault>>, public Object {
protected:
    DamagedStores() {
        {
            A_Sqlite settings;
            A_DataManager manager(settings);
            manager.on(A_DataManager::Ready, this, [&] {
                manager.GetSettings().set(Setting::labelName(0), "Swim");
                for (int note = 0; note < 300; ++note)
                    manager.GetSettings().set({"note", note},
                                              QString("a note of an earlier run ").repeated(2));
                manager.Save();
            });
            manager.Connect();
            MySqlite::getInstance().transaction([](MySqlite::Edit& edit) {
                for (int item = 0; item < 300; ++item) {
                    // item % 28 keeps the day within 1 to 28, so item 28 falls on 1 March again.
                    const QDateTime day = localTime(2026, 3, 1 + item % 28);
                    // Inside a transaction insert() hands back the new id at once, so the memo can
                    // be set in the same edit.
                    edit.updateMemo(edit.insert({.Label = item % 6, .Date = day, .Now = day}),
                                    "memo " + QString::number(item));
                }
            });
            device.settle();
        }
        device.reboot();
    }

    const Store& store() const { return std::get<0>(GetParam()); }
    // Compares the addresses, not the text. It works because the parameters are copies of Items
    // and Settings and keep their pointers.
    bool isItems() const { return store().table == Items.table; }
    QString path() const { return device.storagePath(store().file); }
    std::vector<QStringList> rows() const {
        return device.query(store().file,
                            QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(store().table));
    }

    /// Opens the store as a start does and, when asked, writes one row that the user made.
    void use(bool write) {
        if (isItems()) {
            MySqlite& items = MySqlite::getInstance();
            // The wide select makes the store do its work even when nothing is to be written.
            items.select(localTime(1900, 1, 1), localTime(2100, 1, 1));
            if (write)
                items.insert2(
                    {.Label = 10, .Date = localTime(2026, 3, 18), .Now = now(), .Layer = 1, .Text = Written});
        } else {
            // The manager was built on the store in settings_, so it must go before that store is
            // replaced. The members are declared in the order that gives the same sequence on
            // destruction.
            manager_.reset();
            settings_ = std::make_unique<A_Sqlite>();
            manager_ = std::make_unique<A_DataManager>(*settings_);
            manager_->on(A_DataManager::Ready, this, [this, write] {
                if (write) {
                    manager_->GetSettings().set(Setting::labelName(3), Written);
                    manager_->Save();
                }
            });
            manager_->Connect();
        }
        device.settle();
    }
    void reboot() {
        manager_.reset();
        settings_.reset();
        device.reboot();
    }

    Testing::TestDevice device;
    std::unique_ptr<A_Sqlite> settings_;
    std::unique_ptr<A_DataManager> manager_;
};

std::string nameOf(const testing::TestParamInfo<std::tuple<Store, StoreFault>>& info) {
    // A label is picked by the enum value of the fault, so the values used with this suite must
    // lie in 0 to 3. GoogleTest needs each name to be unique and made of letters, digits or
    // underscores.
    constexpr const char* Faults[] = {"Junk", "Overwritten", "PageHeader", "Truncated"};
    return QString(std::get<0>(info.param).table).toStdString() + "_" +
           Faults[static_cast<int>(std::get<1>(info.param))];
}

} // namespace

TEST_P(DamagedStores, EveryReadableRowIsKeptInANewStoreAndTheDamagedFileBesideIt) {
    // Rows come ordered by row id, so the last one gives the highest id up to which readOneByOne()
    // has to look in the damaged bytes.
    const std::vector<QStringList> before = rows();
    const QByteArray damaged = device.breakStore(store().file, std::get<1>(GetParam()));
    const Rows readable =
        byId(Testing::TestDevice::readOneByOne(damaged, store().table, before.back().value(0).toInt()));
    // Only a file that cannot be read as a database at all loses every row.
    if (std::get<1>(GetParam()) == StoreFault::Damaged) {
        EXPECT_TRUE(readable.empty());
    } else {
        EXPECT_THAT(readable.size(), testing::AllOf(testing::Gt(0U), testing::Lt(before.size())));
    }

    use(false);
    const Rows after = byId(rows());
    // A lost row is compared as an empty list, so the test reports it instead of throwing from
    // at().
    for (const auto& [id, row] : readable)
        EXPECT_EQ(after.count(id) ? after.at(id) : QStringList(), row) << "row " << id.toStdString();
    // The settings add the defaults that they miss.
    if (isItems()) {
        EXPECT_EQ(after.size(), readable.size());
    }
    EXPECT_EQ(Files::read(path() + ".bad").bytes, damaged);
    EXPECT_EQ(device.failures.filter(QStringLiteral("It is kept as %1.bad,").arg(path())).size(), 1)
        << device.failures.join('\n').toStdString();

    // The new store must take writes and hold them over a restart. A .bad2 file would show that it
    // was itself found damaged.
    use(true);
    reboot();
    use(false);
    EXPECT_THAT(rows(), testing::Contains(testing::Contains(QString(Written))));
    EXPECT_FALSE(Files::exists(path() + ".bad2"));
}

TEST_P(DamagedStores, ASecondDamageKeepsTheFirstCopy) {
    const QByteArray first = device.breakStore(store().file, std::get<1>(GetParam()));
    // This opening puts the first damaged file aside as .bad and leaves a fresh store, which is
    // then struck in turn. The second copy must take the name .bad2 instead of replacing .bad.
    use(true);
    reboot();
    const QByteArray second = device.breakStore(store().file, StoreFault::Damaged);
    use(false);
    EXPECT_EQ(Files::read(path() + ".bad").bytes, first);
    EXPECT_EQ(Files::read(path() + ".bad2").bytes, second);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStores,
                         testing::Combine(testing::Values(Items, Settings),
                                          testing::Values(StoreFault::Damaged, StoreFault::Overwritten,
                                                          StoreFault::PageHeader, StoreFault::Truncated)),
                         nameOf);
