/*
 * Takes the settings store from opening to Ready through a chain of callbacks: connect, load,
 * check the version, run one upgrade step, save, and check again. When no step is left, the
 * defaults are filled in once more and Ready is dispatched. A failure does not break the chain; it
 * is remembered in healthy_ and told with Ready.
 */
#include "MyClass/Storage/A_DataManager.h"

#include "Platform/Core/Run.h"

using namespace Platform;

namespace MyClass {

namespace {

void addFirstDefaults(SettingsDictionary& settings) {
    if (!settings.contains(Setting::LastDay))
        settings.setDate(Setting::LastDay, now());
    settings.setDefault(Setting::Counter, "0");
    const QStringList names{"Jog", "Walk", " ", " ", " ", "💛"};
    for (int label = 0; label < names.size(); ++label)
        settings.setDefault(Setting::labelName(label), names[label]);
}

void addRatingDefaults(SettingsDictionary& settings) {
    settings.setDefault(Setting::RateMe, "later");
}

void addStatisticsDefaults(SettingsDictionary& settings) {
    settings.setDefault(Setting::IsAccumulate, "T");
    settings.setDefault(Setting::PeriodIdx, "2");
    for (int label = 0; label < 6; ++label)
        settings.setDefault(Setting::labelShown(label), "T");
}

/// Step n leads from version n to the next.
constexpr std::array UpgradeSteps{addFirstDefaults, addRatingDefaults, addStatisticsDefaults};

} // namespace

void A_DataManager::Connect() {
    healthy_ = true;
    store_.Connect("calendar_settings.db", then(&A_DataManager::Load));
}

void A_DataManager::Load() {
    store_.Load(then(&A_DataManager::checkVersion));
}

// Does not go through then, so a failure here is told by Saved alone and leaves healthy_ as it
// was.
void A_DataManager::Save() {
    store_.Save([self = Weak<A_DataManager>(this)](bool ok) {
        if (self)
            self->dispatch(Saved, Outcome(ok));
    });
}

void A_DataManager::saveForPreparation() {
    store_.Save(then(&A_DataManager::checkVersion));
}

A_Sqlite::Done A_DataManager::then(void (A_DataManager::*next)()) {
    return [self = Weak<A_DataManager>(this), next](bool ok) {
        if (!self)
            return;
        // Joined in before the next step runs, because checkVersion decides by it whether to wait
        // for another save. One failure keeps it false until the next Connect.
        self->healthy_ = self->healthy_ && ok;
        (self.get()->*next)();
    };
}

void A_DataManager::checkVersion() {
    SettingsDictionary& settings = GetSettings();
    // While the store is healthy the body runs once per call, and the save's callback comes back
    // for the next step. From version 1 it adds the rating defaults and saves 2, comes back, adds
    // the statistics defaults and saves 3, then comes back and skips the loop. A negative version
    // counts as 0, since it serves as an index.
    for (int version = std::max(0, settings.getInt(Setting::Version)); version < std::ssize(UpgradeSteps);) {
        UpgradeSteps[version](settings);
        // The number is raised before the save, so that it reaches the store in the same
        // transaction as the step's defaults.
        settings.setInt(Setting::Version, ++version);
        // A store that has failed is not waited for again: the next save catches up.
        if (healthy_) {
            saveForPreparation();
            return;
        }
    }
    // Also fills in defaults that are absent although the version says their step was done. This
    // changes the dictionary only; the rows are written by a later save.
    for (const auto addDefaults : UpgradeSteps)
        addDefaults(settings);
    dispatch(Ready, Outcome(healthy_));
}

} // namespace MyClass
