#pragma once

#include "MyScene/Header/W_Header.h"
#include "MyScene/Shared/DayCursor.h"
#include "MyScene/Shared/InputScene.h"
#include "MyWidget/DateBar/W_DateBar.h"
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"

namespace MyScene::MemoPanel {

class Model;

/// The scene's page, on the stage from its construction to `Dispose`. For that time it holds the main page's
/// calendar panel and logo band.
class View : public UI::Basic::SpriteControl, public MyInterface::IDispose {
public:
    View(Model& model, MyInterface::IHub& hub);

    /// After the model has counted the window again. An open editor stays open, with its text.
    void Resize() override;
    void Dispose() override;

private:
    /// In columns and rows.
    QPoint windowSize() const;
    void drawBackground();
    void layOut();

    Shared::DayCursor& cursor_;
    MyWidget::DateBar::W_DateBar dateBar_;
    MyWidget::TouchScrollSwipe::W_TouchScrollSwipe list_;
    Header::W_Header header_;
    Shared::InputFooter footer_;
};

} // namespace MyScene::MemoPanel
