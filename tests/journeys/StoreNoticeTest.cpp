// What the window says when the user's work cannot be stored, when it can be again, and when quitting loses
// it.

#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyWidget/StoreNotice/W_StoreNotice.h"
#include "support/app/InkApp.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Testing;
using MyWidget::StoreNotice::W_StoreNotice;

namespace {

const QDate Day(2026, 3, 10);
const QString NotSaved = "Not saved";

/// Title and detail of the notice on the stage, once it has faded in; nothing when none is shown.
QStringList notice(TestDevice& device) {
    // The fade runs on the device's clock, so 300 ms must pass before alpha says anything. Each
    // call therefore moves the time, which counts wherever a test measures how long something
    // stays.
    device.advance(300);
    const auto* shown = findShown<W_StoreNotice>();
    return shown && shown->alpha() > 0 ? QStringList{shown->GetMessage().title, shown->GetMessage().detail}
                                       : QStringList{};
}

/// Drops it, and keeps it if it could be stored.
void placeLabel(InkApp& app, int label, QDate day) {
    // OK is tapped only if the drop has left an overlay open, so the helper also works when none
    // came up.
    app.dropLabel(label, day);
    if (MyClass::App::mainPage->IsOverlayOpen())
        app.tapPopup("OK");
}

TEST(StoreNotice, EveryKindOfWorkThatCannotBeStoredIsToldAtOnce) {
    const struct {
        const char* work;
        // Gets the text that describes a write and returns true for one to refuse. The cases tell
        // writes apart by the SQL verb at the start or by a part of the file name.
        std::function<bool(const QString&)> fails;
        // Work that must succeed before the fault is switched on; it may be empty, which the loop
        // tests before calling it.
        std::function<void(InkApp&)> before;
        std::function<void(InkApp&)> act;
    } cases[] = {
        {"a label",
         [](const QString& what) { return what.startsWith("INSERT"); },
         {},
         [](InkApp& app) { app.dropLabel(0, Day); }},
        {"a memo", [](const QString& what) { return what.startsWith("UPDATE"); },
         [](InkApp& app) {
             // The refusal in this case hits UPDATE alone, so the label goes in and its memo is
             // opened while writes still succeed.
             app.dropLabel(1, Day);
             app.tapPopup("+ MEMO");
         },
         [](InkApp& app) {
             app.type("Gym");
             app.tapHeader(0);
         }},
        {"a drawing",
         [](const QString& what) { return what.endsWith(".ink"); },
         {},
         [](InkApp& app) {
             app.open(Day);
             app.draw({20, 20}, {200, 120});
             app.key(KeyCode::Backspace);
         }},
        {"a label's name",
         [](const QString& what) { return what.contains("settings"); },
         {},
         [](InkApp& app) {
             app.key('L');
             app.type("s");
             app.key(KeyCode::Back);
             app.toBackground();
             app.toForeground();
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.work);
        // A new app for each case keeps a notice or a refusal from reaching the next one.
        InkApp app;
        if (each.before)
            each.before(app);
        // Shows that the preparation raised no notice, so the one expected below must come from
        // the act.
        EXPECT_EQ(notice(app), QStringList());
        app.failWrite = each.fails;
        each.act(app);
        EXPECT_EQ(notice(app), (QStringList{NotSaved, "The disk is full."}));
    }
}

TEST(StoreNotice, TheReasonIsTheOneTheStorageGives) {
    const struct {
        const char* why;
        // When set, the database file itself is broken and `error` is not used; otherwise `error`
        // is the number that refused writes report.
        std::optional<StoreFault> fault;
        int error;
        QString said;
    } cases[] = {
        {"full disk", std::nullopt, ENOSPC, "The disk is full."},
        {"full quota", std::nullopt, EDQUOT, "The disk is full."},
        {"read-only disk", std::nullopt, EROFS, "The storage folder cannot be written."},
        {"no permission", std::nullopt, EACCES, "The storage folder cannot be written."},
        {"failing disk", std::nullopt, EIO, "The data could not be written."},
        // Real SQLite failures, not injected ones.
        {"store SQLite takes for read-only", StoreFault::ReadOnly, 0,
         "The storage folder cannot be written."},
        {"store that another program holds", StoreFault::Locked, 0,
         "Another program is using the calendar's data."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        InkApp app;
        if (each.fault) {
            // The order matters: the app ends first, then the file is changed, and the restart
            // opens it with the fault already in place.
            app.closeWindow();
            app.breakStore("db/MyDatabase.db", *each.fault);
            app.crashAndRestart();
        } else {
            // Both settings are needed: `failWrite` decides whether a write is refused,
            // `failWriteAs` with which error number.
            app.failWriteAs = each.error;
            app.failWrite = [](const QString&) { return true; };
        }
        app.dropLabel(0, Day);
        EXPECT_EQ(notice(app), (QStringList{NotSaved, each.said}));
    }
}

TEST(StoreNotice, SaysSoWhenTheStoreWorksAgainAndThenGoes) {
    InkApp app;
    app.failWrite = [](const QString&) { return true; };
    app.dropLabel(0, Day);
    EXPECT_EQ(notice(app), (QStringList{NotSaved, "The disk is full."}));
    // The notice goes with time alone, although nothing has been stored since.
    app.advance(6000);
    EXPECT_EQ(notice(app), QStringList());

    // An empty function refuses nothing, so the next drop is the first write that can succeed.
    app.failWrite = {};
    placeLabel(app, 1, Day.addDays(1));
    EXPECT_EQ(notice(app), (QStringList{"Saving works again.", ""}));
    placeLabel(app, 2, Day.addDays(2));
    // With the 300 ms in `notice`, 4300 ms pass after the last drop. By then the good news must be
    // gone, and the second success must not have brought it back.
    app.advance(4000);
    EXPECT_EQ(notice(app), QStringList()) << "a store that never failed is no news";
}

TEST(StoreNotice, AFailureOfOneStoreIsNotMadeGoodByAnother) {
    InkApp app;
    // Drawings fail while the label further down can be stored, so the two stores are in different
    // states.
    app.failWrite = [](const QString& what) { return what.endsWith(".ink"); };
    app.open(Day);
    app.draw({20, 20}, {200, 120});
    app.key(KeyCode::Backspace);
    app.advance(6000);
    placeLabel(app, 0, Day.addDays(1));
    // Storing the label must not announce that saving works again, because the drawing is still
    // not stored.
    EXPECT_EQ(notice(app), QStringList());
    app.closeWindow();
    // The first notice ran out long ago, so this one shows that the drawing's failure was
    // remembered until the window closed.
    EXPECT_EQ(notice(app),
              (QStringList{NotSaved, "The disk is full. What is not saved is lost on quitting."}));
}

TEST(StoreNotice, QuittingWithWorkNotStoredSaysItIsLostAndStillEnds) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+Q" : "closing the window");
        InkApp app;
        app.failWrite = [](const QString&) { return true; };
        app.dropLabel(0, Day);
        if (byKey)
            app.key('Q', Ctrl);
        else
            app.closeWindow();
        // Reading the notice uses up 300 ms of the wait before the end.
        EXPECT_EQ(notice(app),
                  (QStringList{NotSaved, "The disk is full. What is not saved is lost on quitting."}));
        EXPECT_FALSE(app.hasExited());
        // Counted before the tap, so that a tap which still got through would show as a different
        // number at the end.
        const int labels = static_cast<int>(app.items().size());
        app.tap(TestApp::dayCentre(Day));
        // At this point 300 + 50 + 1000 = 1350 ms have passed since quitting began, the 50 being
        // the length of the tap. The app must still be there, and must be gone after 3350 ms.
        app.advance(1000);
        EXPECT_FALSE(app.hasExited());
        app.advance(2000);
        EXPECT_TRUE(app.hasExited());
        EXPECT_EQ(static_cast<int>(app.items().size()), labels) << "input while quitting";
    }
}

TEST(StoreNotice, WorkThatWasStoredAfterAllLetsQuittingEndAtOnce) {
    InkApp app;
    app.failWrite = [](const QString&) { return true; };
    app.dropLabel(0, Day);
    // The first label is not dropped again: a later success in the same store is enough to let
    // quitting end without a warning.
    app.failWrite = {};
    placeLabel(app, 1, Day);
    app.closeWindow();
    // No time is advanced after closing, so any wait for a notice would fail here.
    EXPECT_TRUE(app.hasExited());
}

TEST(StoreNotice, LongTextsFitTheStageAtTheSmallestAndLargestCells) {
    const struct {
        QSize size;
        const char* language;
    } cases[] = {{{480, 800}, "de-DE"},   {{800, 480}, "ru-RU"},   {{320, 320}, "de-DE"},
                 {{1920, 2906}, "ru-RU"}, {{2906, 1920}, "de-DE"}, {{720, 1280}, "el-GR"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << each.language << " " << each.size.width() << "x" << each.size.height());
        InkApp app({.size = each.size, .language = each.language});
        // The longest of the messages.
        app.run([] { tellUser({StoreNews::Kind::LostOnQuit, StoreProblem::Busy}); });
        const auto* shown = findShown<W_StoreNotice>();
        ASSERT_NE(shown, nullptr);
        const QRectF bounds = shown->boundsIn(stage());
        EXPECT_TRUE(QRectF(0, 0, each.size.width(), each.size.height()).contains(bounds))
            << testing::PrintToString(bounds);
        // A text field keeps a gutter on both sides, so the text has its width less two gutters; a
        // wider text would be cut or wrapped.
        for (const auto* text : findAll<TextField>(*shown))
            EXPECT_LE(text->textWidth(), text->width() - 2 * TextField::Gutter) << qPrintable(text->text());
        // The title must differ from the English one, or the fit was measured on the wrong text.
        EXPECT_NE(shown->GetMessage().title, NotSaved) << "untranslated";
        app.saveShot(
            QString("notice-%1-%2x%3").arg(each.language).arg(each.size.width()).arg(each.size.height()));
    }
}

} // namespace
