/*
 * Carries out what the user asks for in the statistics scene. Keys, header, menu and controls send
 * messages to the Hub, which translates them into calls on Logic. Logic changes the model and,
 * where the figures depend on it, queries the database again; the answer arrives in a callback
 * that fills the chart and starts its rise through the model's ShouldUpdate flag. Logic reaches
 * the view only through the references in the model's Ctx and checks them before use.
 */
#include "MyScene/StatPanel/Logic.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyClass/Storage/aUtil.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/StatPanel/C_LineChart.h"
#include "MyScene/StatPanel/Controls.h"
#include "MyScene/StatPanel/Model.h"
#include "Platform/Core/Numbers.h"

#include <numeric>

using namespace EVENT;
using namespace MyClass;
using namespace MyInterface;
using namespace Platform;

namespace MyScene::StatPanel {

namespace {
// The Hub builds its changes with these two names and SetProp compares against them.
constexpr QLatin1String PeriodProp{"period"};
constexpr QLatin1String AccumProp{"Accum"};
constexpr int BackCell = 0;
} // namespace

void Logic::CalcStat() {
    const PeriodChoice& choice = Periods[model_.GetPeriodIdx()];
    // The time is read once, so the statement and the buckets agree even if midnight passes in
    // between.
    const D_Period period = calcPeriod(choice, now(), aUtil::IsMondayFirst());
    const SqlStatement statement = countStatement(period, model_.GetLabelBoolList());
    App::sqlite->execute(statement.text, statement.parameters, this,
                         [this, map = createTimeMap(period), tick = choice.tick](const SqlResult& result) {
                             if (result.ok)
                                 updateChart(countsOf(result.rows, map), map, tick);
                         });
}

// Whether to sum up is decided when the answer arrives, not when it was requested. The totals must
// come before the axis, since they can far exceed the largest single count.
void Logic::updateChart(Counts counts, const TimeMap& map, int tick) {
    C_LineChart* chart = model_.Ctx.lineChart.get();
    if (!chart)
        return;
    if (model_.GetIsAccumulate())
        counts = runningTotals(std::move(counts));
    const YAxis axis = calcYAxis(calcMaxY(counts));
    std::vector<double> xList(map.starts.size());
    std::iota(xList.begin(), xList.end(), 0.0);

    // This gives the counts away, so the axis has to be worked out beforehand.
    chart->SetDataLists(xList, std::move(counts));
    chart->SetYMaxNTick(axis.maximum, axis.tick);
    chart->SetLabels(axisLabels(map, tick));
    chart->SetXMaxNTick(static_cast<int>(xList.size()), tick);
    chart->Redraw();
    // Comes last, when the chart has its new data. If a rise is already under way, the flag
    // doesn't change and no event is sent.
    model_.SetShouldUpdate(true);
}

void Logic::UpdatePoints() {
    if (model_.ShouldUpdate() && model_.Ctx.lineChart)
        model_.Ctx.lineChart->UpdateLines();
}

void Logic::SetProp(const PropChange& change) {
    if (change.prop == Prop::Label) {
        toggleLabel(change.id);
    } else if (change.prop == PeriodProp) {
        // The model ignores an index outside the list; the count then simply runs again for the
        // old period.
        model_.SetPeriodAt(change.id);
        CalcStat();
    } else if (change.prop == AccumProp && change.value != model_.GetIsAccumulate()) {
        model_.SetIsAccumulate(change.value);
        CalcStat();
    }
}

void Logic::toggleLabel(int label) {
    const std::vector<bool>& on = model_.GetLabelBoolList();
    // The range is checked before the list is read, because the id comes from a message.
    const bool isOn = label >= 0 && label < std::ssize(on) && on[label];
    // The last label that is on can't be switched off, so a click on it does nothing.
    if (isOn && model_.IsSingleLabelSelected())
        return;
    model_.SetSelectedLabel(label);
    CalcStat();
}

void Logic::BackToMainPage() {
    X_ChangeScene({.sceneTo = CONST::SCENE::MAIN, .sceneFrom = CONST::SCENE::STAT}).Execute();
}

void Logic::Quit() {
    A_Scene::Quit(CONST::SCENE::STAT);
}

void Logic::CheckUndoRedo() {
    if (model_.Ctx.header)
        model_.Ctx.header->CheckUndoRedo();
}

void Hub::Send(const QString& type, const Message& data) {
    // The number may come as text or as an index. Only the header, menu and button branches use
    // it.
    const int index = std::holds_alternative<QString>(data) ? toInt(TextOf(data)) : IndexOf(data);
    if (type == CmdType::SetProp) {
        if (const auto* change = std::get_if<PropChange>(&data))
            logic_.SetProp(*change);
    } else if (type == CmdType::Num0) {
        logic_.CalcStat();
    } else if (type == CmdType::HeadrClick) {
        // Header cells are sent through Send again as commands, so a click takes the same path as
        // the command itself.
        if (index == BackCell)
            Send(CmdType::Back);
        else if (index == UndoCell || index == RedoCell)
            Send(index == UndoCell ? CmdType::Undo : CmdType::Redo);
    } else if (type == CmdType::MenuClick) {
        logic_.SetProp({.prop = PeriodProp, .id = index});
    } else if (type == CmdType::btnClick) {
        // Other ids are dropped; without the check they would count as per period.
        if (index == C_Selector::Totals || index == C_Selector::PerPeriod)
            logic_.SetProp({.prop = AccumProp, .value = index == C_Selector::Totals});
    } else if (type == CmdType::CheckUndoRedo) {
        logic_.CheckUndoRedo();
    } else if (type == CmdType::Back) {
        Logic::BackToMainPage();
    } else if (type == CmdType::Quit) {
        Logic::Quit();
    } else {
        // Whatever no branch above knows ends up here, undo and redo from the header included.
        RunUndoRedo(type, &logic_);
    }
}

void Key::Exec(KeyEvent& key) {
    if (key.keyCode == '0') {
        hub_.Send(CmdType::Num0);
    } else if (key.ctrl && key.keyCode == 'Q') {
        // Handled here because the common keys are built with canQuit off.
        key.preventDefault();
        hub_.Send(CmdType::Quit);
    } else {
        common_.Exec(key);
    }
}

} // namespace MyScene::StatPanel
