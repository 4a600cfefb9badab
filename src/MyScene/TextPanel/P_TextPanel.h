/*
 * Sets up the stamp panel for text labels: one constant holds the settings, and the page class
 * hands it to the shared panel without adding behaviour of its own.
 */
#pragma once

#include "CONST/Identifiers.h"
#include "MyScene/StampPanel/P_StampPanel.h"

namespace MyScene::TextPanel {

inline constexpr StampPanel::StampKind TextLabels{
    .scene = CONST::SCENE::TEXT,
    .list = MyRes::StampList::Text,
    .favourites = MyRes::StampList::FavText,
    .isLabel = true,
    .pictureSize = {1, 0.25},
    .grid = {},
    .row = {},
    .field = {.fontSize = 68, .maxChars = 20, .boxHeight = 1, .widthLimit = 0.9},
};

class P_TextPanel : public StampPanel::P_StampPanel {
public:
    P_TextPanel() : P_StampPanel(TextLabels) {}
};

} // namespace MyScene::TextPanel
