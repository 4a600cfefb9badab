#pragma once

#include "MyClass/MainPage/StampSprite.h"
#include "MyInterface/IHub.h"
#include "MyScene/Bar/C_BmpTilesFromShape.h"

namespace MyScene::StampPanel {

/// The data of "btnClick". The last two are also the labels of their buttons.
namespace Button {
inline const QString Add = QStringLiteral("AddStamp");
inline const QString Close = QStringLiteral("▼");
inline const QString Clear = QStringLiteral("✖");
} // namespace Button

/// An icon on a plain tile three cells long, at the end of the arrow strip.
class IconTile : public Platform::Sprite, public MyInterface::IResize {
public:
    void Resize() override;
    int GetId() const { return id_; }
    /// In its parent's coordinates.
    QRectF area() const { return {position(), size_}; }

protected:
    /// `iconShare` is the icon's size, in tile thicknesses.
    IconTile(int id, std::unique_ptr<MyInterface::IShape> icon, Platform::Rgb color, double iconShare);

private:
    int id_;
    std::unique_ptr<MyInterface::IShape> icon_;
    Platform::Rgb color_;
    double iconShare_;
    QSizeF size_;
};

class B_AddBtn : public IconTile {
public:
    explicit B_AddBtn(MyInterface::IHub& hub);
};

/// Only a target for drops: it takes no input.
class B_DelBtn : public IconTile {
public:
    B_DelBtn();
};

/// The arrow strip. It shows the two arrows that scroll the calendar window; the places of the other two take
/// clicks as well.
class C_Menu2 : public MyInterface::SpriteView {
public:
    explicit C_Menu2(MyInterface::IHub& hub);
    void Resize() override;

private:
    Bar::C_BmpTilesFromShape tiles_;
};

/// Outlines the places that take a dragged stamp.
class C_DropZone : public Platform::Shape {
public:
    void Resize(const QRectF& calendarWindow, const QRectF& favourites);
};

/// The drop that carries a dragged stamp clear of the finger.
class B_StampHolder : public MyClass::StampSprite {
public:
    /// Shows the picture in the big end, and puts the tip of the small end on that point.
    void Hold(const Platform::BitmapData& picture, QPointF tip);
    /// Where the stamp would land: the middle of its picture.
    QPointF DropPoint() const { return position() + centre(); }

private:
    QPointF centre() const;
};

} // namespace MyScene::StampPanel
