/*
 * Tests that settings survive from one start to the next in a SQLite table of category, name and
 * value. Each Started is one run: it connects, settles and collects the answers, while the
 * fixture's device keeps the database between runs. Changes stay in the dictionary until Save(),
 * whose result can be checked once the device has settled. The last test needs no database and
 * checks only how dates are written as text and read back.
 */
#include "MyClass/Storage/A_DataManager.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Files.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyClass;
using namespace Platform;
using testing::ElementsAre;

namespace {

const QString File = "db/calendar_settings.db";

/// One start of the settings, with its answers written down.
struct Started : Object {
    explicit Started(Testing::TestDevice& device) {
        // The handlers must be in place before Connect(), or its answer could be missed.
        manager.on(A_DataManager::Ready, this,
                   [this](const Outcome& outcome) { ready.push_back(outcome.ok); });
        manager.on(A_DataManager::Saved, this,
                   [this](const Outcome& outcome) { saved.push_back(outcome.ok); });
        manager.Connect();
        device.settle();
    }

    // The manager is built on the store, so the store comes first and is destroyed after it.
    A_Sqlite store;
    A_DataManager manager{store};
    SettingsDictionary& settings = manager.GetSettings();
    std::vector<bool> ready;
    std::vector<bool> saved;
};

class SettingsStore : public testing::Test {
protected:
    // Gives the rows as category/name/value, sorted by category and name. The condition is pasted
    // into the SQL, and "1" matches every row.
    QStringList rows(const QString& condition = "1") const {
        QStringList found;
        for (const QStringList& row : device.query(File, "SELECT category, name, value FROM settings WHERE " +
                                                             condition + " ORDER BY 1, 2"))
            found << row.join(u'/');
        return found;
    }

    void save(Started& run) {
        run.manager.Save();
        device.settle();
    }

    Testing::TestDevice device;
};

} // namespace

TEST_F(SettingsStore, AFirstStartStoresTheDefaultsEvenInAFileLeftWithoutItsTable) {
    // SQLite takes an empty file for a database without tables.
    ASSERT_TRUE(Files::write(device.storagePath(File), {}));
    EXPECT_THAT(Started(device).ready, ElementsAre(true));
    EXPECT_EQ(rows(), (QStringList{"access/counter/0", "access/last_day/Wed Mar 18 10:30:00 GMT-0400 2026",
                                   "label_bool/0/T", "label_bool/1/T", "label_bool/2/T", "label_bool/3/T",
                                   "label_bool/4/T", "label_bool/5/T", "label_name/0/Jog",
                                   "label_name/1/Walk", "label_name/2/ ", "label_name/3/ ", "label_name/4/ ",
                                   "label_name/5/💛", "null/isAccumulate/T", "null/periodIdx/2",
                                   "null/rate_me/later", "null/version/3"}));
}

TEST_F(SettingsStore, AnyStoredVersionGetsTheMissingDefaultsAndKeepsTheRest) {
    EXPECT_THAT(Started(device).ready, ElementsAre(true));
    // These are pasted into SQL, so the quoted ones are text and the bare NULL is a database null.
    for (const QString version : {"'1'", "'2'", "'3'", "'-5'", "'junk'", "NULL"}) {
        SCOPED_TRACE(version.toStdString());
        device.query(File, "DELETE FROM settings");
        device.query(File, "INSERT INTO settings (category, name, value) VALUES ('label_name', '0', 'Swim'), "
                           "('label_name', '1', NULL), ('null', 'version', " +
                               version + ")");
        Started run(device);
        EXPECT_THAT(run.ready, ElementsAre(true));
        // A stored null counts as present: it reads as empty text, and neither the fallback nor
        // the default "Walk" takes its place.
        EXPECT_EQ(run.settings.get(Setting::labelName(1), "absent"), "");
        save(run);
        EXPECT_THAT(run.saved, ElementsAre(true));
        // Three rows were there before, so fifteen missing defaults were added.
        EXPECT_EQ(rows().size(), 18);
        EXPECT_EQ(rows("value IN ('Swim', '3')"), (QStringList{"label_name/0/Swim", "null/version/3"}));
    }
}

TEST_F(SettingsStore, WritesOnlyWhatChanged) {
    Started run(device);
    QStringList written;
    // The hook lets every statement pass and only notes the first six letters of those that name
    // the table.
    device.failWrite = [&](const QString& statement) {
        if (statement.contains("settings"))
            written << statement.left(6);
        return false;
    };
    // 2 is the default that is already stored, so this is no change.
    run.settings.setInt(Setting::PeriodIdx, 2);
    save(run);
    EXPECT_THAT(Started(device).ready, ElementsAre(true));
    written.removeAll("CREATE");
    EXPECT_EQ(written, QStringList());

    run.settings.setInt(Setting::PeriodIdx, 3);
    run.settings.remove(Setting::RateMe);
    save(run);
    save(run);
    // One update for two saves: the removal leaves its row alone, and the second save finds
    // nothing new.
    EXPECT_EQ(written, QStringList{"UPDATE"});
    EXPECT_EQ(rows("name IN ('periodIdx', 'rate_me')"),
              (QStringList{"null/periodIdx/3", "null/rate_me/later"}));
    // The hook refers to written, which is destroyed before the run and the device.
    device.failWrite = {};
}

