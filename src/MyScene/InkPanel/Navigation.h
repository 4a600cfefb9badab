#pragma once

#include "MyScene/InkPanel/Magnification.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"

namespace MyScene::InkPanel {

class Logic;
class Model;
class View;

/// Decides which day, and which part of it, the pad shows.
class Navigation : public Platform::Object {
public:
    /// The cursor moves at once and the pad follows this much later, so a run of steps loads one day only.
    static constexpr int SwitchDelay = 50;

    Navigation(Model& model, View& view, Logic& logic);

    /// For a view that has just been laid out: the whole of the chosen day, at the start of the window.
    void Resume();

    /// A cell of the calendar window, and one of the magnified day; -1 does nothing.
    void SelectPanelAt(int gridIndex);
    void SelectSubPanelAt(int subCell);
    /// In a direction of `CONST::DIR`: by a sub-cell while magnified, else by a day.
    void MoveCursor(const QString& direction);
    /// A zoom step of `CONST::EDIT`.
    void SetEditMode(const QString& step);
    /// Makes the switch of days that is waiting, if any, now.
    void FinishDaySwitch();

    // What the commands do.
    void StepOnCalendar(const QString& direction);
    /// Saves, shows that day and scrolls the window just enough to hold it.
    void ShowDay(int index);
    void ShowZoom(const Magnification& zoom);

private:
    void onCursorMoved();
    void selectLayerUnderCursor();
    void placeSubGrid();
    void showGrids();
    void redrawPad();

    Model& model_;
    View& view_;
    Logic& logic_;
    Platform::Timer daySwitch_;
};

} // namespace MyScene::InkPanel
