/*
 * Tests how events, posted answers, timers, tweens and resizes follow one another. Handlers write
 * into strings, lists or counters, and the tests compare the order and number of calls. Time
 * passes only through TestDevice::advance, and work that belongs to an object must end with that
 * object.
 */
#include "Platform/Core/Run.h"
#include "Platform/Core/Timer.h"
#include "Platform/Core/Tween.h"
#include "Platform/Display/ResizeWatcher.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

constexpr EventType<> Ping{"ping"};

struct Counter : Object {
    void first() { calls += "1"; }
    void second() { calls += "2"; }
    QString calls;
};

// The string grows in four steps: "12" from the first dispatch, as adding `first` again changes
// nothing, "2" once it is removed, "1" from the single call, and nothing from the last dispatch.
TEST(Events, AListenerIsKeptOnceAndRemovedByItself) {
    EventDispatcher source;
    Counter counter;
    source.on(Ping, &counter, &Counter::first);
    source.on(Ping, &counter, &Counter::second);
    source.on(Ping, &counter, &Counter::first);
    source.dispatch(Ping);
    source.off(Ping, &counter, &Counter::first);
    source.dispatch(Ping);
    source.off(&counter);
    source.once(Ping, &counter, &Counter::first);
    source.dispatch(Ping);
    source.dispatch(Ping);
    EXPECT_EQ(counter.calls, "1221");
    EXPECT_FALSE(source.hasListener(Ping));
}

TEST(Events, ChangesDuringADispatchSpareTheAddedAndSkipTheRemoved) {
    EventDispatcher source;
    Counter changer, added, removed;
    // Runs first, as it was added first. `removed` is still waiting for its turn in this dispatch
    // and must lose it, while `added` has to wait for the next one.
    source.once(Ping, &changer, [&] {
        source.on(Ping, &added, &Counter::first);
        source.off(&removed);
    });
    source.on(Ping, &removed, &Counter::first);
    source.dispatch(Ping);
    EXPECT_EQ(added.calls + removed.calls, "");
    source.dispatch(Ping);
    EXPECT_EQ(added.calls, "1");
}

TEST(Events, AnOwnerDroppedInItsHandlerHearsNoMoreAndIsFreedAfterwards) {
    struct Scene : Counter {
        explicit Scene(bool& flag) : freed(flag) {}
        ~Scene() override { freed = true; }
        // Refers to the test's variable, which can still be read after the scene is gone.
        bool& freed;
    };
    EventDispatcher source;
    bool freed = false;
    auto scene = makeOwned<Scene>(freed);
    const Weak<Scene> weak = scene.get();
    source.on(Ping, scene.get(), [&] {
        // The handler that is running belongs to the scene, so its destructor waits for the end of
        // the dispatch, yet weak pointers are empty at once and the scene's second listener is not
        // called.
        scene.reset();
        EXPECT_FALSE(freed);
        EXPECT_FALSE(weak);
    });
    source.on(Ping, scene.get(), [] { ADD_FAILURE() << "called after its owner had gone"; });
    source.dispatch(Ping);
    EXPECT_TRUE(freed);
}

TEST(Answers, ComeInOrderAndBeforeEveryKindOfEvent) {
    Testing::TestDevice device;
    Object owner;
    Timer timer;
    QStringList log;
    const auto ask = [&](const QString& name) {
        log << name;
        // The inner post joins the queue behind "first", so the log reads "first", "second". Even
        // an answer posted by an answer must come before the next event.
        post([&] { post([&] { log << "second"; }); });
        post([&] { log << "first"; });
    };
    device.stage().on(Events::PointerUp, &owner, [&] { ask("up"); });
    device.stage().on(Events::Click, &owner, [&] { log << "click"; });
    device.stage().on(Events::KeyDown, &owner, [&] { log << "key"; });
    device.stage().on(Events::Resize, &owner, [&] { log << "resize"; });
    device.stage().on(Events::Deactivate, &owner, [&] { ask("background"); });

    device.tap({5, 5});
    // A tap sends the release and then the click; the answers to the release run between them.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("up", "first", "second", "click"));
    ask("waiting");
    device.resize({500, 500});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("waiting", "first", "second", "resize"));
    Timer earlier;
    earlier.start(10, [&] { ask("earlier"); });
    // Both timers are due at the same moment. They fire in the order they were started, with the
    // answers to the first in between.
    timer.start(10, [&] { log << "timer"; });
    device.advance(10);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("earlier", "first", "second", "timer"));
    device.closeWindow();
    // The run has ended by now, so the key must not be logged.
    device.key('A');
    EXPECT_THAT(log, ElementsAre("background", "first", "second"));
    EXPECT_TRUE(device.hasExited());
}

