#pragma once

#include "MyInterface/IHub.h"
#include "MyInterface/IPage.h"
#include "MyScene/Credit/Buttons.h"
#include "MyScene/Header/W_Header.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/ResizeWatcher.h"

namespace MyScene::Credit {

/// The information page: logo, version, links and "QUIT". It is no scene, but covers the main page, whose
/// key handler and swipes go on serving every key and the month under it.
class P_CreditURL : public Platform::Sprite, public MyInterface::IPage, private MyInterface::IHub {
public:
    /// Hidden at first.
    static P_CreditURL& getInstance() { return Platform::perRun<P_CreditURL>(); }
    /// Whether it has been made and is shown; making it only to ask would take a while.
    static bool IsShown() {
        const P_CreditURL* page = Platform::PerRun::find<P_CreditURL>();
        return page && page->isVisible();
    }

    void Show();
    /// It stays a child of its parent.
    void Hide();
    void Resume() override { Show(); }
    void Dispose() override;

    /// The word QUIT as plain strokes, `size` high, from that top-left corner.
    static void DrawOn(Platform::Graphics& graphics, QPointF point, double size);

private:
    friend Platform::PerRun;
    P_CreditURL();

    void Send(const QString& type, const MyInterface::Message& data) override;
    void onKeyDown(const Platform::KeyEvent& key);
    void openLink(const QString& address);
    void layOut();
    void placePortrait();
    void placeLandscape();

    Header::W_Header header_;
    QuitButton quitBtn_;
    StoreButton reviewBtn_;
    SiteButton linkBtn_;
    Platform::Bitmap logo_;
    Platform::TextField copyright_;
    Platform::TextField version_;
    /// Only where the advertising extension asks for it.
    std::optional<PrivacyButton> privacyBtn_;
    Platform::ResizeWatcher watcher_;
};

} // namespace MyScene::Credit
