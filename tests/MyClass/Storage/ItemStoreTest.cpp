/*
 * Checks the item store through its callbacks, its events and the raw contents of its table. The
 * helpers stored() and select() send a request and run device.settle() so that the answer has come
 * when they return, which lets tests use them like plain calls. Tests that call the store directly
 * have to settle before they read a result. column() goes around the store and queries the
 * database file itself.
 */
#include "MyClass/Storage/MySqlite.h"
#include "Platform/Core/Dates.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyDataClass;
using MyClass::MySqlite;
using Platform::localTime;

namespace {

class ItemStore : public testing::Test {
protected:
    static MyData colorLabel(int day) {
        return {
            .Label = 3, .Date = localTime(2026, 3, day), .X = 0.25, .Y = 95.0 / 96, .Now = Platform::now()};
    }

    static MyData textLabel(int day) {
        MyData item = colorLabel(day);
        item.Label = ItemLabel::Text;
        item.Layer = ItemLayer::Text;
        item.Value = 10;
        // The quote and the SQL in it would break a statement built by joining text, and the emoji
        // needs two UTF-16 units.
        item.Text = "'; DROP TABLE MyData; 😄";
        return item;
    }

    MyData stored(MyData item) {
        store.insert2(item, nullptr, [&](bool, int id) { item.Id = id; });
        device.settle();
        return item;
    }

    std::vector<MyData> select(int from = 1, int to = 31) {
        std::vector<MyData> found;
        store.select(localTime(2026, 3, from), localTime(2026, 3, to), nullptr,
                     [&](bool ok, const MyDataList& items) {
                         EXPECT_TRUE(ok);
                         for (const MyDataPtr& item : items)
                             found.push_back(*item);
                     });
        device.settle();
        return found;
    }

    QString column(const QString& expression) const {
        QStringList values;
        for (const QStringList& row :
             device.query("db/MyDatabase.db", "SELECT " + expression + " FROM MyData"))
            values += row;
        return values.join(u'|');
    }

    Testing::TestDevice device{{.timeZone = "Asia/Tokyo"}};
    MySqlite& store = MySqlite::getInstance();
};

} // namespace

TEST_F(ItemStore, SelectsAWindowWithBothBoundsInOrder) {
    EXPECT_TRUE(select().empty());
    std::vector<MyData> items;
    for (const int day : {20, 9, 10, 21, 10})
        items.push_back(stored(textLabel(day)));
    EXPECT_EQ(select(10, 20), (std::vector{items[2], items[4], items[0]}));
}

TEST_F(ItemStore, StoresAColourLabelOnItsLocalDayWithTheOtherColumnsNull) {
    store.insert(colorLabel(1));
    device.settle();
    // Midnight of 1 March in Tokyo is 15:00 on 28 February in UTC, so a date stored in UTC would
    // fall into the wrong month here.
    EXPECT_EQ(column("_Date, strftime('%Y-%m', _Date), Zindex, Layer, Value, Memo, Text"),
              "2026-03-01T00:00:00.000|2026-03|NULL|NULL|NULL|NULL|NULL");
    MyData expected = colorLabel(1);
    expected.Id = store.primaryKey();
    EXPECT_EQ(select(), std::vector{expected});
}

TEST_F(ItemStore, TellsAnEmptyMemoFromNone) {
    const int id = stored(textLabel(1)).Id;
    // 007 must stay text and not become the number 7, and an empty string must come back as
    // present, unlike nullopt.
    for (const std::optional<QString>& memo : {std::optional<QString>("007"), {QString()}, {std::nullopt}}) {
        store.updateMemo(id, memo);
        EXPECT_EQ(select().at(0).Memo, memo);
    }
}

TEST_F(ItemStore, PutsADeletedItemBackUnderAnIdThatNobodyElseGets) {
    MyData item = stored(textLabel(1));
    item.Memo = "kept";
    store.deleteData(item.Id);
    const MyData later = stored(textLabel(2));
    // If the freed id had gone to the later item, putting the first one back would overwrite it.
    store.replace2(item);
    EXPECT_EQ(select(), (std::vector{item, later}));
}

