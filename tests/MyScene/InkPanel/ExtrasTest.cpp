/*
 * Exercises the thumbnail strip and the draggable anchors on a test device. Clicks on the strip
 * reach a hub that records them as text, while drawings go straight into a button's bitmap.
 * Anchors report their movement through a callback that writes into the test's own points.
 */
#include "MyScene/InkPanel/Extras/A_Anchors.h"
#include "MyScene/InkPanel/Extras/C_Thumbnails.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

using namespace MyScene::InkPanel;

namespace {

struct RecordingHub : MyInterface::IHub {
    void Send(const QString& type, const MyInterface::Message& data) override {
        sent.append(type + " " + MyInterface::TextOf(data));
    }
    QStringList sent;
};

TEST(InkThumbnails, ReportClicksByNameAndTakeDrawings) {
    Testing::TestDevice device;
    RecordingHub hub;
    C_Thumbnails strip("layers", {"a", "b", "c", "d", "e"}, 3, hub);
    strip.AddOn(device.stage());
    // With three columns of 72 this is the middle of column 1 in row 1, so index 1 * 3 + 1 = 4,
    // "e".
    device.tap({16 + 72 + 36, 4 + 72 + 36});
    EXPECT_EQ(hub.sent, QStringList{"btnClick e"});

    strip.FocusAt(4);
    // Index 5 is past the last button and is ignored; had it counted, "up" would lead to 2 instead
    // of 1.
    strip.FocusAt(5);
    strip.MoveCursor("up");
    EXPECT_EQ(strip.GetIndex(), 1);

    Platform::Shape square;
    square.graphics().beginFill(0x0000FF);
    square.graphics().drawRect(0, 0, 100, 100);
    strip.SetScale(0.5);
    // The two scales multiply to 0.25, so the square of 100 covers 25 pixels: 20 is inside it and
    // 30 is not.
    strip.SetScale(0.5);
    strip.Draw(1, square);
    EXPECT_EQ(strip.ButtonAt(1)->Data().pixel(20, 20), 0xFF0000FF);
    EXPECT_EQ(strip.ButtonAt(1)->Data().pixel(30, 30), 0xFFFFFFFA);
}

TEST(InkAnchors, MoveTheirPointAndSnapWhenLetGo) {
    Testing::TestDevice device;
    std::vector<QPointF> points{{48, 48}, {96, 96}};
    A_Anchors anchors(device.stage(), 24, [&](int index, QPointF to) { points.at(index) = to; });
    for (const QPointF point : points)
        anchors.AddAnchor(point.x(), point.y());
    device.press({96, 96});
    device.move({130, 100});
    EXPECT_EQ(points[1], QPointF(130, 100));
    device.release({130, 100});
    // The point follows the pointer freely and snaps to multiples of 24 on release: 130 becomes
    // 120 and 100 becomes 96.
    EXPECT_EQ(points, (std::vector<QPointF>{{48, 48}, {120, 96}}));
    anchors.ClearAnchors();
    EXPECT_EQ(device.stage().numChildren(), 0);
}

} // namespace
