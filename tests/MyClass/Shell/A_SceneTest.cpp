/*
 * Checks the passage from scene to scene and the saving that goes with leaving and quitting. The
 * Scenes fixture registers pages that write into a log, so the order of making, disposing and
 * resuming can be compared. Leaving adds the settings store and a model whose Save counts its
 * calls, and reads the database file to see what arrived there. Failed writes and the passing of
 * time are played through the device and the host clock.
 */
#include "MyClass/Shell/A_Scene.h"

#include "EVENT/CommandStack.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/A_DataManager.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyInterface/ModelBase.h"
#include "Platform/Core/Host.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyClass;
using EVENT::CommandStack;

namespace {

struct Page : MyInterface::IPage {
    Page(QStringList& events, QString sceneName) : log(events), name(std::move(sceneName)) {
        // An undo stack that is not yet empty when the page is built changes the log entry and so
        // fails the comparison.
        log << (CommandStack::GetInstance().HasPrev() ? "stale undo in " : "make ") + name;
    }
    void Dispose() override { log << "dispose " + name; }
    void Resume() override { log << "resume " + name; }

    QStringList& log;
    QString name;
};

struct Step : EVENT::ICommand {
    void Execute() override {}
};

class Scenes : public testing::Test {
protected:
    Scenes() {
        // The name is captured by value, because the factory runs after this loop has ended.
        for (const QString name : {"Emoji", "Text", "LabelName", "Stat"})
            A_Scene::Register(name, [this, name] { return Platform::makeOwned<Page>(log, name); });
    }
    void change(const QString& from, const QString& to) {
        device.run([&] { X_ChangeScene({.sceneTo = to, .sceneFrom = from}).Execute(); });
    }

    QStringList log;
    Testing::TestDevice device;
};

/// Keeps a setting to itself until it is saved, as the stamp scenes' models do.
struct DelayingModel : MyInterface::ModelBase {
    // The stored value is the number of calls so far, so a repeated Save shows as a higher number.
    void Save() override { App::Db->setInt("saves", ++saves); }
    int saves = 0;
};

class Leaving : public Scenes {
protected:
    Leaving() {
        device.run([this] { manager.Connect(); });
        App::DM = &manager;
        App::Db = &manager.GetSettings();
        App::AddModel(model);
    }
    QString storedSaves() const {
        const auto rows =
            device.query("db/calendar_settings.db", "SELECT value FROM settings WHERE name = 'saves'");
        return rows.empty() ? "none" : rows[0][0];
    }

    A_Sqlite store;
    A_DataManager manager{store};
    DelayingModel model;
};

} // namespace

// Emoji is kept and comes back through Resume, although it was disposed on leaving; Text is built
// again. The old page is disposed before the next one is made.
TEST_F(Scenes, KeptPagesAreResumedAndTheOthersMadeAnew) {
    change("Main", "Emoji");
    change("Emoji", "Text");
    change("Text", "Emoji");
    change("Emoji", "Text");
    EXPECT_EQ(log, (QStringList{"make Emoji", "dispose Emoji", "make Text", "dispose Text", "resume Emoji",
                                "dispose Emoji", "make Text"}));
    EXPECT_EQ((QStringList{A_Scene::Cur, App::Scene, App::SceneFrom}),
              (QStringList{"Text", "Text", "Emoji"}));
}

TEST_F(Scenes, ANewSceneNeverSeesTheOldUndoStack) {
    CommandStack::GetInstance().Put(std::make_shared<Step>());
    change("Main", "Text");
    EXPECT_EQ(log, QStringList{"make Text"});
}

TEST_F(Scenes, UnknownAndMissingPagesAreHarmless) {
    // No page of LabelName has been opened here, and naming it as sceneFrom is not enough to ask
    // for a refresh.
    change("LabelName", "Nowhere");
    EXPECT_EQ(log, QStringList());
    EXPECT_EQ(A_Scene::Cur, "Nowhere");
    EXPECT_FALSE(App::NeedRefreshLabelText);
}

