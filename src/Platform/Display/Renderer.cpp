/*
 * Finds what changed in a display tree and draws such a tree. `collectDamage` walks the flagged
 * branches, clears their flags, records in `painted_` the stage pixels an object now covers and
 * hands outdated and new areas to `Damage`, which merges them. `paint` draws an object and its
 * children within a clip, directly through `paintPlain` or, with filters or a colour transform,
 * from a cached offscreen picture. Both sides measure with `pixelsAround`, so the damage reported
 * agrees with what painting may touch.
 */
#include "Platform/Display/Renderer.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"

#include <QPainter>

namespace Platform {

namespace {

constexpr size_t MostDamagedAreas = 6;
/// No picture reaches further from its origin.
constexpr QRect LargestPicture(-4096, -4096, 8192, 8192);

// True for a start point and four lines that each run along one axis. `clipTo` can then clip to
// whole pixels; a rotated rectangle fails because both coordinates change along a side.
bool isUpright(const QPainterPath& path) {
    if (path.elementCount() != 5)
        return false;
    for (int i = 1; i < 5; ++i) {
        const auto from = path.elementAt(i - 1);
        const auto to = path.elementAt(i);
        if (!to.isLineTo() || (from.x != to.x && from.y != to.y))
            return false;
    }
    return true;
}

QPoint nearestPixel(double x, double y) {
    return {roundToInt(x), roundToInt(y)};
}

/// Returns what is left of `clip`.
QRect clipTo(QPainter& painter, const QPainterPath& area, QRect clip) {
    const QRectF bounds = area.boundingRect() & QRectF(clip);
    // The area is already in the painter's pixels, so a transform left on the painter would move
    // it a second time.
    painter.resetTransform();
    if (isUpright(area)) {
        // QRect takes its last pixel, not its edge, hence the - 1: bounds from 10.4 to 20.6 give
        // pixels 10 to 20. An empty overlap gives corners (0, 0) and (-1, -1), an empty rectangle,
        // and `paint` then draws nothing.
        clip = QRect(nearestPixel(bounds.left(), bounds.top()),
                     nearestPixel(bounds.right() - 1, bounds.bottom() - 1));
        painter.setClipRect(clip, Qt::IntersectClip);
        return clip;
    }
    painter.setClipPath(area, Qt::IntersectClip);
    return bounds.toAlignedRect();
}

} // namespace

void Damage::add(QRect area) {
    if (area.isEmpty())
        return;
    const auto absorbs = [&](const QRect& other) {
        // A full list absorbs everything: with six areas held, a seventh that touches none of them
        // still merges all into one rectangle.
        if (!other.intersects(area) && areas_.size() < MostDamagedAreas)
            return false;
        area |= other;
        return true;
    };
    // Each merge enlarges `area`, which may now touch a rectangle already passed over, so this
    // repeats until a pass absorbs nothing. The stored areas therefore never overlap.
    while (std::erase_if(areas_, absorbs) > 0) {
    }
    areas_.push_back(area);
}

QRect Renderer::pixelsAround(const QRectF& bounds, int reach) {
    constexpr double Far = 1e6;
    // The margin of 2 gives a line without height an area, and the cut at `Far` keeps the
    // conversion to integers in range.
    const QRectF near = bounds.adjusted(-2, -2, 2, 2) & QRectF(-Far, -Far, 2 * Far, 2 * Far);
    if (bounds.isNull() || !near.isValid())
        return {};
    return near.toAlignedRect().adjusted(-reach, -reach, reach, reach);
}

bool Renderer::hasEffects(const DisplayObject& object) {
    return !object.filters_.empty() || object.colorTransform_;
}

void Renderer::collectDamage(Stage& stage, Damage& damage) {
    const QRect screen(QPoint(), stage.size());
    Survey state{damage, {}};
    survey(stage, {}, screen, false, state);
    // A mask that moved with its ancestor changes the look of an object that may lie in another
    // branch, perhaps one already surveyed. Such objects are gathered first, marked, and picked up
    // by the second pass.
    for (DisplayObject* object : state.remasked)
        object->placementChanged();
    survey(stage, {}, screen, false, state);
}

// Brings `painted_` up to date. `covered`: an ancestor is being repainted whole.
void Renderer::survey(DisplayObject& object, const QTransform& parentMatrix, QRect clip, bool covered,
                      Survey& state) {
    if (!covered && !object.changed_ && !object.changedBelow_)
        return;
    // A change anywhere below can alter the whole filtered picture, so an object with effects is
    // repainted whole.
    const bool whole = covered || object.changed_ || hasEffects(object);
    const QRect before = std::exchange(object.painted_, {});
    const QRect vacated = std::exchange(object.vacated_, {});
    const QRectF changedArea = std::exchange(object.changedArea_, {});
    object.changed_ = object.changedBelow_ = false;
    if (object.masked_ && covered)
        state.remasked.push_back(object.masked_);

    const bool shown = object.visible_ && object.alpha_ > 0 && !object.masked_;
    if (shown) {
        const QTransform matrix = object.transform() * parentMatrix;
        if (object.mask_)
            clip &= pixelsAround(matrix.map(object.maskArea()).boundingRect());
        QRect painted = pixelsAround(matrix.mapRect(object.contentBounds()));
        for (DisplayObject* child : object.children_) {
            survey(*child, matrix, clip, whole, state);
            painted |= child->painted_;
        }
        // The children's areas are already cut to the clip, while filters work from the full
        // bounds and draw beyond them by their reach.
        if (hasEffects(object))
            painted = pixelsAround(matrix.mapRect(object.localBounds()), reachOf(object.filters_));
        object.painted_ = painted & clip;
        if (!whole) {
            state.damage.add(vacated & clip);
            state.damage.add(pixelsAround(matrix.mapRect(changedArea)) & clip);
        }
    }
    // Both the old and the new place need painting. A covered object adds nothing, since the
    // ancestor being repainted whole reports for it.
    if (whole && !covered) {
        state.damage.add(before);
        state.damage.add(object.painted_);
    }
}

void Renderer::paint(QPainter& painter, const DisplayObject& object, const QTransform& matrix, QRect clip) {
    // `paintPlain` needs the inverse to find the visible part in the object's own coordinates.
    if (!matrix.isInvertible())
        return;
    if (object.mask_) {
        painter.save();
        clip = clipTo(painter, matrix.map(object.maskArea()), clip);
    }
    if (!clip.isEmpty())
        (hasEffects(object) ? paintFiltered : paintPlain)(painter, object, matrix, clip);
    if (object.mask_)
        painter.restore();
}

void Renderer::paintPlain(QPainter& painter, const DisplayObject& object, const QTransform& matrix,
                          QRect clip) {
    if (pixelsAround(matrix.mapRect(object.contentBounds())).intersects(clip)) {
        painter.setTransform(matrix);
        object.paintContent(painter, matrix.inverted().mapRect(QRectF(clip).adjusted(-2, -2, 2, 2)));
    }
    // Opacity multiplies down the tree: a child of alpha 0.5 under a painter at 0.5 is drawn at
    // 0.25. It is set afresh for each child and put back for the caller.
    const double opacity = painter.opacity();
    for (const DisplayObject* child : object.children_) {
        if (!child->visible_ || child->alpha_ <= 0 || child->masked_)
            continue;
        painter.setOpacity(opacity * child->alpha_);
        paint(painter, *child, child->transform() * matrix, clip);
    }
    painter.setOpacity(opacity);
}

void Renderer::paintFiltered(QPainter& painter, const DisplayObject& object, const QTransform& matrix,
                             QRect clip) {
    const QTransform linear(matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), 0, 0);
    const QPoint origin = nearestPixel(matrix.dx(), matrix.dy());
    auto& cache = object.filterCache_;
    // The key leaves out the translation, so a moved object reuses its picture. Only scale and
    // rotation are compared; whatever else alters the picture must reset `filterCache_`.
    if (!cache || cache->linear != linear) {
        const QRect area =
            pixelsAround(linear.mapRect(object.localBounds()), reachOf(object.filters_)) & LargestPicture;
        if (!area.translated(origin).intersects(clip))
            return;
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        {
            // The block ends the painter before the filters work on the image. The whole area is
            // drawn, not just `clip`, because the cached picture may later show at another place.
            QPainter offscreen(&image);
            offscreen.setRenderHints(painter.renderHints());
            paintPlain(offscreen, object, linear * QTransform::fromTranslate(-area.x(), -area.y()),
                       image.rect());
        }
        for (const Filter& filter : object.filters_)
            applyFilter(image, filter);
        if (object.colorTransform_)
            applyFilter(image, ColorMatrixFilter::from(*object.colorTransform_));
        cache = std::make_unique<FilterCache>(FilterCache{linear, area.topLeft(), image});
    }
    painter.resetTransform();
    painter.drawImage(origin + cache->offset, cache->image);
}

