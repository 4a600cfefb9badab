#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Bench {

/// A real executable on the X display of this process, watched from outside: through the server's reports of
/// changed pixels, and through /proc. Times are in milliseconds since the start, or since the last thing done
/// to it. This header keeps clear of Qt, whose names clash with Xlib's.
class Program {
public:
    explicit Program(const std::string& path);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void key(char letter, bool ctrl = false);
    void backButton();
    void terminate();

    /// Until pixels next change; negative when none do within `patience`.
    double awaitPaint(int patience = 5000);
    /// Until the last change before the screen stays still for `stillness`.
    double awaitLastPaint(int stillness);
    double awaitExit();

    double residentMiB() const;
    /// Both are totals of all its threads.
    double wakeUps() const;
    double cpuMilliseconds() const;

private:
    struct Screen;

    void beginAction();
    double elapsed() const;

    std::unique_ptr<Screen> screen_;
    int process_ = 0;
    std::chrono::steady_clock::time_point since_;
};

} // namespace Bench
