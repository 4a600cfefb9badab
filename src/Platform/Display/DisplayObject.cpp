/*
 * Links objects into a tree with placement, masks and filters, and records what has changed.
 * Setters end in `placementChanged` or `contentChanged`, which flag the object and climb through
 * its ancestors, dropping their cached filter results. Bounds and hit tests go down through the
 * children instead, with the transforms carrying points and rectangles between coordinate spaces.
 * Parent and child, like mask and masked object, point at each other, so both ends have to change
 * together.
 */
#include "Platform/Display/DisplayObject.h"

#include "Platform/Core/Geometry.h"
#include "Platform/Display/Renderer.h"
#include "Platform/Display/Stage.h"

namespace Platform {

DisplayObject::DisplayObject() = default;

// Children and mask are not deleted, only their pointers back to this object are cleared. The
// object that this one masks goes through `setMask`, so that it is also marked as changed.
DisplayObject::~DisplayObject() {
    retire();
    if (masked_)
        masked_->setMask(nullptr);
    if (mask_)
        std::exchange(mask_, nullptr)->masked_ = nullptr;
    for (DisplayObject* child : children_)
        child->parent_ = nullptr;
    leaveParent();
}

void DisplayObject::leaveParent() {
    if (!parent_)
        return;
    // Has to come before `parent_` is cleared, since marking climbs through it.
    markAncestors();
    parent_->vacated_ |= std::exchange(painted_, {});
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

bool DisplayObject::isOnStage() const {
    return parent_ ? parent_->isOnStage() : isStage_;
}

bool DisplayObject::isShown() const {
    return visible_ && (parent_ ? parent_->isShown() : isStage_);
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::raise() {
    if (parent_)
        parent_->addChild(*this);
}

// The object keeps its own filter cache, as moving it does not alter its filtered picture; the
// ancestors' pictures contain it, so theirs go. Where an object on the way up is a mask, the one
// it masks is marked too.
void DisplayObject::markAncestors() {
    for (DisplayObject* object = this; object; object = object->parent_) {
        if (object != this) {
            object->changedBelow_ = true;
            object->filterCache_.reset();
        }
        if (object->masked_)
            object->masked_->placementChanged();
    }
}

void DisplayObject::placementChanged() {
    changed_ = true;
    markAncestors();
}

void DisplayObject::contentChanged() {
    filterCache_.reset();
    placementChanged();
}

// Leaves `changed_` alone, so that only the area is recorded and not a change of the whole object.
void DisplayObject::contentChanged(const QRectF& area) {
    filterCache_.reset();
    changedArea_ |= area;
    changedBelow_ = true;
    markAncestors();
}

// A coordinate that is not finite keeps its old value: (NaN, 5) still sets y to 5.
void DisplayObject::setPosition(double x, double y) {
    const QPointF position(std::isfinite(x) ? x : position_.x(), std::isfinite(y) ? y : position_.y());
    if (std::exchange(position_, position) != position)
        placementChanged();
}

void DisplayObject::setScale(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y) || (x == scaleX_ && y == scaleY_))
        return;
    scaleX_ = x;
    scaleY_ = y;
    placementChanged();
}

void DisplayObject::setRotation(double degrees) {
    if (std::isfinite(degrees) && std::exchange(rotation_, degrees) != degrees)
        placementChanged();
}

// Measured before rotation: a width of 50 on content 200 wide sets the scale to 0.25. An object
// without width has no scale that would fit, and stays as it is.
void DisplayObject::setWidth(double width) {
    if (const double own = localBounds().width(); own > 0)
        setScale(width / own, scaleY_);
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height(); own > 0)
        setScale(scaleX_, height / own);
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        placementChanged();
}

void DisplayObject::setAlpha(double alpha) {
    if (std::isfinite(alpha) && std::exchange(alpha_, std::clamp(alpha, 0.0, 1.0)) != alpha)
        placementChanged();
}

