#pragma once

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>

namespace Platform {

class NativeExtension;

/// What a device supplies to the platform layer. The desktop fills in one, the tests another.
struct Host {
    QString storageFolder;
    QString applicationFolder;
    QString desktopFolder;
    QStringList languages;

    /// Steady, in milliseconds.
    std::function<double()> clock = [] { return 0.0; };
    std::function<QDateTime()> wallClock = [] { return QDateTime::currentDateTime(); };
    /// Asks for `Runtime::wake` after so many milliseconds, in place of any earlier request; never, if
    /// negative.
    std::function<void(double)> wakeAfter;
    /// How long answers may run before the screen gets a turn.
    double answerSlice = std::numeric_limits<double>::infinity();

    std::function<void(const QString&)> openLink;
    std::function<std::shared_ptr<NativeExtension>(const QString&)> openExtension;
    /// Takes the place of standard error.
    std::function<void(const QString&)> report;
    /// Whether the storage turns down a write, named by its path or statement: the system's error number
    /// for it, such as ENOSPC, or 0 to let it through.
    std::function<int(const QString&)> refusesWrite;
    std::function<void()> exit;
};

/// The host of this run; a blank one outside any.
Host& host();

} // namespace Platform
