#pragma once

#include "Platform/Device/Device.h"

namespace Ads {

/// The extension's status reports, passed on by the bridge once it is set up.
namespace AdEvents {
inline constexpr Platform::EventType<> Loaded{"onLoaded"};
inline constexpr Platform::EventType<> FailedToLoad{"onFailedToLoad"};
inline constexpr Platform::EventType<> AdOpened{"onAdOpened"};
inline constexpr Platform::EventType<> AdClosed{"onAdClosed"};
inline constexpr Platform::EventType<> InitializationComplete{"onInitializationComplete"};
} // namespace AdEvents

/// The only way to the device's advertising extension. Where there is none, every operation does nothing.
class AdBridge : public Platform::EventDispatcher {
public:
    /// What the last failed call was, as the log names it.
    struct Error {
        QString name;
        QString message;
    };

    AdBridge();

    bool isSupported() const { return extension_ != nullptr; }

    void setup(const QString& bannerUnitId, bool demo = false);
    /// False when the call failed.
    bool showBanner();
    bool hideBanner();
    bool isPrivacyOptionsRequired();
    void showPrivacyOptionsForm();
    void openAdInspector();
    void dispose();
    const Error& lastError() const { return lastError_; }

private:
    std::optional<QVariant> call(const QVariantList& arguments);
    void onStatus(const Platform::StatusEvent& status);

    std::shared_ptr<Platform::NativeExtension> extension_;
    Error lastError_;
};

} // namespace Ads
