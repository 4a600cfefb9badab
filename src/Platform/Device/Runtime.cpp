/*
 * Brings happenings from outside to the stage one at a time and keeps the window in step with it.
 * `route` is the outer frame, `deliver` runs the waiting answers before its event, and `settle`
 * runs those that the event left, renders, and then either ends the run or sets the frame timer,
 * the cursor and the next wake-up. Quitting is a deadline and a flag that `settle` acts on, so
 * whoever asks for the exit still returns normally first.
 */
#include "Platform/Device/Runtime.h"

#include "Platform/Core/Run.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Window.h"
#include "Platform/Storage/StoreNews.h"
#include "Platform/Text/EditWidget.h"

#include <QGuiApplication>

namespace Platform {

namespace {

Runtime* running = nullptr;

/// How long quitting waits for the stores. Each statement gives up on a locked file long before.
constexpr double QuitWait = 3000;
/// How long the window stays to say that quitting loses what could not be stored.
constexpr double LossShownFor = 2500;

} // namespace

Runtime::Runtime(Host device) {
    // Set before the window is built, so that whatever its constructor sets off can already call
    // `current`.
    running = this;
    host() = std::move(device);
    window_ = std::make_unique<Window>(*this);
}

Runtime::~Runtime() {
    // Marked as exited first, so that `route` ignores whatever the window still reports while it
    // is taken down.
    exitRequested_ = exited_ = true;
    Scheduler::get().endRun();
    window_.reset();
    host() = {};
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running)
        qFatal("The platform layer is used outside a run");
    return *running;
}

void Runtime::route(const std::function<void()>& happening) {
    if (exited_)
        return;
    // Qt reports some things, such as a change of focus, from inside the call that causes them.
    if (routing_ || Dispatching::isActive()) {
        // A nested happening runs in place and leaves the settling to the outer call, which does
        // it once for all of them.
        happening();
        return;
    }
    routing_ = true;
    happening();
    settle();
    routing_ = false;
}

void Runtime::runAnswers() {
    Scheduler& scheduler = Scheduler::get();
    while (scheduler.hasAnswers() && !Dispatching::isActive() && hasTimeToQuit())
        scheduler.runOneAnswer();
}

void Runtime::deliver(const std::function<void()>& event) {
    runAnswers();
    // Tested after the answers, since one of them may have asked to exit.
    if (exitRequested_)
        return;
    const Dispatching dispatching;
    event();
}

void Runtime::handle(const std::function<void()>& event) {
    route([&] { deliver(event); });
}

void Runtime::settle() {
    Scheduler& scheduler = Scheduler::get();
    // A long queue of answers is cut off at the slice's end so that painting and input get their
    // turn. Once the exit is requested, only the quit deadline counts.
    const double sliceEnd = host().clock() + host().answerSlice;
    const auto hasTime = [&] { return hasTimeToQuit() && (exitRequested_ || host().clock() < sliceEnd); };
    do {
        while (scheduler.hasAnswers() && hasTime())
            scheduler.runOneAnswer();
        // The flag is cleared before the dispatch, so that a request made by a Render listener is
        // not wiped out.
        if (std::exchange(stage_.renderRequested_, false))
            stage_.dispatch(Events::Render);
        for (EditWidget* widget : window_->editWidgets())
            widget->follow();
    } while (scheduler.hasAnswers() && hasTime());

    if (exitRequested_) {
        if (showsLossBeforeExit())
            return;
        if (scheduler.hasAnswers())
            reportFailure("quitting before the stores have answered");
        exited_ = true;
        if (host().exit)
            host().exit();
        return;
    }
    updateFrameTimer();
    window_->refresh();
    const Qt::CursorShape cursor = input_.showsHand() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (window_->cursor().shape() != cursor)
        window_->setCursor(cursor);
    if (host().wakeAfter) {
        const auto due = scheduler.nextDue();
        // 0 asks to be woken at once for answers that the slice left over, and -1 says that
        // nothing is due. A timer due at 5000 gives 0 when the clock already shows 5200.
        host().wakeAfter(scheduler.hasAnswers() ? 0 : due ? std::max(0.0, *due - host().clock()) : -1);
    }
}