void DisplayObject::setFilters(Filters filters) {
    filters_ = std::move(filters);
    contentChanged();
}

void DisplayObject::setColorTransform(const std::optional<ColorTransform>& transform) {
    if (std::exchange(colorTransform_, transform) != transform)
        contentChanged();
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == mask_)
        return;
    // A mask serves one object at a time, so it is first taken from the other.
    if (mask && mask->masked_)
        mask->masked_->setMask(nullptr);
    if (DisplayObject* old = std::exchange(mask_, mask)) {
        // Cleared first, or marking the old mask would come back to this object through `masked_`.
        old->masked_ = nullptr;
        old->placementChanged();
    }
    if (mask) {
        mask->masked_ = this;
        mask->placementChanged();
    }
    placementChanged();
}

// Qt applies the last call first: scale, rotate, move. With scale 2, rotation 90 and position (10,
// 0), the point (1, 0) goes to (2, 0), (0, 2) and then (10, 2).
QTransform DisplayObject::transform() const {
    QTransform matrix = QTransform::fromTranslate(position_.x(), position_.y());
    return matrix.rotate(rotation_).scale(scaleX_, scaleY_);
}

QTransform DisplayObject::stageTransform() const {
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QRectF DisplayObject::localBounds() const {
    QRectF bounds = contentBounds();
    for (const DisplayObject* child : children_) {
        if (child != mask_)
            bounds |= child->boundsInParent();
    }
    return bounds;
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const {
    return (stageTransform() * space.stageTransform().inverted()).mapRect(localBounds());
}

QPointF DisplayObject::pointer() const {
    return globalToLocal(stage().pointerPosition());
}

bool DisplayObject::hitsContent(QPointF point) const {
    return contains(contentBounds(), point);
}

QPainterPath DisplayObject::contentArea() const {
    QPainterPath area;
    area.addRect(contentBounds());
    return area;
}

QPainterPath DisplayObject::silhouette() const {
    QPainterPath area = contentArea();
    for (const DisplayObject* child : children_)
        area = area.united(child->transform().map(child->silhouette()));
    return area;
}

// Goes by way of the stage, so the mask may sit elsewhere in the tree. A mask must be set.
QPainterPath DisplayObject::maskArea() const {
    return (mask_->stageTransform() * stageTransform().inverted()).map(mask_->silhouette());
}

// The nudge settles points right on an edge: with a mask from 10 to 20, x = 10 is inside and 20 is
// outside.
bool DisplayObject::isMaskedAt(QPointF point) const {
    return mask_ && !maskArea().contains(point + QPointF(1e-6, 1e-6));
}

bool DisplayObject::hitsShape(QPointF point) const {
    if (isMaskedAt(point))
        return false;
    // Children that are hidden or serve as masks cannot be hit; the object's own `visible_` is not
    // looked at.
    return hitsContent(point) || std::any_of(children_.begin(), children_.end(), [&](const auto* child) {
               return child->visible_ && !child->masked_ &&
                      child->hitsShape(child->transform().inverted().map(point));
           });
}

bool DisplayObject::hitTestPoint(QPointF stagePoint, bool byShape) const {
    return byShape ? hitsShape(globalToLocal(stagePoint))
                   : contains(stageTransform().mapRect(localBounds()), stagePoint);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return intersects(stageTransform().mapRect(localBounds()),
                      other.stageTransform().mapRect(other.localBounds()));
}

void DisplayObject::startDrag() {
    Stage& root = stage();
    root.dragged_ = this;
    // In the parent's coordinates: an object at (50, 50) with the pointer at (60, 55) gets (-10,
    // -5), and pointer plus offset is its position again.
    root.dragOffset_ = position_ - (parent_ ? parent_->pointer() : root.pointerPosition());
    root.cancelSwipe();
}

void DisplayObject::stopDrag() {
    if (stage().dragged_.get() == this)
        stage().dragged_ = nullptr;
}

} // namespace Platform
