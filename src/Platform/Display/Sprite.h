#pragma once

#include "Platform/Display/DisplayObject.h"
#include "Platform/Display/Graphics.h"

namespace Platform {

/// A vector drawing. Input on it goes to its container.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    QRectF contentBounds() const override { return graphics_.bounds(); }
    void paintContent(QPainter& painter, const QRectF& visible) const override {
        graphics_.paint(painter, visible);
    }
    bool hitsContent(QPointF point) const override { return graphics_.hitTest(point); }
    QPainterPath contentArea() const override { return graphics_.filledArea(); }

private:
    Graphics graphics_{this};
};

/// A container and a target of input. Its own drawing lies under its children.
class Sprite : public Shape {
public:
    /// Takes the child from its old parent and puts it on top.
    void addChild(DisplayObject& child) { addChildAt(child, numChildren()); }
    /// Index 0 is the bottom. Also moves a child within this container.
    void addChildAt(DisplayObject& child, int index);
    /// Does nothing when it is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Bottom first.
    const std::vector<DisplayObject*>& children() const { return children_; }
    /// -1 when it is not a child.
    int childIndex(const DisplayObject& child) const;
    DisplayObject* childByName(const QString& name) const;
    /// Itself or any descendant.
    bool contains(const DisplayObject& object) const;

    /// Off: the pointer passes through this object's own drawing, shapes and bitmaps.
    bool isInputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    /// Off: this object is the target in place of its children. With both off the subtree is not there
    /// for the pointer.
    void setChildrenInputEnabled(bool enabled) { childrenInputEnabled_ = enabled; }
    void setHandCursor(bool hand) { handCursor_ = hand; }
    bool hasHandCursor() const { return handCursor_; }

private:
    friend Stage;

    bool inputEnabled_ = true;
    bool childrenInputEnabled_ = true;
    bool handCursor_ = false;
};

} // namespace Platform
