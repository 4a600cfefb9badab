#pragma once

#include "MyInterface/IHub.h"
#include "MyScene/Bar/C_BmpTilesFromShape.h"
#include "MyScene/Bar/C_GridSheet.h"

namespace MyScene::Bar {

/// A bar as it stands on the page: background, icons and highlight. It gives press and hover feedback and
/// sends its clicks, whatever state a cell is in. Only the owner makes an inactive cell active again.
class G_GridBmpFromShape : public UI::Basic::SpriteControl {
public:
    G_GridBmpFromShape(C_BmpTilesFromShape& tiles, C_GridSheet& sheet, MyInterface::IHub& hub, BarType type);

    void SetCmdType(const QString& type) { cmdType_ = type; }
    /// Prepares the cell's pictures and shows the one of its stored state.
    void DrawAt(MyInterface::IShape& shape, int index, const QString& cacheKey = {});
    /// As `DrawAt` for each, with the pictures worked out side by side.
    void DrawAll(std::span<const C_BmpTilesFromShape::Icon> icons);

    void SetNormalAt(int index) { tiles_.SetState(CONST::STATE::NORMAL, index); }
    void SetOnAt(int index) { tiles_.SetState(CONST::STATE::ACTIVE, index); }
    void SetInactiveAt(int index) { tiles_.SetState(CONST::STATE::INABLED, index); }
    void SetToggleOnAt(int index) { tiles_.SetState(CONST::STATE::TOGGLE_ON, index); }
    void SetToggleOffAt(int index) { tiles_.SetState(CONST::STATE::TOGGLE_OFF, index); }
    unsigned GetStateAt(int index) const { return tiles_.GetState(index); }

    void FocusAt(int index);
    void MoveCursor(const QString& direction) { sheet_.MoveCursor(direction); }
    int GetIndex() const { return sheet_.GetIndex(); }
    void HighlightOnAt(int index) { sheet_.HighlightAt(index); }
    /// Takes away the hover look, not the highlight.
    void HighlightOff() { tiles_.ClearFocus(); }

    void SetSize(double width, double height) override { sheet_.SetSize(width, height); }
    void SetDivXY(int divX, int divY) { sheet_.SetDivXY(divX, divY); }
    /// Draws the background again.
    void Resize() override;

    /// Switch clicks, presses and hovering on and off. A press or a hover under way runs to its end.
    void registerEvents() { listening_ = true; }
    void removeEvents() { listening_ = false; }

private:
    int indexOf(const Platform::PointerEvent& event) const;
    void onPress(Platform::PointerEvent& event);
    void onRelease(Platform::PointerEvent& event);
    void onClick(Platform::PointerEvent& event);
    void onMove(Platform::PointerEvent& event);
    void endPress();
    void cancelPress();
    void endHover();

    C_BmpTilesFromShape& tiles_;
    C_GridSheet& sheet_;
    MyInterface::IHub& hub_;
    BarType type_;
    QString cmdType_;
    /// Apart from the icons, so that their changes do not make the header's shadow anew.
    Platform::Shape background_;
    bool listening_ = true;
    bool hovering_ = false;
    /// The present press began on this bar.
    bool holdsPress_ = false;
    /// The cell that the present press has lit.
    int pressed_ = -1;
};

} // namespace MyScene::Bar
