#include "MyInterface/ITapItem.h"
#include "MyWidget/Scroll/C_TouchScrollbarKit.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace MyWidget::Scroll;
using testing::ElementsAre;

namespace {

void fill(Shape& shape, double width, double height) {
    shape.graphics().beginFill(0);
    shape.graphics().drawRect(0, 0, width, height);
    shape.graphics().endFill();
}

/// A 400-pixel window over 2000 pixels.
struct ScrollParts : testing::Test, Object {
    ScrollParts() {
        fill(body, 300, 2000);
        fill(track, 20, 400);
        fill(thumb, 20, 60);
        track.setX(300);
        thumb.setX(300);
        stage().addChild(container);
        for (Sprite* part : {&body, &track, &thumb})
            container.addChild(*part);
    }

    Testing::TestDevice device;
    Sprite container, body, track, thumb;
};

struct ScrollEngine : ScrollParts {
    ScrollEngine() {
        engine.setup(body, Property::Y, 2000, 400, 0, -1600);
        engine.setBase(track);
        engine.setSlider(thumb);
        engine.on(E_ScrollbarEvent::SCROLL_START, this, [this] { events << "start"; });
        engine.on(E_ScrollbarEvent::SCROLL_COMPLETE, this, [this] { events << "complete"; });
    }

    C_Scrollbar engine{stage()};
    QStringList events;
};

TEST_F(ScrollEngine, ARequestForThePresentValueAnnouncesNothing) {
    engine.scrollByAbsolutePixel(0);
    device.advance(50);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(device.isIdle());
}

TEST_F(ScrollEngine, OvershootsEitherEndSqueezesTheThumbAndSettlesOnTheBound) {
    engine.useOvershoot = true;
    for (const double bound : {-1600.0, 0.0}) {
        engine.scrollByAbsolutePixel(bound);
        device.advance(3000);
        events.clear();

        double farthest = 0;
        double shortest = 80;
        engine.on(E_ScrollbarEvent::SCROLL_PROGRESS, this, [&] {
            farthest = std::max(farthest, std::abs(body.y() - bound));
            shortest = std::min(shortest, thumb.height());
            EXPECT_NEAR(bound < 0 ? 400 - thumb.y() - thumb.height() : thumb.y(), 0, 1e-6);
        });
        engine.scrollByRelativePixel(bound < 0 ? -1000 : 1000);
        EXPECT_EQ(std::abs(engine.targetScroll() - bound), 100);
        device.advance(3000);
        engine.off(E_ScrollbarEvent::SCROLL_PROGRESS, this);

        EXPECT_GT(farthest, 10);
        EXPECT_LT(farthest, 100);
        EXPECT_LT(shortest, 78);
        EXPECT_EQ(body.y(), bound);
        EXPECT_NEAR(thumb.height(), 80, 1e-6);
        EXPECT_THAT(events, ElementsAre("start", "complete"));
        EXPECT_TRUE(device.isIdle());
    }
}

TEST_F(ScrollEngine, SizesTheThumbByTheShareThatShows) {
    for (const auto& [content, height] : {std::pair{300, 400}, {900, 178}, {50000, 10}}) {
        engine.setContentSize(content);
        EXPECT_NEAR(thumb.height(), height, 1e-6) << content;
    }
}

TEST_F(ScrollEngine, ComesToRestBetweenAnyBounds) {
    engine.useOvershoot = true;
    for (const auto& [upper, lower] : {std::pair{0, 0}, {500, 200}, {-200, -500}}) {
        engine.setUpperBound(upper);
        engine.setLowerBound(lower);
        for (const int bound : {upper, lower}) {
            engine.scrollByAbsolutePixel(bound + (bound == upper ? 90 : -90));
            device.advance(4000);
            EXPECT_EQ(body.y(), bound);
            EXPECT_TRUE(device.isIdle());
        }
    }
}

TEST_F(ScrollEngine, WheelTrackAndThumbScrollUntilItIsDestroyed) {
    engine.useSmoothScroll = false;
    device.wheel({500, 900}, -3);
    EXPECT_EQ(body.y(), -200);
    device.tap({310, 200});
    EXPECT_EQ(body.y(), -800);
    device.drag({310, 200}, {100, 280});
    EXPECT_EQ(body.y(), -1200);

    engine.destroy();
    device.wheel({500, 900}, 1);
    device.tap({310, 20});
    EXPECT_EQ(body.y(), -1200);
}

TEST_F(ScrollEngine, AHeldArrowRepeatsAndTheUserStopsAutomaticScrolling) {
    Sprite up;
    Sprite down;
    fill(down, 20, 20);
    down.setPosition(400, 0);
    stage().addChild(down);
    engine.setArrows(up, down);

    device.press({410, 10});
    device.advance(290);
    EXPECT_EQ(engine.targetScroll(), -200);
    device.advance(200);
    device.release({410, 10});
    const double released = engine.targetScroll();
    EXPECT_LT(released, -280);
    device.advance(3000);
    EXPECT_EQ(body.y(), released);

    engine.startAutoScroll();
    device.advance(500);
    EXPECT_NEAR(engine.targetScroll(), released - 150, 10);
    device.wheel({10, 10}, 1);
    device.advance(3000);
    EXPECT_NEAR(body.y(), released + 50, 10);
    EXPECT_TRUE(device.isIdle());
}

struct Item : Sprite, MyInterface::ITapItem {
    void OnTap() override { calls << "tap"; }
    void OnSelect() override { calls << "select"; }
    void OnUnselect() override { calls << "unselect"; }
    QStringList calls;
};

struct TouchKit : ScrollParts {
    TouchKit() {
        fill(mask, 300, 400);
        fill(item, 300, 350);
        body.addChild(item);
        kit.Update();
        device.advance(100);
    }

