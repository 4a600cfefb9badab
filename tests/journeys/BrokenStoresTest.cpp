#include "C_LoadingBar.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Storage/Files.h"
#include "support/app/TestApp.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gmock/gmock.h>

using namespace MyClass;
using namespace Platform;
using namespace Testing;

namespace {

enum class Fault { Damaged, Locked, ReadOnly, Full };

const QStringList Stores{"db/MyDatabase.db", "db/calendar_settings.db"};

/// The whole app on both databases of an earlier run, struck by one fault.
class BrokenStoresJourney : public testing::TestWithParam<Fault> {
protected:
    void strike() {
        for (const QString& store : Stores) {
            const QString path = app.storagePath(store);
            QByteArray bytes = Files::read(path).bytes;
            if (GetParam() == Fault::Damaged)
                bytes.fill('x');
            // A write version from the future makes SQLite read-only.
            if (GetParam() == Fault::ReadOnly)
                bytes[18] = 3;
            ASSERT_TRUE(Files::write(path, bytes));
            if (GetParam() == Fault::Locked)
                lock(path);
            before << bytes;
        }
        if (GetParam() == Fault::Full)
            app.failWrite = [](const QString&) { return true; };
    }

    /// As another program would, past the app's own connections.
    void lock(const QString& path) {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", path);
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        locks << path;
    }

    ~BrokenStoresJourney() override {
        for (const QString& name : locks)
            QSqlDatabase::removeDatabase(name);
    }

    TestApp app;
    QList<QByteArray> before;
    QStringList locks;
};

} // namespace

TEST_P(BrokenStoresJourney, TheMonthShowsNothingIsClaimedAndQuittingEnds) {
    app.closeWindow();
    strike();
    app.crashAndRestart();
    EXPECT_TRUE(App::mainPage->isVisible());
    EXPECT_EQ(App::LoadingBar->parent(), nullptr);
    EXPECT_EQ(TestApp::setting(Setting::labelName(0)), "Jog");

    app.dropLabel(0, TestApp::month().addDays(9));
    EXPECT_FALSE(App::mainPage->IsOverlayOpen());
    EXPECT_FALSE(TestApp::canUndo());
    EXPECT_FALSE(app.failures.isEmpty());

    app.key('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    for (int store = 0; store < Stores.size(); ++store)
        EXPECT_EQ(Files::read(app.storagePath(Stores[store])).bytes, before[store])
            << Stores[store].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenStoresJourney,
                         testing::Values(Fault::Damaged, Fault::Locked, Fault::ReadOnly, Fault::Full));