TEST(Answers, ForAnOwnerThatHasGoneAreDropped) {
    Testing::TestDevice device;
    auto owner = std::make_unique<Object>();
    post(owner.get(), [] { ADD_FAILURE(); });
    owner.reset();
    device.settle();
}

TEST(Time, TimersAndFramesRunOnlyWhileSomebodyWantsThem) {
    Testing::TestDevice device;
    EXPECT_TRUE(device.isIdle());
    int frames = 0;
    int fired = 0;
    {
        Object owner;
        Timer timer;
        Tween tween;
        tween.start({0, 1, 60}, [](double) {});
        device.stage().on(Events::Frame, &owner, [&] { ++frames; });
        timer.start(100, [&] { fired += 100; });
        // Starting a timer again drops its earlier wait, so the 100 is not added. The timer fires
        // once, at 600.
        timer.start(600, [&] { ++fired; });
        device.advance(1001);
        // The timer is destroyed at the end of the block, before its 10 milliseconds are over, and
        // must not fire. The tween of 60 seconds is cut off in the same way.
        timer.start(10, [&] { fired += 100; });
    }
    EXPECT_TRUE(device.isIdle());
    device.advance(1000);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(fired, 1);
}

TEST(Time, ATweenEndsExactlyAndANewOneDropsTheOldEnding) {
    Testing::TestDevice device;
    Tween tween;
    double value = -1;
    QString endings;
    const auto apply = [&](double v) { value = v; };
    tween.start({0, 100, 0.5, Easing::StrongOut}, apply, [&] { endings += "old"; });
    EXPECT_EQ(value, 0);
    device.advance(251);
    // Halfway through, StrongOut has covered 1 - 0.5^5 of the way, about 96.9. The tolerance is
    // for the extra millisecond.
    EXPECT_NEAR(value, 100 * (1 - std::pow(0.5, 5)), 0.2);
    // Goes on from the value just reached. The first tween has not ended yet, and its ending is
    // dropped.
    tween.start({value, 7, 0.5, Easing::ExpoOut}, apply, [&] { endings += "new"; });
    device.advance(600);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(endings, "new");
    EXPECT_TRUE(device.isIdle());
}

TEST(Resizing, AMissedResizeIsMadeUpForOnce) {
    Testing::TestDevice device;
    int layouts = 0;
    ResizeWatcher watcher([&] { ++layouts; });
    device.resize({600, 600});
    device.resize({500, 700});
    EXPECT_EQ(layouts, 0);
    // Two resizes were missed, but listening lays out only once, for the size that holds now.
    device.run([&] { watcher.listen(); });
    EXPECT_EQ(layouts, 1);
    watcher.stop();
    // Nothing was resized since the stop, so listening again lays out nothing; the second layout
    // comes from the resize below.
    device.run([&] { watcher.listen(); });
    device.resize({700, 500});
    EXPECT_EQ(layouts, 2);
}

} // namespace

TEST(Runs, FindOnlyWhatThisRunHasMade) {
    struct Made {
        int value = 0;
    };
    for (int run = 0; run < 2; ++run) {
        const Testing::TestDevice device;
        // `find` only looks, while `perRun` creates. The second pass shows that the object of the
        // first run is gone.
        EXPECT_EQ(PerRun::find<Made>(), nullptr);
        perRun<Made>().value = 1;
        ASSERT_EQ(PerRun::find<Made>(), &perRun<Made>());
        EXPECT_EQ(PerRun::find<Made>()->value, 1);
    }
}