    void hold(int milliseconds) {
        device.press({100, 300});
        device.advance(milliseconds);
    }

    Shape mask;
    Item item;
    C_TouchScrollbarKit kit{stage(), {container, body, mask, thumb, track}};
};

TEST_F(TouchKit, AHeldPressTapsAndLeavesTheListIdle) {
    hold(100);
    device.release({100, 300});
    EXPECT_THAT(item.calls, ElementsAre("select", "tap", "unselect"));
    EXPECT_TRUE(device.isIdle());

    item.calls.clear();
    device.press({600, 900});
    device.advance(100);
    device.release({100, 300});
    hold(10);
    device.release({100, 300});
    EXPECT_FALSE(item.calls.contains("tap")) << "neither a press from outside nor a brush is a tap";
}

TEST_F(TouchKit, ADragScrollsInStepsThrowsAndTapsNothing) {
    hold(50);
    device.move({100, 295});
    EXPECT_EQ(kit.engine().targetScroll(), 0);
    device.move({100, 280});
    EXPECT_EQ(kit.engine().targetScroll(), -20);
    device.advance(350);
    EXPECT_EQ(thumb.alpha(), 1);

    device.release({100, 280});
    device.advance(200);
    EXPECT_EQ(thumb.alpha(), 1) << "the thumb stays for the throw";
    device.advance(3000);
    EXPECT_EQ(body.y(), -160);
    EXPECT_EQ(thumb.alpha(), 0);
    EXPECT_THAT(item.calls, ElementsAre("select", "unselect"));
    EXPECT_TRUE(device.isIdle());
}

TEST_F(TouchKit, ACancelledPressNeitherThrowsNorGoesOnDragging) {
    hold(50);
    device.move({100, 280});
    device.resize({700, 1200});
    device.move({100, 100});
    device.release({100, 100});
    device.advance(3000);
    EXPECT_EQ(body.y(), -20);
    EXPECT_TRUE(device.isIdle());
}

} // namespace
