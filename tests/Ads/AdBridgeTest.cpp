/*
 * Checks the calls that `AdBridge` makes on its extension and the reports that it passes back. The
 * fixture offers a `FakeAds` under the name "AdBridge", which logs the calls, replies with
 * `answer` and sends reports through `report`. The last test runs on a device without it.
 */
#include "Ads/AdBridge.h"

#include "support/FakeAds.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Ads;

namespace {

struct Advertising : testing::Test {
    std::shared_ptr<Testing::FakeAds> ads = std::make_shared<Testing::FakeAds>();
    Testing::TestDevice device{{.extensions = {{"AdBridge", ads}}}};
    AdBridge bridge;
};

} // namespace

TEST_F(Advertising, EachOperationIsOneCall) {
    bridge.setup("unit");
    EXPECT_TRUE(bridge.showBanner());
    bridge.showPrivacyOptionsForm();
    bridge.openAdInspector();
    // With no answer at all `hideBanner` gives false, yet the call is still logged.
    ads->answer.reset();
    EXPECT_FALSE(bridge.hideBanner());
    bridge.dispose();
    EXPECT_EQ(ads->calls, (QStringList{"ads setup unit false", "ads showBanner", "ads showPrivacyOptionsForm",
                                       "ads openAdInspector", "ads hideBanner", "ads dispose"}));
}

TEST_F(Advertising, OnlyATrueTruthValueAsksForThePrivacyForm) {
    for (const auto& other :
         std::vector<std::optional<QVariant>>{std::nullopt, QVariant(false), QVariant(1), QVariant("true")}) {
        ads->answer = other;
        EXPECT_FALSE(bridge.isPrivacyOptionsRequired());
    }
    ads->answer = true;
    EXPECT_TRUE(bridge.isPrivacyOptionsRequired());
}

TEST_F(Advertising, PassesOnTheKnownReportsOnceSetUp) {
    int heard = 0;
    bridge.on(AdEvents::Loaded, &bridge, [&] { ++heard; });
    // The 10 would tell a stray `onOther` from an `onLoaded` let through too early.
    bridge.on(Platform::EventType<>{"onOther"}, &bridge, [&] { heard += 10; });
    ads->report("onLoaded", "AdStatus");
    bridge.setup("unit");
    // The second argument matters as well: after the setup, "Log" is still held back and only
    // "AdStatus" gets through.
    ads->report("onLoaded", "Log");
    ads->report("onOther", "AdStatus");
    EXPECT_EQ(heard, 0);
    ads->report("onLoaded", "AdStatus");
    EXPECT_EQ(heard, 1);
}

TEST(AdvertisingOnTheDesktop, DoesNothing) {
    Testing::TestDevice device;
    AdBridge bridge;
    bridge.setup("unit");
    EXPECT_FALSE(bridge.isSupported());
    EXPECT_FALSE(bridge.isPrivacyOptionsRequired());
}
