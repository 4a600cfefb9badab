/*
 * Starts an executable on the X display and times it from outside. An action first discards old
 * events and restarts the clock, then sends input or a signal; the await functions measure from
 * that moment to a damage event or to the exit. Memory, wake-ups and CPU time must be read before
 * awaitExit, which reaps the process and clears process_.
 */
#include "support/Program.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {
namespace {

namespace fs = std::filesystem;

fs::path folderOf(int process) {
    return "/proc/" + std::to_string(process);
}

double statusField(const fs::path& folder, const std::string& name) {
    std::ifstream status(folder / "status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a longer field name from matching. stod skips blanks and stops at the
        // unit: "VmRSS:  2048 kB" gives 2048.
        if (line.starts_with(name + ':'))
            return std::stod(line.substr(name.size() + 1));
    }
    throw std::runtime_error("No " + name + " in " + folder.string());
}

} // namespace

struct Program::Screen {
    Screen() {
        int errorBase = 0;
        if (!display || !XDamageQueryExtension(display.get(), &damageEvents, &errorBase))
            throw std::runtime_error("No X display to watch; scripts/bench starts one");
        // Raw rectangles are reported as they happen, without the damage having to be subtracted
        // in between.
        XDamageCreate(display.get(), DefaultRootWindow(display.get()), XDamageReportRawRectangles);
        // Without a window manager the keyboard follows the pointer.
        XTestFakeMotionEvent(display.get(), -1, 360, 1275, 0);
    }

    void setKey(KeySym key, bool down) const {
        XTestFakeKeyEvent(display.get(), XKeysymToKeycode(display.get(), key), down, 0);
    }

    /// Since the last call.
    bool hasChanged() const {
        bool changed = false;
        // Empties the whole queue instead of stopping at the first damage, so one burst of
        // painting is not counted again by the next call.
        while (XPending(display.get()) > 0) {
            XEvent event;
            XNextEvent(display.get(), &event);
            changed = changed || event.type == damageEvents + XDamageNotify;
        }
        return changed;
    }

    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
    int damageEvents = 0;
};

Program::Program(const std::string& path) : screen_(std::make_unique<Screen>()) {
    const char* arguments[] = {path.c_str(), "-geometry", "720x1280+0+0", nullptr};

    // The clock starts before the spawn, so that launching is part of the time.
    beginAction();
    if (posix_spawn(&process_, path.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("Cannot start " + path);
}

Program::~Program() {
    // After awaitExit this is 0, and kill with 0 would signal our own process group.
    if (process_ != 0) {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
}

void Program::beginAction() {
    // True throws away the events queued so far, so paints from before the action cannot end its
    // wait.
    XSync(screen_->display.get(), True);
    since_ = std::chrono::steady_clock::now();
}

double Program::elapsed() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since_).count();
}

void Program::key(char letter, bool ctrl) {
    beginAction();
    if (ctrl)
        screen_->setKey(XK_Control_L, true);
    // For Latin-1 letters the keysym equals the character code.
    screen_->setKey(static_cast<KeySym>(letter), true);
    screen_->setKey(static_cast<KeySym>(letter), false);
    if (ctrl)
        screen_->setKey(XK_Control_L, false);
    XFlush(screen_->display.get());
}

void Program::backButton() {
    constexpr int Back = 8;
    beginAction();
    XTestFakeButtonEvent(screen_->display.get(), Back, True, 0);
    XTestFakeButtonEvent(screen_->display.get(), Back, False, 0);
    XFlush(screen_->display.get());
}

void Program::terminate() {
    beginAction();
    kill(process_, SIGTERM);
}

double Program::awaitPaint(int patience) {
    pollfd connection{ConnectionNumber(screen_->display.get()), POLLIN, 0};
    // The queue is checked before polling, because Xlib may already have read events that the
    // socket no longer shows.
    while (!screen_->hasChanged()) {
        if (poll(&connection, 1, patience) == 0)
            return -1;
    }
    return elapsed();
}

double Program::awaitLastPaint(int stillness) {
    double last = -1;
    // The first wait has the default patience, later ones the stillness. Paints at 40 and 90 ms,
    // then none, give 90; the stillness is not included.
    for (double time = awaitPaint(); time >= 0; time = awaitPaint(stillness))
        last = time;
    if (last < 0)
        throw std::runtime_error("The program painted nothing");
    return last;
}

double Program::awaitExit() {
    constexpr int Patience = 10000;
    int status = 0;
    while (waitpid(process_, &status, WNOHANG) == 0) {
        if (elapsed() > Patience)
            throw std::runtime_error("The program did not exit");
        usleep(250);
    }
    // Cleared before the status is checked, so that the destructor leaves the reaped process alone
    // even after a throw.
    process_ = 0;
    // Death by a signal also gives a nonzero status, so after terminate the program has to handle
    // SIGTERM and return 0.
    if (status != 0)
        throw std::runtime_error("The program did not exit cleanly");
    return elapsed();
}

double Program::residentMiB() const {
    return statusField(folderOf(process_), "VmRSS") / 1024;
}

double Program::wakeUps() const {
    double total = 0;
    // A status file counts the switches of one thread, hence the sum over the task folder.
    for (const auto& thread : fs::directory_iterator(folderOf(process_) / "task"))
        total += statusField(thread, "voluntary_ctxt_switches");
    return total;
}

double Program::cpuMilliseconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("Cannot read the program's CPU time");
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace Bench
