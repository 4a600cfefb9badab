/*
 * Tests which object receives a press, touch, swipe or key, and when. The fixture puts two
 * invisible boxes side by side on the stage of a TestDevice. The tests send input through the
 * device, record the events with the names of their targets, and compare the list in order.
 */
#include "Platform/Core/Run.h"
#include "Platform/Display/Bitmap.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

// Being an Object, the fixture can itself be the owner of the listeners. The device is declared
// before the sprites, so it outlives them.
class Input : public testing::Test, public Object {
protected:
    Input() {
        box(left, "left", {0, 0, 100, 100});
        box(right, "right", {100, 0, 100, 100});
        device.stage().setName("stage");
    }

    void box(Sprite& sprite, const QString& name, const QRectF& rect) {
        sprite.setName(name);
        // The fill is fully transparent but still catches the pointer.
        sprite.graphics().beginFill(0, 0);
        sprite.graphics().drawRect(rect);
        device.stage().addChild(sprite);
    }

    // Logs the target and not the object listened on, so a press on a box that reaches the stage
    // is listed under the box's name.
    template <class E>
    void record(EventType<E> type, DisplayObject& where = stage()) {
        where.on(type, this, [this, type](E& event) {
            log << QString::fromUtf8(type.name.data(), std::ssize(type.name)) + " " + event.target->name();
        });
    }

    QString targetAt(double x, double y) { return device.stage().targetAt({x, y}).name(); }

    Testing::TestDevice device;
    Sprite left, right;
    QStringList log;
};

TEST_F(Input, TheTargetIsTheTopmostContainerUnderThePointer) {
    // The left and top edges belong to a box, the right and bottom ones do not: x = 100 is already
    // "right", and x = 200 is the stage.
    EXPECT_EQ(targetAt(99.9, 50), "left");
    EXPECT_EQ(targetAt(100, 0), "right");
    EXPECT_EQ(targetAt(200, 50), "stage");

    Sprite cover, inner;
    Bitmap clear(BitmapData(50, 50));
    box(cover, "cover", {});
    box(inner, "inner", {60, 0, 20, 20});
    // A bitmap is never the target itself. Its container is, even where the pixels are
    // transparent.
    cover.addChild(clear);
    cover.addChild(inner);
    EXPECT_EQ(targetAt(10, 10) + targetAt(70, 10), "coverinner");
    // Only the cover stops catching the pointer; its child `inner` still does.
    cover.setInputEnabled(false);
    EXPECT_EQ(targetAt(10, 10) + targetAt(70, 10), "leftinner");
    cover.setChildrenInputEnabled(false);
    EXPECT_EQ(targetAt(70, 10), "left");
    // With its children switched off, the cover takes the hits on them itself.
    cover.setInputEnabled(true);
    EXPECT_EQ(targetAt(70, 10), "cover");
    cover.setVisible(false);
    EXPECT_EQ(targetAt(70, 10), "left");
}

TEST_F(Input, AMaskOutsideTheTreeClipsHitsInStageCoordinatesWhileItLives) {
    // The box now covers y from 50 to 150. The mask has no parent, so its 150 to 250 by 0 to 100
    // count on the stage and do not move along with the box: y = 99 is a hit and y = 100 is not.
    right.setPosition(0, 50);
    {
        Shape mask;
        mask.graphics().beginFill(0);
        mask.graphics().drawRect(150, 0, 100, 100);
        right.setMask(&mask);
        EXPECT_EQ(targetAt(150, 99) + targetAt(149, 99) + targetAt(150, 100), "rightstagestage");
    }
    // Destroying the mask must also remove it from the box, which is then hit over its full area
    // again.
    EXPECT_EQ(targetAt(149, 120), "right");
}

TEST_F(Input, ThereIsNoGrabAndAClickNeedsOneTarget) {
    for (const auto type :
         {Events::PointerDown, Events::PointerUp, Events::Click, Events::PointerOut, Events::PointerOver})
        record(type);
    // The press begins on one box and ends on the other: the release goes to the box under the
    // pointer, and there is no click.
    device.drag({90, 10}, {110, 90}, 10);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("pointerOver left", "pointerDown left", "pointerOut left",
                                                    "pointerOver right", "pointerUp right"));
    device.tap(right);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("pointerDown right", "pointerUp right", "click right"));
    device.drag({150, 50}, {150, -40}, 1);
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("pointerDown right", "pointerOut right", "pointerUp stage"));

    // The recorder listens on the stage, so a press stopped at the box never gets there.
    left.on(Events::PointerDown, this, [](PointerEvent& event) { event.stopPropagation(); });
    device.press({5, 5});
    EXPECT_THAT(log, ElementsAre("pointerOver left"));
}

