/*
 * Stands in for an advertising extension: it records each call as text, gives back a preset answer
 * and can send status events.
 */
#pragma once

#include "Platform/Device/Device.h"

namespace Testing {

/// An advertising extension that notes its calls.
struct FakeAds : Platform::NativeExtension {
    std::optional<QVariant> call(const QString& function, const QVariantList& arguments) override {
        // Without arguments the note still ends in the space after the name.
        calls << function + u' ' + QVariant(arguments).toStringList().join(u' ');
        return answer;
    }

    void report(const QString& code, const QString& level) {
        Platform::StatusEvent status;
        status.code = code;
        status.level = level;
        dispatch(Platform::Events::Status, status);
    }

    QStringList calls;
    std::optional<QVariant> answer = QVariant();
};

} // namespace Testing
