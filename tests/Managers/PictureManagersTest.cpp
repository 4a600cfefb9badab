/*
 * Checks that pictures are preloaded in the background and answered for together, and that grid
 * layers can be remade at another cell size. Both managers are singletons reached through
 * GetInstance and work against the test device.
 */
#include "Managers/aBmpLyrMgr.h"
#include "Managers/aRsrcMgr.h"
#include "MyClass/Shell/App.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Managers;
using namespace Platform;

TEST(PicturePreloader, AnswersOnceEverythingIsInEvenWhenAPictureIsMissing) {
    Testing::TestDevice device;
    aRsrcMgr& pictures = aRsrcMgr::GetInstance();
    Object listener;
    std::vector<bool> answers;
    pictures.on(aRsrcMgr::Ready, &listener, [&](const Outcome& outcome) { answers.push_back(outcome.ok); });
    const QString on = "Images/064/DayOn.png";
    const QString off = "Images/064/DayOff.png";

    // Two requests made before the device settles share one answer, which is false because of the
    // missing picture.
    pictures.Preload({on});
    pictures.Preload({"Images/none.png", off});
    device.settle();
    EXPECT_TRUE(pictures.GetById(on) && pictures.GetById(off));
    pictures.Preload({on, on});
    device.settle();

    // Clear drops the pending answer together with the pictures, so answers ends with two entries,
    // not three.
    pictures.Preload({off});
    pictures.Clear();
    device.settle();
    EXPECT_FALSE(pictures.GetById(on) || pictures.GetById(off));
    EXPECT_THAT(device.failures, testing::ElementsAre(QString("読み込めません。Images/none.png")));
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST(GridLayers, AreMadeAfreshAndLeaveTheEarlierOnesAlone) {
    const Testing::TestDevice device;
    aBmpLyrMgr& layers = aBmpLyrMgr::GetInstance();
    layers.Init();
    BitmapData earlier = layers.GetById(LayerName::Names);
    earlier.clear(0xFF000000);
    EXPECT_TRUE(layers.GetById(LayerName::Dates).visibleBounds().isEmpty());

    // Seven cells of 96 make 672, where the first layers had 7 * 64 = 448.
    MyClass::App::Scale = "096";
    layers.Init();
    EXPECT_EQ(layers.GetById(LayerName::Names).rect(), QRect(0, 0, 672, 672));
    EXPECT_TRUE(layers.GetById(LayerName::Names).visibleBounds().isEmpty());
    EXPECT_EQ(earlier.visibleBounds(), QRect(0, 0, 448, 448));
}
