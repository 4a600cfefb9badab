#pragma once

#include "MyInterface/IPage.h"
#include "MyScene/Bar/View.h"

namespace MyScene::Bar {

/// What the header and the menu bar have in common: one equal cell for each icon id of `CONST::RES`, across
/// the stage in portrait and down it in landscape. A click sends the bar's message type and the cell's index
/// to the hub.
///
/// States are only looks, and a cell reports its clicks in all of them. They survive `Resize`; an index
/// outside the cells is ignored. The page and the hub must outlive the bar.
class IconBar : public Platform::Object, public MyInterface::IPage {
public:
    void SetCmdType(const QString& type) { grid().SetCmdType(type); }

    /// Normal, unless the cell is toggled on.
    void SetOffAt(int index) { grid().SetNormalAt(index); }
    /// Pressed, unless the cell is inactive.
    void SetOnAt(int index) { grid().SetOnAt(index); }
    void SetInabledAt(int index) { grid().SetInactiveAt(index); }
    void SetToggleOnAt(int index) { grid().SetToggleOnAt(index); }
    void SetToggleOffAt(int index) { grid().SetToggleOffAt(index); }
    void FocusButtonAt(int index) { grid().FocusAt(index); }
    /// A number of `CONST::STATE`.
    unsigned GetStateAt(int index) const { return view_.GetSprite().GetStateAt(index); }

    /// These put the bar on top of its page.
    void Show() { view_.AddOn(page_); }
    void Draw() { Show(); }
    void Resume() override { Show(); }
    void Dispose() override { view_.RemoveFromParent(); }

    /// The bar's own container.
    G_GridBmpFromShape& grid() { return view_.GetSprite(); }

protected:
    /// The bar is on the page at once, but has no icons before the first `Resize`.
    IconBar(Platform::Sprite& page, MyInterface::IHub& hub, QStringList ids, BarStyle style);

    Platform::Sprite& page() const { return page_; }
    void rebuild();

private:
    Platform::Sprite& page_;
    View view_;
};

} // namespace MyScene::Bar
