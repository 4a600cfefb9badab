#pragma once

#include "MyRes/StampLists.h"

#include <QSizeF>

namespace MyScene::StampPanel {

/// How a board shows its stamps.
struct BoardLook {
    double scale = 1;
    bool smooth = true;
    /// The square in the middle of a cell that takes a press, in cells.
    double pressSide = 1;
};

struct FieldLook {
    /// At a cell size of 96.
    int fontSize = 0;
    int maxChars = 0;
    /// In cells.
    double boxHeight = 1;
    /// The share of the box's width that the text may take.
    double widthLimit = 1;
};

/// All that tells the emoji scene and the text scene apart.
struct StampKind {
    /// A name of `CONST::SCENE`.
    QLatin1String scene;
    MyRes::StampList list;
    MyRes::StampList favourites;
    /// Labels are coloured bars that snap to a quarter of a day, replace each other and form periods.
    bool isLabel = false;
    /// In cells.
    QSizeF pictureSize;
    BoardLook grid;
    BoardLook row;
    FieldLook field;
};

} // namespace MyScene::StampPanel
