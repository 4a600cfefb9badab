#include "C_LoadingBar.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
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
                         testing::Values(StoreFault::Damaged, StoreFault::Locked, StoreFault::ReadOnly,
                                         StoreFault::Full));
