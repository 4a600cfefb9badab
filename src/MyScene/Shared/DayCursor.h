#pragma once

#include "EVENT/Command.h"
#include "MyScene/Shared/C_Grid.h"
#include "MyScene/Shared/CalendarWindow.h"

namespace MyScene::Shared {

/// The calendar window with its grid, and the chosen day in it, which `App::SelectedDate` follows.
/// The scene puts both on its page and lays them out.
class DayCursor : public Platform::EventDispatcher {
public:
    /// After `SelectPanelAtMN`, and after `SelectPanelAt` (so after every step). The cursor shows by then.
    static constexpr Platform::EventType<> Placed{"placed"};
    static constexpr Platform::EventType<> Selected{"selected"};

    explicit DayCursor(int extraLandscapeColumns = 0);

    CalendarWindow& window() { return window_; }
    C_Grid& grid() { return grid_; }
    /// Fits the window, its mask and the grid to the present stage. Choose a day again afterwards.
    void Resize();

    void SetCalendarPosition() { SelectPanelAtMN(CalendarWindow::StartCell()); }
    void SelectPanelToday() { SelectPanelAtMN(CalendarWindow::TodayCell()); }
    /// Scrolls the window to the cell and chooses it.
    void SelectPanelAtMN(MyDataClass::CalPosMN cell);
    /// Chooses a cell of the window, by its grid index.
    void SelectPanelAt(int index);
    /// One day or week in a direction of `CONST::DIR`, scrolling at the window's edge. False at the month's.
    bool MoveCursor(const QString& direction);
    /// The cell index of the chosen day.
    int SelectAndDrawPanelData() const { return window_.CellAt(grid_.GetIndex()).index(); }

private:
    void choose(int index);

    CalendarWindow window_;
    C_Grid grid_;
};

/// One step of the day cursor. It is run and dropped: steps do not disturb the undo history.
class X_MoveOnCalendar : public EVENT::IRedo {
public:
    /// With a `shift` the window scrolls under the cursor; without one the cursor moves.
    X_MoveOnCalendar(DayCursor& cursor, QPoint shift, QString direction)
        : cursor_(cursor), shift_(shift), direction_(std::move(direction)) {}

    void Execute() override { step(shift_, direction_); }
    void Undo() override;
    void Redo() override { Execute(); }

private:
    void step(QPoint shift, const QString& direction);

    DayCursor& cursor_;
    QPoint shift_;
    QString direction_;
};

} // namespace MyScene::Shared
