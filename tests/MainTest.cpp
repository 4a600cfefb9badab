/*
 * Checks the program from its start through its trips to the background and back. A test may leave
 * a picture at `screenShotPath()` before `start`, which shows it while the program loads;
 * `toBackground` writes a new one to the same place. `App` keeps the screenshot, the loading bar
 * and the main page in statics, where the tests look them up.
 */
#include "Main.h"

#include "CONST/Const.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/ModelBase.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Files.h"
#include "support/FakeAds.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using MyClass::App;

namespace {

struct CountingModel : MyInterface::ModelBase {
    void Save() override { ++saves; }
    int saves = 0;
};

struct StartUp : testing::Test {
    void start() {
        device.run([this] {
            main = std::make_unique<Main>();
            stage().addChild(*main);
            // Right behind the load, and so before the main page has drawn anything.
            post([this] {
                // Copied at once, as the later loading may take the screenshot away. Without one
                // the bounds stay null.
                if (App::ScreenShot)
                    screenShotBounds = App::ScreenShot->boundsInParent();
            });
        });
    }
    QString screenShotPath() const { return device.storagePath("Cache/startup.png"); }
    void leaveScreenShot(const QByteArray& bytes) const {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(Files::write(screenShotPath(), bytes));
    }

    std::shared_ptr<Testing::FakeAds> ads = std::make_shared<Testing::FakeAds>();
    Testing::TestDevice device{{.size = {480, 800}, .extensions = {{"AdBridge", ads}}}};
    // Declared after `device`, so that it is destroyed while the device still exists.
    std::unique_ptr<Main> main;
    QRectF screenShotBounds;
};

} // namespace

TEST_F(StartUp, ShowsAMatchingScreenShotAsItIs) {
    leaveScreenShot(BitmapData(30, 50).encodePng());
    start();
    EXPECT_EQ(screenShotBounds, QRectF(0, 0, 30, 50));
}

TEST_F(StartUp, TurnsAScreenShotOfTheOtherOrientation) {
    // Wider than high on an upright screen of 480 by 800, so it is turned and shows as 30 by 50.
    leaveScreenShot(BitmapData(50, 30).encodePng());
    start();
    EXPECT_EQ(screenShotBounds, QRectF(0, 0, 30, 50));
}

TEST_F(StartUp, GoesOnWithoutADamagedScreenShot) {
    leaveScreenShot("no picture");
    start();
    EXPECT_TRUE(screenShotBounds.isNull());
    EXPECT_NE(App::LoadingBar, nullptr);
    // `value(0)` gives an empty text when no call was made, so the check fails without a crash.
    EXPECT_EQ(ads->calls.value(0), "ads setup " + CONST::_text::AD_UNIT_PHONE + " false");
}

TEST_F(StartUp, TheBackgroundLeavesAPictureOfTheDocumentAlone) {
    start();
    Bitmap inside(BitmapData(10, 10, 0xFF00FF00));
    Bitmap above(BitmapData(10, 10, 0xFFFF0000));
    main->addChild(inside);
    stage().addChild(above);
    device.toBackground();

    const auto picture = BitmapData::decodePng(Files::read(screenShotPath()).bytes);
    EXPECT_EQ(picture.rect(), QRect(0, 0, 480, 800));
    // Red covers this place on the stage, but only what lies in `main` gets into the picture.
    EXPECT_EQ(picture.pixel(5, 5), 0xFF00FF00);
}

TEST_F(StartUp, ThePictureHoldsTheMonthPageWithItsLogoBand) {
    start();
    ASSERT_NE(App::mainPage, nullptr);
    ASSERT_TRUE(App::mainPage->isVisible());
    const QRectF band = App::mainPage->Logo().boundsInParent();
    // The band hangs on the stage and not in `main`, so the picture has to take it in separately.
    ASSERT_EQ(App::mainPage->Logo().parent(), &stage());
    device.toBackground();

    const auto picture = BitmapData::decodePng(Files::read(screenShotPath()).bytes);
    EXPECT_EQ(picture.pixel(2, int(band.bottom()) - 2), 0xFFFF80C0);
    // Today's frame has gone from the window as well.
    EXPECT_EQ(picture.image(), device.picture().convertToFormat(picture.image().format()));
}

TEST_F(StartUp, EveryTripToTheBackgroundSavesEvenWhenThePictureFails) {
    start();
    CountingModel model;
    App::AddModel(model);
    // Only the picture fails to be written; the models must be saved all the same.
    device.failWrite = [](const QString& what) { return what.endsWith(".png"); };
    for (int trip = 1; trip <= 2; ++trip) {
        device.toBackground();
        EXPECT_EQ(model.saves, trip);
        // One frame in 100 seconds, which all but stops the drawing until the return sets 60
        // again.
        EXPECT_EQ(stage().frameRate(), 0.01);
        device.toForeground();
        EXPECT_EQ(stage().frameRate(), 60);
    }
}

TEST_F(StartUp, TheBannerHidesInTheBackgroundAndItsFailureStopsNothing) {
    start();
    ASSERT_TRUE(ads->calls.first().startsWith("ads setup"));
    EXPECT_EQ(ads->calls.last(), "ads showBanner");

    ads->calls.clear();
    // Without an answer the ad calls fail, yet the picture is written and the banner is asked for
    // again on the return.
    ads->answer.reset();
    device.toBackground();
    EXPECT_TRUE(Files::exists(screenShotPath()));
    device.toForeground();
    EXPECT_EQ(ads->calls, (QStringList{"ads hideBanner", "ads showBanner"}));
}

TEST(LoadingBar, FillsUpToItsValueUntilItIsResized) {
    Testing::TestDevice device;
    C_LoadingBar bar;
    stage().addChild(bar);
    const auto isFilledAt = [&device](int x) {
        const QColor color = device.picture().pixelColor(x, 640);
        return color.blue() > 2 * color.red();
    };
    bar.SetValue(7);
    EXPECT_TRUE(isFilledAt(450));
    EXPECT_FALSE(isFilledAt(500));

    App::Scale = "096";
    bar.Resize();
    EXPECT_EQ(bar.position(), QPointF(216, 616));
    // The resize has emptied the bar: even 144 to the right of its new position nothing is filled,
    // so the value has to be set again.
    EXPECT_FALSE(isFilledAt(360));
}
