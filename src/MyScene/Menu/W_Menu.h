#pragma once

#include "MyScene/Bar/IconBar.h"

namespace MyScene::Menu {

struct MenuContext {
    /// "menu" or "footer": the edge along which the highlight runs. Any other text makes it a frame.
    QString type = {};
    /// Leaves a sixth of the cell empty above the bar, or left of it in landscape.
    bool hasShadow = false;
};

/// The pink bar of menus and footers. It sends "btnClick" unless told otherwise.
class W_Menu : public Bar::IconBar, public UI::Basic::IControl {
public:
    W_Menu(Platform::Sprite& page, MyInterface::IHub& hub, QStringList ids, const MenuContext& context = {});

    /// The cells of the footer that switches between the four input scenes.
    static QStringList InputScenes();

    /// Draws the bar for the present stage, puts it on top of its page (also a hidden one) and lets it take
    /// input. Call it after construction too.
    void Resize() override;
    /// Marks one cell as the current one, until another is marked.
    void SetHighlightedAt(int index) { grid().HighlightOnAt(index); }
    void Hide() { grid().RemoveFromParent(); }

    void RegisterEvent() { grid().registerEvents(); }
    void RemoveEvent() { grid().removeEvents(); }
    void Dispose() override;
    void Resume() override;

    Platform::Sprite& GetSprite() override { return grid(); }
    void AddOn(Platform::Sprite& parent) override { grid().AddOn(parent); }
    void RemoveFromParent() override { grid().RemoveFromParent(); }
    void Move(double x, double y) override { grid().Move(x, y); }
    void Refresh() override {}
    void Redraw() override {}
    void SetSize(double /*width*/, double /*height*/) override {}
};

} // namespace MyScene::Menu