TEST_F(Scenes, LeavingTheLabelNamesAsksForARefresh) {
    change("Main", "LabelName");
    change("LabelName", "Main");
    EXPECT_TRUE(App::NeedRefreshLabelText);
}

TEST_F(Scenes, QuittingNeedsNoSettingsManager) {
    change("Main", "Stat");
    device.run([] { A_Scene::Quit("Stat"); });
    EXPECT_EQ(log, (QStringList{"make Stat", "dispose Stat"}));
    EXPECT_TRUE(device.hasExited());
}

TEST_F(Leaving, QuittingStoresWhatAModelWritesIntoTheSettingsOnce) {
    // Both flags are already set, yet the first Quit saves the model; the second does not save it
    // again.
    App::HasSaved1 = App::HasSaved2 = true;
    device.run([] {
        A_Scene::Quit();
        A_Scene::Quit();
    });
    EXPECT_TRUE(device.hasExited());
    EXPECT_EQ(storedSaves(), "1");
}

TEST_F(Leaving, QuittingEndsOnAFullDiskToo) {
    device.failWrite = [](const QString&) { return true; };
    device.run([] { A_Scene::Quit(); });
    // The window first says for a moment that quitting loses what could not be saved.
    EXPECT_FALSE(device.hasExited());
    device.advance(3000);
    EXPECT_TRUE(device.hasExited());
}

TEST_F(Leaving, QuittingWaitsForLockedStoresThreeSecondsAtMost) {
    // Each statement waits for a lock in vain, as another program might hold it.
    double waited = 0;
    // The old clock is copied into the new one, which would otherwise end up calling itself.
    Platform::host().clock = [clock = Platform::host().clock, &waited] { return clock() + waited; };
    device.failWrite = [&waited](const QString&) {
        waited += 400;
        return true;
    };
    int answered = 0;
    device.run([&answered] {
        // Twenty updates at 400 milliseconds each would take 8 seconds. Quitting cuts them off at
        // 3, and the bound of 3400 allows for a statement begun just before the limit.
        for (int memo = 0; memo < 20; ++memo)
            MySqlite::getInstance().updateMemo(memo, "memo", nullptr, [&answered](bool) { ++answered; });
        A_Scene::Quit();
    });
    device.advance(3000);
    EXPECT_TRUE(device.hasExited());
    EXPECT_GT(answered, 0);
    EXPECT_LT(answered, 20);
    EXPECT_LE(waited, 3400);
    EXPECT_THAT(device.failures, testing::Contains("quitting before the stores have answered"));
}

TEST_F(Leaving, SavesAgainOnlyAfterAChange) {
    device.run(A_Scene::SaveOnLeaving);
    device.run(A_Scene::SaveOnLeaving);
    EXPECT_EQ(storedSaves(), "1");

    model.SetByName("isChanged", true);
    device.run(A_Scene::SaveOnLeaving);
    EXPECT_EQ(storedSaves(), "2");
}

TEST_F(Leaving, AFailedSettingsSaveIsTriedAgain) {
    device.failWrite = [](const QString&) { return true; };
    device.run(A_Scene::SaveOnLeaving);
    EXPECT_EQ(storedSaves(), "none");

    device.failWrite = {};
    device.run(A_Scene::SaveOnLeaving);
    // The value is 1 and not 2: the model's Save ran once, and only the writing of its value was
    // repeated.
    EXPECT_EQ(storedSaves(), "1");
}

TEST_F(Leaving, SkipsModelsThatAreGoneOrDisposed) {
    // The temporary is destroyed at the end of this statement, so saving later meets a
    // registration whose model no longer exists.
    App::AddModel(*std::make_unique<DelayingModel>());
    model.Dispose();
    device.run(A_Scene::SaveOnLeaving);
    EXPECT_EQ(storedSaves(), "none");
}