bool Runtime::showsLossBeforeExit() {
    // Only the first pass looks for unstored work and tells the user; later ones just check the
    // time left. Begun at 10000, the notice holds the exit until 12500.
    if (!lossShownUntil_) {
        const auto unstored = unstoredWork();
        if (!unstored)
            return false;
        lossShownUntil_ = host().clock() + LossShownFor;
        {
            const Dispatching dispatching;
            tellUser({StoreNews::Kind::LostOnQuit, unstored->problem, unstored->path});
        }
        if (std::exchange(stage_.renderRequested_, false))
            stage_.dispatch(Events::Render);
    }
    const double left = *lossShownUntil_ - host().clock();
    if (left <= 0)
        return false;
    // `settle` returns early while the notice shows, so the repaint and the wake-up that ends the
    // wait are asked for here.
    window_->refresh();
    if (host().wakeAfter)
        host().wakeAfter(left);
    return true;
}

void Runtime::updateFrameTimer() {
    const double rate = stage_.hasListener(Events::Frame) ? stage_.frameRate() : 0;
    // This runs after each settled happening, so an unchanged rate must leave the running timer
    // alone.
    if (std::exchange(frameRate_, rate) == rate)
        return;
    if (rate > 0)
        frameTimer_.startRepeating(1000 / rate, [this] { stage_.dispatch(Events::Frame); });
    else
        frameTimer_.stop();
}

void Runtime::wake() {
    route([&] {
        Scheduler& scheduler = Scheduler::get();
        // Read once, so that a timer falling due during the loop waits for the next wake-up
        // instead of prolonging this one. With no timer at all, `time + 1` ends the loop.
        const double time = host().clock();
        while (!exitRequested_ && scheduler.nextDue().value_or(time + 1) <= time) {
            runAnswers();
            scheduler.fireOneDue(time);
        }
    });
}

void Runtime::key(EventType<KeyEvent> type, KeyEvent event) {
    if (event.keyCode == KeyCode::Back || event.ctrl)
        QGuiApplication::inputMethod()->commit();
    if (event.keyCode != 0)
        handle([&] { stage_.dispatch(type, event); });
}

void Runtime::resize(QSize size) {
    if (size == stage_.size_)
        return;
    route([&] {
        // The press ends while the stage still has its old size.
        input_.cancel();
        deliver([&] {
            stage_.size_ = size;
            stage_.contentChanged();
            stage_.dispatch(Events::Resize);
        });
    });
}

void Runtime::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    // A word that the input method is still composing belongs to what gets saved.
    QGuiApplication::inputMethod()->commit();
    route([&] {
        input_.cancel();
        deliver([&] { stage_.dispatch(inBackground ? Events::Deactivate : Events::Activate); });
        // Run here without the time slice of `settle`, so that answers to the event are not put
        // off to a later wake-up.
        runAnswers();
    });
}

void Runtime::requestExit() {
    beginQuitting();
    exitRequested_ = true;
}

void Runtime::beginQuitting() {
    // Later calls do not extend the deadline: `close` at 1000 fixes it at 4000, whenever
    // `requestExit` follows.
    if (!quitDeadline_)
        quitDeadline_ = host().clock() + QuitWait;
}

bool Runtime::hasTimeToQuit() const {
    return !quitDeadline_ || host().clock() < *quitDeadline_;
}

void Runtime::close() {
    beginQuitting();
    // Also from the background: a save that failed then gets another try.
    inBackground_ = false;
    setInBackground(true);
    // Inside `route`, so that the `settle` after it sees the flag and can end the run before
    // `close` returns.
    route([&] { requestExit(); });
}

Stage& stage() {
    return Runtime::current().stage();
}

void Stage::clearFocus() {
    for (EditWidget* widget : Runtime::current().window().editWidgets())
        widget->dropFocus();
}

QStringList preferredLanguages() {
    return host().languages;
}

void openLink(const QString& address) {
    if (host().openLink)
        host().openLink(address);
}

void exitApplication() {
    Runtime::current().requestExit();
}

std::shared_ptr<NativeExtension> openExtension(const QString& id, const QString& /*contextType*/) {
    return host().openExtension ? host().openExtension(id) : nullptr;
}

} // namespace Platform
