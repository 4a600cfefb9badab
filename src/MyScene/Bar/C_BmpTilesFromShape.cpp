/*
 * Keeps the pictures of a bar's icons and copies the one for the present state into one bitmap.
 * `Resize` fixes the cells, the cell size and the look; `CreateAll` then renders pictures for that
 * size, or takes them from a cache shared between bars, and `DrawAt` shows them. Later changes
 * come through `SetState` and `ClearFocus`, which have `show` copy the new picture.
 */
#include "MyScene/Bar/C_BmpTilesFromShape.h"

#include "MyClass/Shell/App.h"
#include "Platform/Core/Run.h"

#include <algorithm>
#include <map>

namespace MyScene::Bar {
namespace {

using namespace Platform;
using namespace CONST::STATE;

// Every scene builds its bars anew, from the same few icons. Only those of one cell size are kept.
struct ImageCache {
    int cellSize = 0;
    std::map<std::pair<IconStyle, QString>, StateImages> images;

    // A new size empties the map first. A returned reference stays good while entries are added,
    // so `CreateAll` can hold pointers to several as long as the size is the same.
    StateImages& at(int size, IconStyle style, const QString& key) {
        if (std::exchange(cellSize, size) != size)
            images.clear();
        return images[{style, key}];
    }
};

// A hover is never stored, so `stored` is one of the other states. A tile stored as normal refuses
// normal even while it looks hovered; `ClearFocus` takes that look away.
bool accepts(unsigned stored, unsigned wanted) {
    const bool byPointer = wanted == ACTIVE || wanted == FOCUSED;
    switch (stored) {
    case TOGGLE_ON: return !byPointer && wanted != NORMAL;
    case INABLED: return !byPointer && wanted != INABLED;
    case ACTIVE: return !byPointer;
    default: return wanted != stored;
    }
}

} // namespace

// `tiles_` takes its length from `wanted_`, which must therefore stay declared before it in the
// class.
C_BmpTilesFromShape::C_BmpTilesFromShape(double width, double height, int divX, int divY, IconStyle style)
    : style_(style), wanted_{{width, height}, divX, divY}, tiles_(static_cast<std::size_t>(wanted_.count())) {
    addChild(bitmap_);
    C_BmpTilesFromShape::Resize();
}

void C_BmpTilesFromShape::CreateAt(MyInterface::IShape& icon, int index, const QString& cacheKey) {
    const Icon one[] = {{icon, index, cacheKey}};
    CreateAll(one);
}

void C_BmpTilesFromShape::CreateAll(std::span<const Icon> icons) {
    // Where each icon's pictures go: its tile's own, or the shared ones when no bar has drawn them yet.
    std::vector<StateImages*> targets;
    std::vector<MyInterface::IShape*> shapes;
    for (const Icon& icon : icons) {
        if (!has(icon.index))
            continue;
        StateImages* target = &tile(icon.index).images;
        if (!icon.cacheKey.isEmpty()) {
            target = &perRun<ImageCache>().at(cellSize_, style_, icon.cacheKey);
            // Two icons with one new key in the same call find the same address, so only the first
            // is drawn; the last loop gives the result to both tiles.
            if ((*target)[NORMAL] || std::find(targets.begin(), targets.end(), target) != targets.end())
                continue;
        }
        targets.push_back(target);
        shapes.push_back(&icon.shape);
    }
    std::vector<StateImages> rendered = look_.render(shapes);
    for (std::size_t i = 0; i < targets.size(); ++i)
        *targets[i] = std::move(rendered[i]);
    for (const Icon& icon : icons) {
        if (has(icon.index) && !icon.cacheKey.isEmpty())
            tile(icon.index).images = perRun<ImageCache>().at(cellSize_, style_, icon.cacheKey);
    }
}

void C_BmpTilesFromShape::DrawAt(MyInterface::IShape& /*icon*/, int index) {
    if (has(index))
        show(index, isStrip() ? NORMAL : tile(index).state, look_.firstOffset);
}

void C_BmpTilesFromShape::SetState(unsigned state, int index) {
    if (!has(index) || state > TOGGLE_OFF || !accepts(tile(index).state, state))
        return;
    // A bar's tile stores its state even without pictures, for `DrawAt` to show later.
    if (isStrip() && !tile(index).images[NORMAL])
        return;
    show(index, state, look_.stateOffset);
    if (state != FOCUSED)
        tile(index).state = state;
}

unsigned C_BmpTilesFromShape::GetState(int index) const {
    return has(index) ? tiles_[static_cast<std::size_t>(index)].state : NORMAL;
}

void C_BmpTilesFromShape::ClearFocus(int hovered) {
    for (int index = 0; has(index); ++index) {
        if (tile(index).state == NORMAL || tile(index).state == TOGGLE_OFF) {
            // A toggled-off tile also becomes normal here; the two states share one picture.
            tile(index).state = NORMAL;
            show(index, index == hovered ? FOCUSED : NORMAL, look_.stateOffset);
        }
    }
}

void C_BmpTilesFromShape::Clear() {
    // The states must go first, since `ClearFocus` passes over pressed, inactive and toggled-on
    // tiles.
    for (Tile& each : tiles_)
        each.state = NORMAL;
    ClearFocus();
}

QRect C_BmpTilesFromShape::GetRect(int index) const {
    const QRectF cell = grid_.cell(index);
    return {toInt(cell.x()), toInt(cell.y()), toInt(cell.width()), toInt(cell.height())};
}

void C_BmpTilesFromShape::SetDivXY(int divX, int divY) {
    // Only the arrangement can change, as from 7 by 1 to 1 by 7: `tiles_` keeps its length.
    wanted_.columns = divX;
    wanted_.rows = divY;
}

void C_BmpTilesFromShape::Resize() {
    grid_ = wanted_;
    cellSize_ = MyClass::App::CellSize();
    look_ = IconLook::of(style_, cellSize_);
    bitmap_.setBitmapData(BitmapData(width(), height()));
    // The new bitmap holds nothing, so `show` must not skip a copy because of what the old one
    // held.
    for (Tile& each : tiles_)
        each.shown = {};
}

void C_BmpTilesFromShape::show(int index, unsigned state, int offset) {
    Tile& target = tile(index);
    const BitmapData& image = target.images.at(state);
    const QPointF centre = grid_.cell(index).center();
    const QPoint at(roundToInt(centre.x() - look_.side / 2) + offset,
                    roundToInt(centre.y() - look_.side / 2) + offset);
    if (!image || (image == target.shown && at == target.shownAt))
        return;
    bitmapData().copyPixels(image, image.rect(), at);
    target.shown = image;
    target.shownAt = at;
}

} // namespace MyScene::Bar
