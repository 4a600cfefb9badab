/*
 * Holds the choices behind the statistics and keeps them in step with the stored settings. The
 * constructor loads them without notifying; later each setter changes the field, stores it and
 * then notifies, so a listener that asks the model back gets the new value. The flag for the
 * chart's animation isn't stored and has an event of its own.
 */
#include "MyScene/StatPanel/Model.h"

#include "CONST/Const.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/SettingsDictionary.h"
#include "MyScene/StatPanel/Counting.h"

#include <cstdlib>

using namespace MyClass;
using CONST::_const::NumOfLabels;

namespace MyScene::StatPanel {

namespace {

// An index into Periods: 12 months.
constexpr int DefaultPeriod = 2;

// Takes a long so that a stored number is checked before it is narrowed to int.
bool isPeriod(long index) {
    return index >= 0 && index < std::ssize(Periods);
}

/// Only the leading digits count, and a text without any is the first period.
int storedPeriod() {
    const long index = std::strtol(App::Db->get(Setting::PeriodIdx).toUtf8().constData(), nullptr, 10);
    // A stored "12" is past the last index, 8, and so becomes the default.
    return isPeriod(index) ? static_cast<int>(index) : DefaultPeriod;
}

} // namespace

Model::Model() : periodIdx_(storedPeriod()), isAccumulate_(App::Db->getFlag(Setting::IsAccumulate)) {
    for (int label = 0; label < NumOfLabels; ++label) {
        labelNames_.append(App::Db->get(Setting::labelName(label)));
        labelsOn_.push_back(App::Db->getFlag(Setting::labelShown(label)));
    }
}

bool Model::IsSingleLabelSelected() const {
    return std::count(labelsOn_.begin(), labelsOn_.end(), true) == 1;
}

void Model::SetSelectedLabel(int label) {
    if (label < 0 || label >= NumOfLabels)
        return;
    const bool on = !labelsOn_[label];
    labelsOn_[label] = on;
    App::Db->setFlag(Setting::labelShown(label), on);
    Notify(Change::LabelSelected, {.index = label, .value = on});
}

// Keeps the order of Periods, so a text's place is the index that SetPeriodAt takes.
QStringList Model::GetPeriodList() {
    QStringList texts;
    for (const PeriodChoice& period : Periods)
        texts.append(period.text);
    return texts;
}

void Model::SetPeriodAt(int index) {
    if (!isPeriod(index))
        return;
    periodIdx_ = index;
    App::Db->setInt(Setting::PeriodIdx, index);
    Notify(Change::Period, {.index = index});
}

void Model::SetIsAccumulate(bool accumulate) {
    isAccumulate_ = accumulate;
    App::Db->setFlag(Setting::IsAccumulate, accumulate);
    Notify(Change::IsAccumulate);
}

void Model::SetShouldUpdate(bool update) {
    // Only a real change is sent, so setting the same value twice doesn't make a listener start
    // its work twice.
    if (std::exchange(shouldUpdate_, update) != update)
        dispatch(ShouldUpdateChanged);
}

void Model::Dispose() {
    // With the references emptied, the logic finds no chart or header and leaves them alone.
    Ctx = {};
    ModelBase::Dispose();
}

} // namespace MyScene::StatPanel
