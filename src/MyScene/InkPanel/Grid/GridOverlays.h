#pragma once

#include "MyInterface/IHub.h"
#include "MyScene/InkPanel/Grid/C_BitmapTiles.h"
#include "MyScene/Shared/DayCursor.h"

namespace MyScene::InkPanel {

/// The calendar window with its day grid, which sends "btnClick", and the month's ink behind it. The grid's
/// cells count within the window, the tiles of the ink within the month.
class G_GridBMP : public Shared::DayCursor {
public:
    explicit G_GridBMP(MyInterface::IHub& hub);

    /// Takes up the month's present ink bitmap, which is made anew for each cell size.
    void ChangeBitmapData();
    /// Shrinks a picture of the whole pad into that day's tile.
    void Draw(const Platform::BitmapData& pad, int dayIndex) { tiles_.Draw(pad, dayIndex); }
    QPoint GetPointFromIndex(int dayIndex) const { return tiles_.GetPointFromIndex(dayIndex); }

private:
    C_BitmapTiles tiles_;
};

/// The sub-cells of the magnified day, which send "btnClick_2". It lies within the day grid and keeps its
/// moves and clicks from it.
class G_SubGridBMP : public Shared::C_Grid {
public:
    explicit G_SubGridBMP(MyInterface::IHub& hub);

    /// Hides the hover cursor as well, unless the index is outside the grid.
    void FocusAt(int subCell);
    /// Also takes up the present cell size and the month's present ink bitmap.
    void RedrawGrid(int div);
    /// Shrinks a picture of the pad into one sub-cell of the day's tile at `offset`.
    void DrawOnMainBmp(const Platform::BitmapData& pad, int subCell, QPoint offset) {
        tiles_.DrawOnMainBmp(pad, subCell, offset);
    }

private:
    C_SubBitmapTiles tiles_;
};

} // namespace MyScene::InkPanel
