/*
 * Configures the shared stamp scene for emoji: one constant of settings goes to the base
 * constructor, and the class adds no behaviour.
 */
#pragma once

#include "CONST/Identifiers.h"
#include "MyScene/StampPanel/P_StampPanel.h"

namespace MyScene::EmojiPanel {

// It has static storage, so a reference to it stays valid for the whole run.
inline constexpr StampPanel::StampKind EmojiStamps{
    .scene = CONST::SCENE::EMOJI,
    .list = MyRes::StampList::Emoji,
    .favourites = MyRes::StampList::FavEmoji,
    .isLabel = false,
    .pictureSize = {0.5, 0.5},
    .grid = {.scale = 1.5, .pressSide = 0.75},
    .row = {.scale = 2, .smooth = false},
    .field = {.fontSize = 91, .maxChars = 14, .boxHeight = 1.25, .widthLimit = 0.85},
};

class P_EmojiPanel : public StampPanel::P_StampPanel {
public:
    P_EmojiPanel() : P_StampPanel(EmojiStamps) {}
};

} // namespace MyScene::EmojiPanel
