#pragma once

#include "Ads/AdBridge.h"
#include "C_LoadingBar.h"
#include "Credit.h"
#include "MyInterface/IMainPage.h"
#include "MyWidget/StoreNotice/W_StoreNotice.h"

/// The document object: starts the app once it is on the stage, and follows it into the background and back.
class Main : public Platform::Sprite {
public:
    /// Within the storage folder.
    static inline const QString ScreenShotFile = "Cache/startup.png";
    /// What the start shows first, from the application folder.
    static QStringList FirstPictures();
    /// The databases that the main page opens first, within the storage folder.
    static QStringList FirstStores();

    Main();

private:
    void start();
    void showScreenShot(const Platform::BitmapData& picture);
    void createMainPage();

    void onDeactivate();
    void onActivate();
    void writeScreenShot();
    void drawLogoBand(Platform::BitmapData& picture) const;

    Ads::AdBridge adBridge_;
    Credit splash_;
    Platform::Bitmap screenShot_;
    C_LoadingBar loadingBar_;
    std::unique_ptr<MyInterface::IMainPage> mainPage_;
    /// Tells of the storage from the first moment on.
    MyWidget::StoreNotice::W_StoreNotice storeNotice_;
};
