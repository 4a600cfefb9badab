/*
 * Runs the whole app against databases that cannot be used normally or are partly unreadable. In
 * the first suite input must fail openly, leave no undo step and not change a byte of either file.
 * The second fills both databases, damages them, and works out from the damaged bytes which rows
 * the restarted app has to show. Both close the window before breaking a store, and keep the bytes
 * that breakStore returns as the reference for the end.
 */
#include "C_LoadingBar.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyInterface/IMainPage.h"
#include "MyWidget/StoreNotice/W_StoreNotice.h"
#include "Platform/Core/Dates.h"
#include "Platform/Storage/Files.h"
#include "support/app/TestApp.h"

#include <gmock/gmock.h>

using namespace MyClass;
using namespace Platform;
using namespace Testing;

namespace {

const QStringList Stores{"db/MyDatabase.db", "db/calendar_settings.db"};

/// The whole app on both databases of an earlier run, struck by one fault.
class BrokenStoresJourney : public testing::TestWithParam<StoreFault> {
protected:
    TestApp app;
};

} // namespace

TEST_P(BrokenStoresJourney, TheMonthShowsNothingIsClaimedAndQuittingEnds) {
    app.closeWindow();
    QList<QByteArray> before;
    for (const QString& store : Stores)
        before << app.breakStore(store, GetParam());
    app.crashAndRestart();
    EXPECT_TRUE(App::mainPage->isVisible());
    EXPECT_EQ(App::LoadingBar->parent(), nullptr);
    EXPECT_EQ(TestApp::setting(Setting::labelName(0)), "Jog");

    app.dropLabel(0, TestApp::month().addDays(9));
    // A drop that succeeds opens a popup, which the damaged stores' test answers with OK; here the
    // item cannot be stored, so none may open.
    EXPECT_FALSE(App::mainPage->IsOverlayOpen());
    EXPECT_FALSE(TestApp::canUndo());
    EXPECT_FALSE(app.failures.isEmpty());

    app.key('Q', Ctrl);
    app.advance(3000);
    EXPECT_TRUE(app.hasExited());
    for (int store = 0; store < Stores.size(); ++store)
        EXPECT_EQ(Files::read(app.storagePath(Stores[store])).bytes, before[store])
            << Stores[store].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenStoresJourney,
                         testing::Values(StoreFault::Locked, StoreFault::ReadOnly, StoreFault::Full));

namespace {

/// Ids of the items that the month shows, in order.
QStringList shownIds() {
    QStringList ids;
    for (const auto& item : App::plots->GetDataList())
        ids.append(QString::number(item->Id));
    // Sorts as text, so 10 comes before 9. The expected ids are sorted in the same way, which is
    // all that the comparison needs.
    ids.sort();
    return ids;
}

/// Both databases of an earlier run, a few hundred items on the shown month's days and a renamed label, then
/// damaged alike.
class DamagedStoresJourney : public testing::TestWithParam<StoreFault> {
protected:
    DamagedStoresJourney() {
        app.run([] {
            App::sqlite->transaction([](MySqlite::Edit& edit) {
                // Nine full rounds of 31 days make 279 items, so the first 21 days get a tenth.
                for (int item = 0; item < 300; ++item) {
                    const QDateTime day = localTime(TestApp::month().addDays(item % 31));
                    edit.updateMemo(edit.insert({.Label = item % 6,
                                                 .Date = day,
                                                 .X = 0.1 + 0.2 * (item % 5),
                                                 .Y = 0.2 + 0.3 * (item % 3),
                                                 .Now = day}),
                                    "memo " + QString::number(item));
                }
            });
        });
        TestApp::setSetting(Setting::labelName(0), "Swim");
        // Together these are 15,000 characters, which spread the table over several pages of the
        // usual 4096 bytes, so damage in one place can leave other rows readable.
        for (int note = 0; note < 300; ++note)
            TestApp::setSetting({"note", note}, QString("a note of an earlier run ").repeated(2));
        app.closeWindow();
    }

    TestApp app;
};

} // namespace

TEST_P(DamagedStoresJourney, TheMonthShowsWhatCouldBeReadAndNewInputOutlivesARestart) {
    const QByteArray items = app.breakStore(Stores[0], GetParam());
    const QByteArray settings = app.breakStore(Stores[1], GetParam());
    QStringList readable;
    // The expectation must come from the damaged bytes, not from the 300 items put in: which rows
    // survive depends on the fault.
    for (const QStringList& row : TestApp::readOneByOne(items, "MyData", 300))
        readable.append(row.value(0));
    readable.sort();
    const bool nameReadable =
        std::ranges::any_of(TestApp::readOneByOne(settings, "settings", 400),
                            [](const QStringList& row) { return row.contains("Swim"); });

    app.crashAndRestart();
    app.saveShot(QStringLiteral("damaged-store-%1").arg(static_cast<int>(GetParam())));
    // Equality works both ways: no readable item may be lost, and none may appear that the damaged
    // file does not yield.
    EXPECT_EQ(shownIds(), readable);
    EXPECT_EQ(TestApp::setting(Setting::labelName(0)), nameReadable ? "Swim" : "Jog");
    EXPECT_EQ(app.failures.filter("was damaged").size(), 2) << app.failures.join('\n').toStdString();
    // And the window says so.
    app.advance(300);
    const auto* notice = findShown<MyWidget::StoreNotice::W_StoreNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetMessage().title, "A damaged data file was kept");
    EXPECT_TRUE(notice->GetMessage().detail.contains(".db.bad.")) << qPrintable(notice->GetMessage().detail);

    const QDate day = TestApp::month().addDays(20);
    app.dropLabel(3, day);
    app.tapPopup("OK");
    TestApp::setSetting(Setting::labelName(1), "Row");
    app.restart();
    EXPECT_THAT(app.items("Label, date(_Date)"),
                testing::Contains(QStringList{"3", day.toString(Qt::ISODate)}));
    EXPECT_EQ(TestApp::setting(Setting::labelName(1)), "Row");
    // Still one message for each database, so the second start met no damage.
    EXPECT_EQ(app.failures.filter("was damaged").size(), 2);
    // The damaged bytes are kept beside the store unchanged. EXPECT_TRUE around == keeps a
    // mismatch from printing two whole databases.
    for (int store = 0; store < Stores.size(); ++store)
        EXPECT_TRUE(Files::read(app.storagePath(Stores[store] + ".bad")).bytes == (store ? settings : items));
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoresJourney,
                         testing::Values(StoreFault::Damaged, StoreFault::Overwritten, StoreFault::PageHeader,
                                         StoreFault::Truncated));