TEST_F(SettingsStore, OverlappingSavesLoseNoChange) {
    Started run(device);
    run.settings.set({"inkStyle", 0}, "");
    run.settings.set(Setting::RateMe, "yes");
    run.manager.Save();
    // This runs only after both Save() calls were made. It puts back the value the table held at
    // first, so a comparison with that old row would miss the change once "yes" is written.
    post([&] { run.settings.set(Setting::RateMe, "later"); });
    save(run);
    EXPECT_THAT(run.saved, ElementsAre(true, true));
    EXPECT_EQ(rows("name = 'rate_me' OR category = 'inkStyle'"),
              (QStringList{"inkStyle/0/", "null/rate_me/later"}));
}

TEST_F(SettingsStore, AFailedSaveIsMadeUpByTheNextEvenIfTheManagerHasGoneByThen) {
    {
        Started run(device);
        run.settings.set(Setting::InputMode, "ink");
        // Only the commit fails, so the statements before it must not count as stored.
        device.failWrite = [](const QString& statement) { return statement.startsWith("COMMIT"); };
        save(run);
        EXPECT_THAT(run.saved, ElementsAre(false));
        device.failWrite = {};
        // Called without settling, so that the run ends while this save is still outstanding.
        run.manager.Save();
    }
    EXPECT_EQ(Started(device).settings.get(Setting::InputMode), "ink");
}

TEST_F(SettingsStore, DefaultsTakenForUnreadableSettingsNeverReplaceTheStoredOnes) {
    {
        Started run(device);
        run.settings.set(Setting::labelName(0), "Swim");
        run.settings.set("textLabelValue_list", "years of labels");
        save(run);
    }
    const QStringList before = rows();
    device.query(File, "ALTER TABLE settings RENAME TO aside");
    // SQLite accepts a view on a missing table and fails only when it is read, so the name exists
    // but the settings cannot be loaded.
    device.query(File, "CREATE VIEW settings AS SELECT * FROM nowhere");
    Started run(device);
    EXPECT_THAT(run.ready, ElementsAre(false));
    EXPECT_EQ(run.settings.get(Setting::labelName(0)), "Jog");

    device.query(File, "DROP VIEW settings");
    device.query(File, "ALTER TABLE aside RENAME TO settings");
    run.settings.setDefault("textLabelValue_list", "the region's labels");
    for (const char* mode : {"ink", "text"}) {
        run.settings.set(Setting::InputMode, mode);
        save(run);
    }
    // Both saves still answer false after the failed load, yet the chosen input mode is written.
    // Values that were only filled in as defaults leave the stored rows alone.
    EXPECT_THAT(run.saved, ElementsAre(false, false));
    EXPECT_EQ(rows("name <> 'input_mode'"), before);
    EXPECT_EQ(rows("name = 'input_mode'"), QStringList{"null/input_mode/text"});
}

TEST(SettingsDates, AreWrittenWithTheirOffsetAndReadBackAnywhere) {
    const std::pair<QString, QString> cases[] = {{"Asia/Kolkata", "Thu Mar 5 08:30:09 GMT+0530 2026"},
                                                 {"America/St_Johns", "Wed Mar 4 23:30:09 GMT-0330 2026"},
                                                 {"UTC", "Thu Mar 5 03:00:09 GMT+0000 2026"}};
    // 03:00:09 UTC is 08:30:09 at +05:30, but 23:30:09 of the day before at -03:30, so weekday and
    // date differ too.
    const QDateTime moment({2026, 3, 5}, {3, 0, 9}, Qt::UTC);
    SettingsDictionary settings;
    for (const auto& [zone, text] : cases) {
        // Sets the local zone for one round, in which the texts of all three zones are read back.
        const Testing::TestDevice device({.timeZone = zone});
        settings.setDate("day", moment.toLocalTime());
        EXPECT_EQ(settings.get("day"), text);
        for (const auto& elsewhere : cases) {
            settings.set("day", elsewhere.second);
            EXPECT_EQ(settings.getDate("day"), moment);
        }
    }
    // February 2, 2026 is a Monday, so in the last text only the hour is wrong.
    for (const char* text :
         {"", "yesterday", "Mon Feb 30 10:00:00 GMT+0000 2026", "Mon Feb 2 25:00:00 GMT+0000 2026"}) {
        settings.set("day", text);
        EXPECT_FALSE(settings.getDate("day")) << text;
    }
}
