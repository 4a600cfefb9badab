#pragma once

#include "MyInterface/IHub.h"
#include "MyInterface/ILogic.h"
#include "MyScene/Shared/SceneKeys.h"
#include "MyScene/StatPanel/Counting.h"

namespace MyScene::StatPanel {

class Model;

class Logic : public MyInterface::ILogic {
public:
    explicit Logic(Model& model) : model_(model) {}

    /// Counts for the present choices. Answers come in order, each with its own buckets, so the latest
    /// request is the one that stays on the chart. After a failure the chart keeps what it showed.
    void CalcStat();
    /// One frame of the chart's rise.
    void UpdatePoints();
    /// "label" switches label `id`, "period" chooses period `id`, "Accum" sets running totals to `value`.
    void SetProp(const MyInterface::PropChange& change);

    static void BackToMainPage();
    static void Quit();
    void CheckUndoRedo() override;
    void Dispose() override {}

private:
    void toggleLabel(int label);
    void updateChart(Counts counts, const TimeMap& map, int tick);

    Model& model_;
};

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    Logic& logic_;
};

/// The keys of every scene, and 0 to count again.
class Key {
public:
    explicit Key(MyInterface::IHub& hub) : hub_(hub), common_(hub, {.canQuit = false}) {}

    void Exec(Platform::KeyEvent& key);

private:
    MyInterface::IHub& hub_;
    Shared::SceneKey common_;
};

} // namespace MyScene::StatPanel
