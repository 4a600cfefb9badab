#pragma once

#include "Platform/Core/Events.h"

#include <QStringList>
#include <QVariant>

#include <optional>

namespace Platform {

/// Language tags such as "ja-JP", best first; empty when the system names none.
QStringList preferredLanguages();

/// Opens a web address in the browser without waiting.
void openLink(const QString& address);

/// Ends the app with status 0 once the answer queue is dry. No further input is delivered.
void exitApplication();

struct StatusEvent : Event {
    QString code;
    QString level;
};

namespace Events {
inline constexpr EventType<StatusEvent> Status{"status"};
}

/// A piece of the device's own software. It reports through `Events::Status`.
class NativeExtension : public EventDispatcher {
public:
    /// None when the call failed; an empty variant when it has no result.
    virtual std::optional<QVariant> call(const QString& function, const QVariantList& arguments) = 0;
};

/// Null when the device has no such extension, as on the desktop.
std::shared_ptr<NativeExtension> openExtension(const QString& id, const QString& contextType = {});

} // namespace Platform
