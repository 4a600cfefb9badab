#pragma once

#include "MyInterface/IHub.h"
#include "MyScene/Bar/C_BmpTilesFromShape.h"
#include "MyScene/InkPanel/Model.h"
#include "MyScene/InkPanel/Tools/B_MenuBtn.h"
#include "Platform/Core/Timer.h"

namespace MyScene::InkPanel {

/// The toolbar: four pens, which tell a tap from a hold, and a strip of four tools. It mirrors the model.
class C_Menu2 : public MyInterface::SpriteView, public MyInterface::IOnNotified {
public:
    enum Tool { MoveTool, ArrowTool, RegionTool, TrashTool, ToolCount };
    static constexpr int HoldMilliseconds = 130;

    /// It shows nothing before the first `Resize`.
    C_Menu2(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    /// Shows the model's pens, modes and selection.
    void UpdateBmpTiles();
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
    void RegisterEvents();
    /// Also forgets a press that has not been reported yet.
    void RemoveEvents();

    /// Under the first pen, in the parent's coordinates.
    QPointF GetTargetPoint() const;

private:
    static constexpr int NoPen = -1;

    void drawTools();
    /// That pen on, every other off.
    void showPens(int chosen);
    void light(Tool tool, bool on);
    void showTrash(bool usable);
    void onPenPressed(B_MenuBtn& pen);
    void report(const QString& prop);
    void forgetPress();
    void onToolClicked(const Platform::PointerEvent& click);

    Model& model_;
    MyInterface::IHub& hub_;
    std::array<B_MenuBtn, Model::PenCount> pens_{B_MenuBtn(0), B_MenuBtn(1), B_MenuBtn(2), B_MenuBtn(3)};
    Bar::C_BmpTilesFromShape tools_{1, 1, ToolCount, 1, Bar::IconStyle::InkStrip};
    B_MenuBtn* pressed_ = nullptr;
    bool isDrawn_ = false;
    Platform::Timer hold_;
};

} // namespace MyScene::InkPanel