TEST_F(ItemStore, AnswersOverlappingRequestsEachForItself) {
    QStringList heard;
    Platform::Object listener;
    for (const auto event :
         {MySqlite::SelectComplete, MySqlite::InsertComplete, MySqlite::ReplaceComplete,
          MySqlite::DeleteComplete, MySqlite::UpdateComplete, MySqlite::SqlExecuted, MySqlite::SqlComplete})
        store.on(event, &listener, [&heard, event] { heard << event.name.data(); });
    store.select(Platform::now(), Platform::now());
    store.insert(colorLabel(1), &listener, [&](bool, int id) { heard << QString::number(id); });
    store.replace(colorLabel(1));
    store.deleteData(99);
    store.updateList({});
    store.execute("SELECT :n AS n", {{":n", 7}});
    // No request is answered inside the call that makes it. An empty update list still reports
    // updateComplete, but without sqlComplete.
    EXPECT_TRUE(heard.isEmpty());
    device.settle();
    EXPECT_EQ(heard.join(u' '), "sqlComplete selectComplete insertComplete sqlComplete 1 replaceComplete "
                                "sqlComplete deleteComplete sqlComplete updateComplete sqlExecuted");
    EXPECT_EQ(store.myResults().at(0)[u"n"].toInt(), 7);
}

TEST_F(ItemStore, FinishesARequestWhoseOwnerHasGone) {
    {
        const Platform::Object scene;
        // The callback belongs to scene, which is gone before the answer, so it must not run; the
        // row is written all the same.
        store.insert(colorLabel(1), &scene, [](bool, int) { FAIL(); });
    }
    EXPECT_EQ(select().size(), 1U);
}

TEST_F(ItemStore, UpdatesAListAsItWasWhenAsked) {
    const MyDataList run{stored(textLabel(1)).Clone(), stored(textLabel(2)).Clone()};
    run[0]->Zindex = PeriodPlace::First;
    run[1]->Zindex = PeriodPlace::Last;
    store.updateList(run);
    // This change comes after the request. The stored 3 is still Last, so updateList() must have
    // taken copies.
    run[1]->Zindex = PeriodPlace::Middle;
    device.settle();
    EXPECT_EQ(column("Zindex"), "1|3");
}

TEST_F(ItemStore, CommitsAChainWholeOrNotAtAllWhicheverStepFails) {
    const MyData neighbour = stored(textLabel(1));
    const MyData replaced = stored(textLabel(2));
    const auto chain = [&](MySqlite::Edit& edit) {
        const MyDataPtr renumbered = neighbour.Clone();
        renumbered->Zindex = PeriodPlace::First;
        edit.updateList({renumbered});
        edit.deleteData(replaced.Id);
        edit.updateMemo(edit.insert2(textLabel(2)), "new");
    };
    bool committed = false;
    int failing = 0;
    for (; !committed && failing < 20; ++failing) {
        ASSERT_EQ(select(), (std::vector{neighbour, replaced})) << failing;
        // Only the write numbered failing, counted from 0, fails. The loop moves the failure one
        // write further each time until it lies past the end of the chain and the commit succeeds.
        device.failWrite = [left = failing](const QString&) mutable { return left-- == 0; };
        store.transaction(chain, nullptr, [&](bool ok) { committed = ok; });
        device.settle();
        device.failWrite = {};
    }
    // More than 4 means at least four failed runs, enough for the update, delete, insert and memo.
    // The new item has id 3, so the rolled-back inserts used up no ids.
    EXPECT_GT(failing, 4);
    EXPECT_EQ(column("Id, Zindex, Memo"), "1|1|NULL|3|0|new");
}

TEST_F(ItemStore, OpensAgainAfterBeingClosed) {
    stored(textLabel(1));
    store.close();
    device.settle();
    EXPECT_FALSE(store.isOpen());
    // The select opens the closed store again by itself.
    EXPECT_EQ(select().size(), 1U);
}
