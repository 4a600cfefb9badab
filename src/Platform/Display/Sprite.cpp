/*
 * Keeps a container's ordered children and their parent links in step, and tells a subtree when it
 * joins or leaves the stage. The tree is changed first and events go out last, so listeners find
 * the new state.
 */
#include "Platform/Display/Sprite.h"

#include "Platform/Core/Scheduler.h"

namespace Platform {

namespace {

void collectListening(DisplayObject& object, EventType<> type, std::vector<Weak<DisplayObject>>& found) {
    if (object.hasListener(type))
        found.emplace_back(&object);
    if (const auto* container = dynamic_cast<Sprite*>(&object)) {
        for (DisplayObject* child : container->children())
            collectListening(*child, type, found);
    }
}

// Listeners are gathered before the first call, parents ahead of children, because a listener may
// rearrange the tree or destroy objects; the weak references skip those that are gone.
void announce(DisplayObject& subtree, EventType<> type) {
    std::vector<Weak<DisplayObject>> listening;
    collectListening(subtree, type, listening);
    const Dispatching dispatching;
    for (const auto& object : listening) {
        if (object)
            object->dispatch(type);
    }
}

} // namespace

void Sprite::addChildAt(DisplayObject& child, int index) {
    if (child.parent_ == this && childIndex(child) == std::clamp(index, 0, numChildren() - 1))
        return;
    const bool wasOnStage = child.isOnStage();
    child.leaveParent();
    // The index counts after the child has left its old place: moving A to 1 in A, B, C gives B,
    // A, C. Too large an index appends.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), &child);
    child.parent_ = this;
    child.placementChanged();
    // A move within the stage, or wholly off it, sends no event.
    if (wasOnStage != isOnStage())
        announce(child, wasOnStage ? Events::RemovedFromStage : Events::AddedToStage);
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this)
        return;
    child.leaveParent();
    if (isOnStage())
        announce(child, Events::RemovedFromStage);
}

void Sprite::removeChildren() {
    while (!children_.empty())
        removeChild(*children_.back());
}

// Gives -1 for an object that is not a direct child.
int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::find(children_.begin(), children_.end(), &child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

DisplayObject* Sprite::childByName(const QString& name) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const DisplayObject* child) { return child->name() == name; });
    return found == children_.end() ? nullptr : *found;
}

// Climbs from `object` through its parents; a sprite contains itself.
bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
}

} // namespace Platform