void Renderer::paintImage(QPainter& painter, const QImage& image, QImage& shrunk) {
    const QTransform matrix = painter.transform();
    const QImage* picture = &image;
    const double scaleX = std::hypot(matrix.m11(), matrix.m12());
    const double scaleY = std::hypot(matrix.m21(), matrix.m22());
    // Interpolation reads four pixels only: thin lines would fall between them.
    if (std::min(scaleX, scaleY) < 0.7 && painter.testRenderHint(QPainter::SmoothPixmapTransform)) {
        // A 200 by 100 picture at scale 0.25 is averaged down to 50 by 25 and the painter scaled
        // up by 4, which leaves a scale of 1. `shrunk` is renewed only when the size differs, so
        // the caller must clear it when the picture changes.
        const QSize size(std::max(1, roundToInt(image.width() * std::min(scaleX, 1.0))),
                         std::max(1, roundToInt(image.height() * std::min(scaleY, 1.0))));
        if (shrunk.size() != size)
            shrunk = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture = &shrunk;
        painter.scale(static_cast<double>(image.width()) / size.width(),
                      static_cast<double>(image.height()) / size.height());
    }
    // Without scaling or rotation left, whole-pixel placement avoids blurring. The painter's
    // transform stays changed afterwards.
    if (const QTransform& rest = painter.transform(); rest.type() <= QTransform::TxTranslate) {
        const QPoint origin = nearestPixel(rest.dx(), rest.dy());
        painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    }
    painter.drawImage(0, 0, *picture);
}

} // namespace Platform
