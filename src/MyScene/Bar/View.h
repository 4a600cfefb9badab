#pragma once

#include "MyScene/Bar/F_ShapeRes.h"
#include "MyScene/Bar/G_GridBmpFromShape.h"

namespace MyScene::Bar {

/// Holds a bar's parts, fits them to the stage and draws an icon into every cell.
class View {
public:
    View(MyInterface::IHub& hub, QStringList ids, BarStyle style);

    /// Measures again and leaves the cells empty until `Draw`.
    void Resize();
    void Draw();

    G_GridBmpFromShape& GetSprite() { return grid_; }
    const G_GridBmpFromShape& GetSprite() const { return grid_; }
    /// The container for "GridShape", null for any other id.
    G_GridBmpFromShape* GetViewById(const QString& id);
    /// Null outside the cells.
    QString GetButtonIdAt(int index) const { return ids_.value(index); }

    void AddOn(Platform::Sprite& parent) { grid_.AddOn(parent); }
    void RemoveFromParent() { grid_.RemoveFromParent(); }
    void Move(double x, double y) { grid_.Move(x, y); }

private:
    int cellCount() const { return qMax(1, static_cast<int>(ids_.size())); }

    QStringList ids_;
    BarStyle style_;
    ShapeMap shapes_;
    C_BmpTilesFromShape tiles_;
    C_GridSheet sheet_;
    G_GridBmpFromShape grid_;
};

} // namespace MyScene::Bar
