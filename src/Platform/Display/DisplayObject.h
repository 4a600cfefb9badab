#pragma once

#include "Platform/Display/Filters.h"
#include "Platform/Display/InputEvents.h"

#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <optional>

class QPainter;

namespace Platform {

class Renderer;
class Sprite;
class Stage;
struct FilterCache;

/// A node of the display tree. The tree owns nothing: objects are members (or `Owned`) of whoever made
/// them, leave their parent when they are destroyed, and survive a parent that is destroyed first.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    Sprite* parent() const { return parent_; }
    bool isOnStage() const;
    void removeFromParent();
    /// Puts the object above its siblings.
    void raise();

    // A value that is not finite is ignored.
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double x, double y);
    void setScale(double both) { setScale(both, both); }
    /// Degrees clockwise about the object's origin.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    /// Live bounds in the parent's coordinates: hidden children and half the lines count, filters and the
    /// mask do not. Setting them scales.
    double width() const { return boundsInParent().width(); }
    double height() const { return boundsInParent().height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    QRectF localBounds() const;
    QRectF boundsInParent() const { return transform().mapRect(localBounds()); }
    QRectF boundsIn(const DisplayObject& space) const;

    /// Hidden objects take no input.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// On the stage, and neither it nor an ancestor hidden.
    bool isShown() const;
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    /// The filtered picture is kept until the object changes; moving it is cheap.
    const Filters& filters() const { return filters_; }
    void setFilters(Filters filters);
    void setColorTransform(const std::optional<ColorTransform>& transform);

    /// Clips painting and hit-testing to the mask's fills. The mask itself is not painted, and one outside
    /// the tree is in stage coordinates. It is held weakly.
    DisplayObject* mask() const { return mask_; }
    void setMask(DisplayObject* mask);

    QTransform transform() const;
    QTransform stageTransform() const;
    QPointF localToGlobal(QPointF point) const { return stageTransform().map(point); }
    QPointF globalToLocal(QPointF point) const { return stageTransform().inverted().map(point); }
    /// The pointer in this object's coordinates.
    QPointF pointer() const;

    /// Whether a stage point lies within the bounds or, with `byShape`, on what is drawn.
    bool hitTestPoint(QPointF stagePoint, bool byShape = false) const;
    /// Whether the two objects' bounds overlap on the stage.
    bool hitTestObject(const DisplayObject& other) const;

    /// Follows the pointer, keeping the present offset to it, until `stopDrag` or a cancelled press.
    /// The press that drags something is no swipe.
    void startDrag();
    void stopDrag();

protected:
    // What a kind of object draws itself, in its own coordinates and under its children.
    virtual QRectF contentBounds() const { return {}; }
    virtual void paintContent(QPainter& /*painter*/, const QRectF& /*visible*/) const {}
    virtual bool hitsContent(QPointF point) const;
    virtual QPainterPath contentArea() const;

    /// The content changed everywhere, or only within `area`.
    void contentChanged();
    void contentChanged(const QRectF& area);

private:
    friend class Graphics;
    friend Renderer;
    friend Sprite;
    friend Stage;

    void leaveParent();
    void placementChanged();
    void markAncestors();
    QPainterPath silhouette() const;
    /// What the mask lets through, in this object's coordinates.
    QPainterPath maskArea() const;
    bool isMaskedAt(QPointF point) const;
    bool hitsShape(QPointF point) const;

    QString name_;
    Sprite* parent_ = nullptr;
    std::vector<DisplayObject*> children_;
    QPointF position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool isStage_ = false;
    Filters filters_;
    std::optional<ColorTransform> colorTransform_;
    DisplayObject* mask_ = nullptr;
    DisplayObject* masked_ = nullptr;

    // What the renderer knows of the last frame.
    QRect painted_;
    QRect vacated_;
    QRectF changedArea_;
    bool changed_ = true;
    bool changedBelow_ = false;
    mutable std::unique_ptr<FilterCache> filterCache_;
};

} // namespace Platform
