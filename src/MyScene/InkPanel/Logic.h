#pragma once

#include "MyInterface/ILogic.h"
#include "MyScene/InkPanel/Commands/F_Command.h"
#include "MyScene/InkPanel/Model.h"
#include "MyScene/InkPanel/Navigation.h"
#include "MyScene/InkPanel/Pad/A_Interaction.h"
#include "MyScene/InkPanel/Selection.h"

namespace MyScene::InkPanel {

/// Does what the hub and the pad ask for: pens, modes, menus, deleting and leaving. Picking strokes and
/// moving between days are parts of their own.
class Logic : public MyInterface::ILogic {
public:
    Logic(Model& model, View& view);

    Selection& selection() { return selection_; }
    Navigation& navigation() { return navigation_; }
    bool IsDrawing() const { return interaction_.IsDrawing(); }
    /// Makes a command of the scene and executes it, unless a stroke is being drawn.
    void Run(const QString& type, CommandContext context = {});

    /// Shows the current day on a view that has just been laid out, and lets the pad take input.
    void Resume();
    /// Finishes the stroke and the switch of days that are under way, and leaves nothing running.
    void Suspend();
    void Dispose() override { Suspend(); }

    void CheckUndoRedo() override;
    /// "Undo" or "Redo".
    void UndoRedo(const QString& type);

    void SetSelectMode();
    void SetRegionSelectMode();
    /// Back to drawing, without an undo entry.
    void CancelSelectMode() { EnterMode(Mode::Draw); }
    /// Drops what is picked, except for a stroke picked with the arrow when the rectangle follows it.
    void EnterMode(Mode mode);
    /// Ends the drag or glide that is picking strokes. A rectangle cut short picks nothing.
    void StopSelecting() { interaction_.StopSelecting(); }
    void DeleteSelected();

    void SelectColorIconBtn(int pen);
    /// For the selected pen, and for the stroke picked with the arrow if there is one.
    void UpdateLineColor(int colorIndex);
    void ShowColorMenu(bool show);
    /// Swaps the two footers.
    void ShowMoveMenu();

    /// Copies the pad into its part of the month's ink.
    void ThumbnailsUpdate();
    /// Draws an area of the day anew on the pad, and the whole day in the month.
    void RedrawStrokes(const QRectF& area);
    /// Draws the stroke in progress anew.
    void Draw() { model_.CurrLayer().DrawOnline(); }
    /// Scrolls the calendar window to a week row by today's row (0, 1, 2, 3, 3, 3 for rows 0 to 5), as far
    /// as the month reaches, and returns the window's first row in pixels.
    int GetCalPosToday();
    /// Reads the current day's strokes from its file again, after writing what is changed. A day that could
    /// not be written, or with strokes waiting for a redo (the undo steps point into them), stays as it is.
    void Reload();

    void BackToMainPage();

private:
    Model& model_;
    View& view_;
    Selection selection_{model_, view_};
    Navigation navigation_{model_, view_, *this};
    A_Interaction interaction_;
};

} // namespace MyScene::InkPanel
