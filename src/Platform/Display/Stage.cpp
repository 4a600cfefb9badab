/*
 * Finds the object that pointer input should reach, moves a dragged object with the pointer, and
 * runs a layout again after the stage size changes. The hit search goes down from the stage,
 * mapping the point into each object's own coordinates. A watcher compares the size last laid out
 * with the present one.
 */
#include "Platform/Display/Stage.h"

#include "Platform/Core/Run.h"
#include "Platform/Display/ResizeWatcher.h"

namespace Platform {

Stage::Stage() {
    isStage_ = true;
}

// A container that takes the input, or else a leaf that leaves it to its parent.
DisplayObject* Stage::hitWithin(DisplayObject& object, QPointF parentPoint) {
    const QTransform matrix = object.transform();
    if (!object.visible_ || object.masked_ || !matrix.isInvertible())
        return nullptr;
    const QPointF point = matrix.inverted().map(parentPoint);
    if (object.isMaskedAt(point))
        return nullptr;
    auto* container = dynamic_cast<Sprite*>(&object);
    if (!container)
        return object.hitsContent(point) ? &object : nullptr;
    if (!container->childrenInputEnabled_)
        return container->inputEnabled_ && container->hitsShape(point) ? container : nullptr;

    for (auto child = object.children_.rbegin(); child != object.children_.rend(); ++child) {
        DisplayObject* hit = hitWithin(**child, point);
        if (dynamic_cast<Sprite*>(hit))
            return hit;
        // A leaf's hit counts as this container's; with the container's own input off, the search
        // goes on to the children beneath.
        if (hit && container->inputEnabled_)
            return container;
    }
    return container->inputEnabled_ && object.hitsContent(point) ? container : nullptr;
}

DisplayObject& Stage::targetAt(QPointF point) {
    DisplayObject* hit = hitWithin(*this, point);
    return hit ? *hit : *this;
}

void Stage::movePointer(QPointF position) {
    pointer_ = position;
    if (DisplayObject* object = dragged_.get())
        object->setPosition((object->parent() ? object->parent()->pointer() : position) + dragOffset_);
}

ResizeWatcher::ResizeWatcher(std::function<void()> layOut)
    : layOut_(std::move(layOut)), laidOut_(stage().size()) {}

void ResizeWatcher::listen() {
    listening_ = true;
    stage().on(Events::Resize, this, &ResizeWatcher::check);
    // Catches up on a size change missed while not listening. `stop` may come before the posted
    // call runs, so `check` tests `listening_` again.
    if (isOutOfDate())
        post(this, [this] { check(); });
}

void ResizeWatcher::stop() {
    listening_ = false;
    stage().off(Events::Resize, this);
}

void ResizeWatcher::markLaidOut() {
    laidOut_ = stage().size();
}

bool ResizeWatcher::isOutOfDate() const {
    return laidOut_ != stage().size();
}

void ResizeWatcher::check() {
    if (!listening_ || !isOutOfDate())
        return;
    // Marked before the layout runs, so a check during it finds this size done and does not start
    // another.
    markLaidOut();
    // A copy, since laying out may replace the owner of this watcher.
    const auto layOut = layOut_;
    layOut();
}

} // namespace Platform
