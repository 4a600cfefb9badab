/*
 * Forwards ad operations by name to the native extension and dispatches its status reports as
 * AdEvents. Operations go through call, which keeps the latest failure in lastError_; reports
 * arrive only after setup has subscribed onStatus.
 */
#include "Ads/AdBridge.h"

namespace Ads {

AdBridge::AdBridge() : extension_(Platform::openExtension("AdBridge")) {}

void AdBridge::setup(const QString& bannerUnitId, bool demo) {
    call({"setup", bannerUnitId, demo});
    if (extension_)
        extension_->on(Platform::Events::Status, this, &AdBridge::onStatus);
}

bool AdBridge::showBanner() {
    return call({"showBanner"}).has_value();
}

bool AdBridge::hideBanner() {
    return call({"hideBanner"}).has_value();
}

bool AdBridge::isPrivacyOptionsRequired() {
    const QVariant answer = call({"isPrivacyOptionsRequired"}).value_or(QVariant());
    // A failed call, or an answer that is not a bool, counts as not required.
    return answer.typeId() == QMetaType::Bool && answer.toBool();
}

void AdBridge::showPrivacyOptionsForm() {
    call({"showPrivacyOptionsForm"});
}

void AdBridge::openAdInspector() {
    call({"openAdInspector"});
}

void AdBridge::dispose() {
    call({"dispose"});
}

std::optional<QVariant> AdBridge::call(const QVariantList& arguments) {
    std::optional<QVariant> answer = extension_ ? extension_->call("ads", arguments) : std::nullopt;
    if (!answer) {
        // A later success does not clear this. Without an extension, showBanner leaves
        // "UnsupportedError" and "showBanner has no extension".
        lastError_ = {extension_ ? u"ExtensionError"_qs : u"UnsupportedError"_qs,
                      arguments.value(0).toString() + (extension_ ? " failed" : " has no extension")};
    }
    return answer;
}

void AdBridge::onStatus(const Platform::StatusEvent& status) {
    using namespace AdEvents;
    if (status.level != u"AdStatus")
        return;
    for (const auto type : {Loaded, FailedToLoad, AdOpened, AdClosed, InitializationComplete}) {
        // A code that equals none of the five names is dropped.
        if (status.code.toStdString() == type.name)
            dispatch(type);
    }
}

} // namespace Ads
