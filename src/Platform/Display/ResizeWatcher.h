#pragma once

#include "Platform/Core/Object.h"

#include <QSize>

namespace Platform {

/// The way to follow the stage's size. It remembers the size last laid out, so a resize that came while
/// it was stopped is made up for when it listens again.
class ResizeWatcher : public Object {
public:
    /// Starts stopped, with the present size counting as laid out.
    explicit ResizeWatcher(std::function<void()> layOut);

    /// A missed resize is handled from the answer queue, before any further input.
    void listen();
    void stop();
    /// For an owner that laid itself out without being told to.
    void markLaidOut();
    bool isOutOfDate() const;

private:
    void check();

    std::function<void()> layOut_;
    QSize laidOut_;
    bool listening_ = false;
};

} // namespace Platform
