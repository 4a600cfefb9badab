#pragma once

#include "MyInterface/ILayout.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/Menu/W_Menu.h"
#include "MyScene/StatPanel/C_LineChart.h"
#include "MyScene/StatPanel/C_Period.h"
#include "UI/Basic/IControl.h"

namespace MyScene::StatPanel {

/// Where the parts go, in both orientations.
class L : public MyInterface::ILayout {
public:
    void Set(const QString& name, const MyInterface::LayoutPart& part,
             std::optional<QPointF> origin = {}) override;
};

/// The scene's page. It is on the stage, with the main page's logo band in it, from its construction on.
class View : public UI::Basic::SpriteControl, public MyInterface::IDispose {
public:
    View(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void Dispose() override;
    void AddOn(Platform::Sprite& /*parent*/) override {}
    void Move(double /*x*/, double /*y*/) override {}
    /// A one-button trash bar that this scene has no use for, made on the first call. Nothing calls it.
    Menu::W_Menu& MakeMenu();

private:
    void showLogo();
    void layOut();
    void keepInReach();

    Header::W_Header header_;
    C_ColorStamps switches_;
    C_LineChart chart_;
    C_Selector selector_;
    C_Period period_;
    MyInterface::IHub& hub_;
    std::optional<Menu::W_Menu> menu_;
};

} // namespace MyScene::StatPanel
