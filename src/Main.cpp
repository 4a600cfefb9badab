/*
 * Runs the app's start and its moves to and from the background. `start` sets the shared `App`
 * pointers, shows the splash and, if a picture of the screen was stored on leaving, shows that
 * before the main page is created. Leaving saves the scene, hides the banner, writes a new picture
 * and slows the frame rate; returning restores the rate and, once there is a main page, the
 * banner.
 */
#include "Main.h"

#include "CONST/Const.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/MainPage/VM_MainPage.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Pictures.h"
#include "Scenes.h"

using namespace MyClass;
using namespace Platform;

namespace {

constexpr double ActiveFrameRate = 60;
// One frame in 100 seconds.
constexpr double BackgroundFrameRate = 0.01;

QString screenShotPath() {
    return Files::storagePath(Main::ScreenShotFile);
}

bool isLandscape(QSize size) {
    return size.width() > size.height();
}

} // namespace

QStringList Main::FirstPictures() {
    namespace Pictures = MyRes::Pictures;
    return {Pictures::Splash, Pictures::Logo, Pictures::PrevArrow, Pictures::NextArrow};
}

QStringList Main::FirstStores() {
    return {"db/MyDatabase.db", "db/calendar_settings.db"};
}

Main::Main() {
    // `start` needs the stage, which is not there during construction.
    once(Events::AddedToStage, this, &Main::start);
}

void Main::start() {
    MySettings::Init();
    // `App` holds plain addresses of this object and its members, so they are valid only while it
    // lives.
    App::main = this;
    App::adBridge = &adBridge_;
    adBridge_.setup(CONST::_text::AD_UNIT_PHONE);
    MySettings::IsAdEnabled = true;
    registerScenes();

    stage().on(Events::Deactivate, this, &Main::onDeactivate);
    stage().setTouchMode(TouchMode::Gestures);
    addChild(splash_);
    App::CreditPanel = &splash_;

    if (!Files::exists(screenShotPath())) {
        createMainPage();
        return;
    }
    Pictures::load(screenShotPath(), this, [this](const BitmapData& picture) {
        if (picture)
            showScreenShot(picture);
        // Runs whether or not the picture could be read, so an unreadable file does not stop the
        // start.
        createMainPage();
    });
}

void Main::showScreenShot(const BitmapData& picture) {
    screenShot_.setBitmapData(picture);
    if (isLandscape(picture.rect().size()) != isLandscape(stage().size())) {
        // The turn about the top left corner leaves the picture to the left of x = 0. A picture of
        // 800 × 600 then spans -600 to 0, and the shift by its height brings it to 0 to 600.
        screenShot_.setRotation(90);
        screenShot_.setX(picture.height());
    }
    // It is shown once, and is too large to keep.
    screenShot_.once(Events::RemovedFromStage, this, [this] { screenShot_.setBitmapData({}); });
    App::ScreenShot = &screenShot_;
    stage().addChild(screenShot_);
}

void Main::createMainPage() {
    App::LoadingBar = &loadingBar_;
    addChild(loadingBar_);
    mainPage_ = std::make_unique<VM_MainPage>();
    mainPage_->setVisible(false);
    addChild(*mainPage_);
}

void Main::onDeactivate() {
    // Registered anew at each deactivation, since `once` serves a single event.
    stage().once(Events::Activate, this, &Main::onActivate);
    A_Scene::SaveOnLeaving();
    if (App::mainPage && adBridge_.isSupported()) {
        App::mainPage->Log("Destroy Ad ...");
        if (!adBridge_.hideBanner()) {
            App::mainPage->Log("ERROR: " + adBridge_.lastError().name);
            App::mainPage->Log("ERROR: " + adBridge_.lastError().message);
        }
    }
    writeScreenShot();
    stage().setFrameRate(BackgroundFrameRate);
}

void Main::onActivate() {
    stage().setFrameRate(ActiveFrameRate);
    if (App::mainPage) {
        App::mainPage->Log("onActivate...");
        // Brings back what `writeScreenShot` hid for the picture.
        App::mainPage->ShowToday();
        adBridge_.showBanner();
    }
    App::HasSaved1 = false;
    App::HasSaved2 = false;
}

// The band stands on the stage, above every page, but belongs to the month page: the next start would
// otherwise show a white strip where it was.
void Main::drawLogoBand(BitmapData& picture) const {
    if (!App::mainPage || !App::mainPage->isVisible() || A_Scene::Cur != CONST::SCENE::MAIN)
        return;
    const C_Logo& band = App::mainPage->Logo();
    if (band.parent() == &stage() && band.isVisible())
        picture.draw(band, band.stageTransform());
}

void Main::writeScreenShot() {
    // The next start may be on another day.
    if (App::mainPage)
        App::mainPage->HideToday();
    // Opaque white shows wherever the pages paint nothing.
    BitmapData picture(stage().stageWidth(), stage().stageHeight(), 0xFFFFFFFF);
    picture.draw(*this);
    drawLogoBand(picture);
    // The platform reports a failure, and the app starts as well without the picture.
    static_cast<void>(Files::write(screenShotPath(), picture.encodePng(), Files::Holds::Cache));
}
