#pragma once

#include "CONST/Colors.h"
#include "EVENT/CmdType.h"
#include "MyInterface/IHub.h"
#include "MyScene/Bar/CellGrid.h"
#include "Platform/Display/Bitmap.h"
#include "UI/Basic/IControl.h"

namespace MyScene::InkPanel {

struct PictureButtonContext {
    QRectF frame{0, 0, 72, 72};
    double lineWidth = 6;
    Platform::Rgb backColor = CONST::COLOR::OFFWHITE;
};

/// A picture in a frame. While it is active, a click focuses it and sends its name to the hub.
class B_BtnWithBmp : public UI::Basic::SpriteControl {
public:
    B_BtnWithBmp(const QString& name, MyInterface::IHub& hub, const PictureButtonContext& context = {});

    void SetCmdType(const QString& type) { cmdType_ = type; }
    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    /// Shows when the pointer next leaves.
    void SetFocus() { focused_ = true; }
    void ClearFocus();
    void OnClick();

    /// Draws the frame in its idle colour.
    void Refresh() override;
    /// Stretches the picture to the size last set.
    void Redraw() override;
    void SetSize(double width, double height) override { context_.frame.setSize({width, height}); }

    Platform::BitmapData Data() const { return picture_.bitmapData(); }
    Platform::Bitmap& Bmp() { return picture_; }

private:
    void drawFrame(Platform::Rgb color);

    MyInterface::IHub& hub_;
    PictureButtonContext context_;
    QString cmdType_ = EVENT::CmdType::btnClick;
    bool active_ = false;
    bool focused_ = false;
    Platform::Bitmap picture_;
};

struct ThumbnailsContext {
    QSizeF itemSize{72, 72};
    double marginTop = 4;
};

/// Rows of picture buttons, one to a layer, under a cursor frame. An index that is no button is ignored.
class C_Thumbnails : public UI::Basic::SpriteControl {
public:
    /// Without names there is one row, named "0", "1", ...
    C_Thumbnails(QString kind, QStringList names, int columns, MyInterface::IHub& hub,
                 const ThumbnailsContext& context = {});

    const QString& Kind() const { return kind_; }
    /// Null when there is none.
    B_BtnWithBmp* ButtonAt(int index) const;

    /// Adds the drawing to that button's picture.
    void Draw(int index, const Platform::DisplayObject& drawing);
    /// Scales what is drawn from now on, on top of earlier calls.
    void SetScale(double factor) { transform_.scale(factor, factor); }
    void ActivateNewLayer(int index);
    Platform::BitmapData ActivePicture() const { return active_; }

    void FocusAt(int index);
    /// One step in a direction of `CONST::DIR`, without wrapping.
    void MoveCursor(const QString& direction) { placeCursor(grid_.neighbourOf(index_, direction)); }
    int GetIndex() const { return index_; }

private:
    void placeCursor(int index);

    QString kind_;
    QPointF origin_;
    Bar::CellGrid grid_;
    std::vector<std::unique_ptr<B_BtnWithBmp>> buttons_;
    Platform::Shape cursor_;
    int index_ = 0;
    QTransform transform_;
    Platform::BitmapData active_;
};

} // namespace MyScene::InkPanel
