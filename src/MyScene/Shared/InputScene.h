#pragma once

#include "MyScene/Menu/W_Menu.h"
#include "Platform/Core/Timer.h"
#include "Platform/Display/ResizeWatcher.h"

/// What the memo, ink, emoji and text scenes have in common.
namespace MyScene::Shared {

/// Ties a page that borrows the calendar to the stage's keys and size. A resize is laid out at once; then the
/// page hears neither keys nor resizes for a moment, and afterwards catches up with the stage's last size.
class ResizePause : public Platform::Object {
public:
    static constexpr int Milliseconds = 250;

    struct Steps {
        std::function<void(Platform::KeyEvent&)> key;
        /// The stage has been measured, and the calendar has the new cell size.
        std::function<void()> layOut;
        /// Before the measuring, while `App::Scale` is still the old one. May be empty, as may `ended`.
        std::function<void()> begun = {};
        std::function<void()> ended = {};
    };

    explicit ResizePause(Steps steps);

    /// Also makes up for a resize that the page before this one had not laid out yet.
    void Listen();
    /// Drops a running pause too.
    void Stop();

private:
    void begin();
    void end();

    Steps steps_;
    bool stopped_ = true;
    Platform::ResizeWatcher watcher_;
    Platform::Timer timer_;
};

/// The footer that switches between the input scenes, with the cell of its own scene marked. It sends
/// "FooterClick".
class InputFooter : public Menu::W_Menu {
public:
    InputFooter(Platform::Sprite& page, MyInterface::IHub& hub, const QString& ownScene);
};

/// Leaves `ownScene` for the scene of a footer cell, which a tap on a day opens from then on. The scene's own
/// cell, and any index that is no cell, do nothing.
void switchInputScene(int footerCell, const QString& ownScene);

/// Puts the main page's logo band on top of the page. In landscape the band only closes the page's bottom
/// edge: it has no banner and takes no taps.
void showLogoBand(Platform::Sprite& page);

} // namespace MyScene::Shared
