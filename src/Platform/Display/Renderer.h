#pragma once

#include "Platform/Display/DisplayObject.h"

#include <QImage>

namespace Platform {

/// An object as its filters left it, for one scale and rotation.
struct FilterCache {
    QTransform linear;
    QPoint offset;
    QImage image;
};

/// The parts of the stage that need painting, batched into a few rectangles.
class Damage {
public:
    void add(QRect area);
    const std::vector<QRect>& areas() const { return areas_; }

private:
    std::vector<QRect> areas_;
};

/// Paints display trees and finds what has changed in them.
class Renderer {
public:
    /// Adds whatever looks different since the last call.
    static void collectDamage(Stage& stage, Damage& damage);

    /// Paints `object` and its children within `clip`. `matrix` takes its own coordinates to the painter's
    /// pixels; its placement, alpha and visibility are the caller's business.
    static void paint(QPainter& painter, const DisplayObject& object, const QTransform& matrix, QRect clip);

    /// Paints a picture at the painter's origin. `shrunk` keeps the averaged copy that a large reduction
    /// needs.
    static void paintImage(QPainter& painter, const QImage& image, QImage& shrunk);

    /// The whole pixels that painting something with these bounds may touch.
    static QRect pixelsAround(const QRectF& bounds, int reach = 0);

private:
    struct Survey {
        Damage& damage;
        /// Objects whose masks moved along with an ancestor.
        std::vector<DisplayObject*> remasked;
    };

    static bool hasEffects(const DisplayObject& object);
    static void survey(DisplayObject& object, const QTransform& parentMatrix, QRect clip, bool covered,
                       Survey& state);
    static void paintPlain(QPainter& painter, const DisplayObject& object, const QTransform& matrix,
                           QRect clip);
    static void paintFiltered(QPainter& painter, const DisplayObject& object, const QTransform& matrix,
                              QRect clip);
};

} // namespace Platform
