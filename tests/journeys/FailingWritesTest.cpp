// A typical day's use, with each of its writes failing in turn: once, as when the database is locked for a
// moment, and from then on, as on a full disk or a folder turned read-only.

#include "journeys/Checks.h"
#include "support/app/InkApp.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Testing;
using Rows = std::vector<QStringList>;

namespace {

const QDate Kept(2026, 3, 2), Labelled(2026, 3, 10), WithMemo(2026, 3, 12), Drawn(2026, 3, 18),
    Later(2026, 3, 26);

const InkApp::Strokes& keptInk() {
    static const InkApp::Strokes strokes = [] {
        MyDataClass::InkStroke stroke{{0, 6, 4, MyDataClass::InkStyle::scaleCodeOf(96)}, {}};
        stroke.points = {{10, 10, 0}, {40, 30, 16}, {80, 35, 32}};
        return InkApp::Strokes{stroke};
    }();
    return strokes;
}

/// Drops a label and keeps it, writes a memo to another, draws on a day, goes to the background and quits.
/// A step whose controls a failure has kept from showing is passed over, as a user would.
void typicalDay(InkApp& app) {
    const auto attempt = [&app](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::runtime_error&) {
            app.key(Platform::KeyCode::Escape);
        }
        app.advance(1000);
    };
    attempt([&] {
        app.dropLabel(0, Labelled);
        app.tapPopup("OK");
    });
    attempt([&] {
        app.dropLabel(1, WithMemo);
        app.tapPopup("+ MEMO");
        app.type("Gym 10:30 💛");
        app.tapHeader(0);
    });
    attempt([&] {
        app.open(Drawn);
        app.draw({20, 20}, {200, 120});
        app.advance(500);
        app.key(Platform::KeyCode::Backspace);
    });
    app.toBackground();
    app.toForeground();
    app.closeWindow();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Diary {
    Diary() {
        MyDataClass::MyData item;
        item.Label = 2;
        item.Date = Kept.startOfDay();
        item.X = 0.5;
        item.Y = 0.5;
        item.Memo = QString("kept");
        app.addItem(item);
        app.store(Kept, keptInk());
        keptRows = app.items("Label, date(_Date), Memo");
        keptFile = fileBytes(app.dayPath(Kept));
    }

    InkApp app;
    Rows keptRows;
    QByteArray keptFile;
};

QStringList writesOfATypicalDay() {
    Diary diary;
    QStringList writes;
    diary.app.failWrite = [&writes](const QString& what) {
        writes << what;
        return false;
    };
    typicalDay(diary.app);
    return writes;
}

enum class Failing { Once, FromThenOn };

void expectNothingLost(Failing failing) {
    const QStringList writes = writesOfATypicalDay();
    ASSERT_GT(writes.size(), 3) << "the journey writes too little to tell anything";
    for (int failed = 0; failed < writes.size(); ++failed) {
        SCOPED_TRACE(testing::Message() << "write " << failed + 1 << " of " << writes.size()
                                        << " fails: " << qPrintable(writes[failed].left(80)));
        Diary diary;
        InkApp& app = diary.app;
        int count = 0;
        app.failWrite = [&count, failed, failing](const QString&) {
            const int now = count++;
            return failing == Failing::Once ? now == failed : now >= failed;
        };
        typicalDay(app);
        EXPECT_FALSE(app.failures.isEmpty()) << "a failed write went unreported";

        app.failWrite = {};
        app.restart();
        ASSERT_TRUE(becomesAlive(app));
        ASSERT_NO_FATAL_FAILURE(expectWholeStores(app));
        const Rows rows = app.items("Label, date(_Date), Memo");
        EXPECT_EQ(Rows(rows.begin(), rows.begin() + std::min<std::size_t>(rows.size(), 1)), diary.keptRows);
        EXPECT_EQ(fileBytes(app.dayPath(Kept)), diary.keptFile);

        // Still usable, and what it shows is what it keeps.
        app.dropLabel(3, Later);
        app.tapPopup("OK");
        EXPECT_EQ(app.items("Label, date(_Date)").back(), (QStringList{"3", Later.toString(Qt::ISODate)}));
        expectRestartShowsTheSame(app);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(FailingWrites, AWriteThatFailsOnceLosesNothingStoredAndIsNotTakenForSaved) {
    expectNothingLost(Failing::Once);
}

TEST(FailingWrites, WritesThatFailFromSomePointOnLoseNothingStoredAndLeaveTheAppUsable) {
    expectNothingLost(Failing::FromThenOn);
}

} // namespace
