#pragma once

#include "Platform/Core/Host.h"
#include "Platform/Core/Timer.h"
#include "Platform/Device/InputRouter.h"
#include "Platform/Device/Keys.h"

#include <optional>

class QWidget;

namespace Platform {

class Window;

/// One run of the app: the stage in its window, and the order in which things reach it.
/// Whatever comes from outside goes through `route`, and the answer queue is dry before each event.
class Runtime {
public:
    explicit Runtime(Host device);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    Stage& stage() { return stage_; }
    InputRouter& input() { return input_; }
    KeyRepeats& keyRepeats() { return keyRepeats_; }
    Window& window() { return *window_; }

    /// Takes in one happening from outside, which may deliver several events; then lets the answers run and
    /// brings the window, the edit fields and the next wake-up into line.
    void route(const std::function<void()>& happening);
    /// Within `route`: one event, behind all waiting answers.
    void deliver(const std::function<void()>& event);
    void runAnswers();
    /// A happening that is a single event.
    void handle(const std::function<void()>& event);

    void key(EventType<KeyEvent> type, KeyEvent event);
    void resize(QSize size);
    void setInBackground(bool inBackground);
    /// Goes to the background, then exits.
    void close();
    /// The time asked for through `Host::wakeAfter` has come.
    void wake();

    /// The app ends once the answers have run dry, but no later than three seconds after quitting began.
    /// When something the user made could not be stored, the window first says for a moment that quitting
    /// loses it, taking no input meanwhile.
    void requestExit();
    bool hasExited() const { return exited_; }
    /// Quitting has begun and not yet ended, as while the window says what quitting loses.
    bool isExiting() const { return exitRequested_ && !exited_; }

private:
    void settle();
    void updateFrameTimer();
    /// Starts the time that the answers get to finish what quitting starts.
    void beginQuitting();
    bool hasTimeToQuit() const;
    /// Whether the exit waits while the window says what it loses.
    bool showsLossBeforeExit();

    Stage stage_;
    InputRouter input_{*this, stage_};
    KeyRepeats keyRepeats_;
    std::unique_ptr<Window> window_;
    Timer frameTimer_;
    double frameRate_ = 0;
    bool routing_ = false;
    bool inBackground_ = false;
    bool exitRequested_ = false;
    bool exited_ = false;
    std::optional<double> quitDeadline_;
    std::optional<double> lossShownUntil_;
};

} // namespace Platform
