#include "MyClass/Shell/MySettings.h"
#include "Platform/Core/Scheduler.h"
#include "support/app/TestApp.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Platform;
using namespace Testing;
using MyClass::Setting::labelName;
using Rows = std::vector<QStringList>;

namespace {

/// Every core but one spins while it lives, as on the machine where keys were seen to go astray. The app's
/// own threads (label pictures, pictures decoded and stores checked ahead) then end late, and the UI thread
/// waits for them where it takes what they made.
class BusyCores {
public:
    explicit BusyCores(bool busy) {
        for (unsigned core = 1; busy && core < std::thread::hardware_concurrency(); ++core)
            spinners_.emplace_back([](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                }
            });
    }

private:
    std::vector<std::jthread> spinners_;
};

enum class Machine { Idle, Busy };

/// The app as the window shows, with every answer of its start still waiting: each answer waits for the
/// input that comes next, as on a machine too busy to finish the start before the user begins.
class StartUpKeys : public testing::TestWithParam<Machine> {
protected:
    BusyCores cores{GetParam() == Machine::Busy};
    TestApp app{{.answerSlice = 0}};
};

TEST_P(StartUpKeys, CtrlQAsTheWindowShowsQuitsOnceTheStartHasRun) {
    ASSERT_TRUE(Scheduler::get().hasAnswers());
    app.keyQueued('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(app.storedSetting(MyClass::Setting::Version), "3");
}

// Keys that wait together in the queue from the moment the window shows: L opens the label names with the
// first name focused, Ctrl+A and the letters go into that field, and Ctrl+Q passes through it and quits.
TEST_P(StartUpKeys, KeysSentAsTheWindowShowsAreEachActedOnInTurn) {
    ASSERT_TRUE(Scheduler::get().hasAnswers());
    app.typeQueued("l");
    app.keyQueued('A', Ctrl);
    app.typeQueued("n25.7 lilly");
    app.keyQueued('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(app.storedSetting(labelName(0)), "n25.7 lilly");
}

// The memo of the kill test, its letters all queued at once behind the tap that opened the editor. The first
// input is the pointer coming into the window, which the start's answers run before.
TEST_P(StartUpKeys, AMemoTypedKeyByKeyRightAfterTheStartIsStoredAsTyped) {
    const QString text = "memo 15.1 of the killing user, 21570 words long and typed key by key";
    ASSERT_TRUE(Scheduler::get().hasAnswers());
    app.move({360, 1270});
    app.dropLabel(0, {2026, 3, 10});
    app.tapPopup("+ MEMO");
    app.typeQueued(text);
    app.keyQueued('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(app.items("Memo"), Rows{{text}});
}

INSTANTIATE_TEST_SUITE_P(Machines, StartUpKeys, testing::Values(Machine::Idle, Machine::Busy),
                         [](const auto& machine) {
                             return machine.param == Machine::Idle ? "Idle" : "Busy";
                         });

} // namespace
