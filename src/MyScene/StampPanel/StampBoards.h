#pragma once

#include "MyInterface/IHub.h"
#include "MyScene/Bar/CellGrid.h"
#include "MyScene/StampPanel/Model.h"
#include "Platform/Display/Bitmap.h"
#include "UI/Basic/IControl.h"

namespace MyScene::StampPanel {

/// Rows of seven tiles with a stamp or none on each. A press on a stamp is sent to the hub at once.
class StampBoard : public UI::Basic::SpriteControl, public MyInterface::IOnNotified {
public:
    static constexpr int Columns = 7;

    /// Makes the pictures anew if the cell size has changed.
    void Resize() override;
    void Redraw() override;
    void RegisterEvents();
    void RemoveEvents();

    /// The cell under a stage point, with or without a stamp; -1 outside the board.
    int GetBtnIndex(QPointF point) const { return cells_.indexAt(globalToLocal(point)); }
    /// That cell in the board's coordinates.
    std::optional<QRectF> GetBtnRect(QPointF point) const;
    QSizeF size() const { return cells_.size; }

protected:
    StampBoard(Model& model, MyInterface::IHub& hub, bool isFav);

    /// Lets the cells from `index` on move up for a new stamp, or down over a removed one.
    void insertAt(int index);
    void removeAt(int index);
    void updateAt(int index);

private:
    QStringList notifications() const;
    std::unique_ptr<Platform::Bitmap> makePicture(int index);
    void requestLayout();
    void onPress(Platform::PointerEvent& press);

    Model& model_;
    MyInterface::IHub& hub_;
    bool isFav_;
    BoardLook look_;
    int cellSize_ = 0;
    Bar::CellGrid cells_;
    /// One for every cell; null where there is no stamp.
    std::vector<std::unique_ptr<Platform::Bitmap>> pictures_;
};

/// The stamp list.
class C_StampPanel : public StampBoard {
public:
    C_StampPanel(Model& model, MyInterface::IHub& hub) : StampBoard(model, hub, false) {}
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
};

/// The first seven favourites.
class C_StampPanel2 : public StampBoard {
public:
    C_StampPanel2(Model& model, MyInterface::IHub& hub) : StampBoard(model, hub, true) {}
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
};

} // namespace MyScene::StampPanel