TEST_F(Input, EnterAndLeaveTreatChildrenAsPartOfTheirParent) {
    left.addChild(right);
    record(Events::PointerEnter, left);
    record(Events::PointerLeave, left);
    // 50 lies on `left` and 150 on its child, so moving between them neither enters nor leaves.
    // Only 250 is outside both.
    for (const double x : {50, 150, 50, 150, 250})
        device.move({x, 50});
    EXPECT_THAT(log, ElementsAre("pointerEnter left", "pointerLeave left"));
}

TEST_F(Input, ATargetMayDestroyItselfWhileTheEventGoesOn) {
    auto button = makeOwned<Sprite>();
    box(*button, "button", {0, 0, 10, 10});
    // The button is gone before the event reaches the stage, which then becomes the target. As the
    // pressed object no longer exists, no click follows.
    button->on(Events::PointerDown, button.get(), [&] { button.reset(); });
    record(Events::PointerDown);
    record(Events::Click);
    device.tap({5, 5});
    EXPECT_THAT(log, ElementsAre("pointerDown stage"));
}

TEST_F(Input, ASwipeIsALongLevelDragThatDragsNothing) {
    device.stage().setSwipeDistance(48);
    QList<int> swipes;
    device.stage().on(Events::Swipe, this, [&](SwipeEvent& event) { swipes << event.offsetX; });
    device.drag({10, 10}, {58, 10});
    device.drag({10, 10}, {70, 90});
    device.drag({10, 10}, {70, 30});
    device.drag({170, 10}, {70, 30});
    // Added after the first four drags, so only the last one moves the box. It is long and level
    // enough, but it drags something and gives no swipe; the box ends at (170 - 10, 30 - 10).
    left.on(Events::PointerDown, this, [&] { left.startDrag(); });
    device.drag({10, 10}, {170, 30});
    EXPECT_THAT(swipes, ElementsAre(1, -1));
    EXPECT_EQ(left.position(), QPointF(160, 20));
}

TEST_F(Input, AResizeOrTheBackgroundCancelsThePress) {
    left.on(Events::PointerDown, this, [&] { left.startDrag(); });
    device.stage().on(Events::PointerCancel, this, [&] { log << "cancel"; });
    record(Events::PointerUp);
    device.press({10, 10});
    // Cancels the press and the drag with it, so the move and the release that follow neither
    // shift the box nor log a pointerUp.
    device.resize({600, 600});
    device.move({50, 50});
    device.release({50, 50});
    device.press({10, 10});
    device.toBackground();
    EXPECT_THAT(log, ElementsAre("cancel", "cancel"));
    EXPECT_EQ(left.position(), QPointF());
}

TEST_F(Input, FingersAreNumberedFromZeroAndTheFirstIsThePointer) {
    device.stage().setTouchMode(TouchMode::Points);
    for (const auto type : {Events::TouchBegin, Events::TouchOut, Events::TouchEnd}) {
        device.stage().on(type, this, [this](TouchEvent& event) {
            log << QString("%1%2 %3").arg(event.id).arg(event.primary ? "*" : "", event.target->name());
        });
    }
    record(Events::PointerDown);
    // The system's numbers 71 and 35 become 0 and 1 in the order of touching. Only finger 0,
    // marked with *, also sends pointer events.
    device.touchBegin(71, {10, 10});
    device.touchBegin(35, {20, 20});
    // The finger leaves the box, hence the second "1 left", and is then lifted over the stage.
    device.touchMove(35, {300, 20});
    device.touchEnd(35, {300, 20});
    device.touchEnd(71, {10, 10});
    EXPECT_THAT(log, ElementsAre("0* left", "pointerDown left", "1 left", "1 left", "1 stage", "0* left"));
}

TEST_F(Input, EveryMoveArrivesWithTheTimeAtWhichItHappened) {
    QList<qint64> times;
    device.stage().on(Events::PointerMove, this, [&](PointerEvent& event) { times << event.time; });
    const qint64 start = millis();
    device.press({10, 10});
    device.advance(100);
    // Three moves that waited in the system's queue while the app was busy.
    for (const int queued : {60, 40, 20})
        device.move({120.0 - queued, 10}, queued);
    EXPECT_THAT(times, ElementsAre(start + 40, start + 60, start + 80));
}

TEST_F(Input, PageUpIsNotTheBackKey) {
    QList<int> codes;
    device.stage().on(Events::KeyDown, this, [&](KeyEvent& event) { codes << event.keyCode; });
    for (const int code : {KeyCode::PageUp, KeyCode::Back, KeyCode::Enter, int{'Q'}})
        device.key(code);
    // The code of Back, 16777238, is also the number of Qt::Key_PageUp, so passing on Qt's codes
    // unchanged would turn PageUp into Back.
    EXPECT_THAT(codes, ElementsAre(33, 16777238, 13, 81));
}

} // namespace
