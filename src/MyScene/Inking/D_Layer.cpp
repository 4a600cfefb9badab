/*
 * Holds one layer's strokes, draws them and finds the one under a press. A stroke in progress
 * collects each sample for the live trace but records only the points that pass a filter;
 * `AddDataEnd` turns it into a finished stroke with an outline and a rectangle for picking. A step
 * of undo or redo over a drawn stroke leaves the list alone: `shown_` says how many strokes from
 * its front count, and drawing and picking stop there.
 */
#include "MyScene/Inking/D_Layer.h"

#include "MANGA/Tapers/TaperLine3Radius.h"
#include "MyScene/InkPanel/Strokes/A_Dynamics.h"
#include "MyScene/Inking/InkPad_Model.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "TILE/Tile_Pencil02.h"
#include "UTIL/MathUtil.h"

using namespace Platform;
using namespace UTIL;
using MyScene::InkPanel::A_Dynamics;
using MyScene::InkPanel::A_PathEval;

namespace MyScene::Inking {
namespace {

constexpr int SamplesPerSegment = 3;
constexpr double PickMargin = 10;
/// A line this short shows as a round dot.
constexpr QPointF DotStep(0.5, 0.5);

QPointF positionOf(const Point& point) {
    return QPoint(point.x, point.y);
}

QPainterPath outlineOf(std::span<const Point> points, double width) {
    if (points.size() > 1)
        return MANGA::Tapers::TaperLine3Radius::Convert(points, A_Dynamics::Calc(points, width / 2),
                                                        SamplesPerSegment);
    // The caller must supply at least one point, which `front` relies on.
    QPainterPath dot(positionOf(points.front()));
    dot.lineTo(dot.currentPosition() + DotStep);
    return dot;
}

QRectF rectOf(std::span<const Point> points) {
    QPoint least(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    // Starting from (0, 0) is enough because coordinates are not negative. Points (20, 30) and
    // (50, 40) give a rectangle from (10, 20) to (60, 50).
    QPoint most;
    for (const Point& point : points) {
        least = {std::min(least.x(), point.x), std::min(least.y(), point.y)};
        most = {std::max(most.x(), point.x), std::max(most.y(), point.y)};
    }
    return QRectF(QPointF(least), QPointF(most)).adjusted(-PickMargin, -PickMargin, PickMargin, PickMargin);
}

} // namespace

void D_Layer::AddDataBegin(double x, double y) {
    open_ = {model_.PenStyle(), {}};
    samples_ = {QPointF(x, y)};
    keep({x, y});
    // Needs the style set above, and `DrawOnline` in turn needs the width.
    width_ = seedWidth({x, y}, open_.style.thickness);
    DrawOnline();
}

void D_Layer::AddDataMove(double x, double y) {
    if (IsStrokeEnded())
        return;
    samples_.append({x, y});
    if (A_PathEval::Exec({x, y}, open_.points))
        keep({x, y});
    online_.lineTo(x, y);
}

void D_Layer::AddDataEnd() {
    if (IsStrokeEnded())
        return;
    // The end of the line is kept even where the filter passed it over.
    if (samples_.size() > 1)
        keep(samples_.last());
    // A new stroke drops those that were undone: of 5 strokes with 3 shown, the last 2 go, the new
    // one becomes the fourth and `shown_` is 4.
    strokes_.resize(static_cast<std::size_t>(shown_++));
    strokes_.push_back({open_, outlineOf(open_.points, width_), rectOf(open_.points)});
    open_ = {};
    samples_.clear();

    canvas_.clear();
    fill(strokes_.back());
    online_.clear();
}

void D_Layer::CloseStroke() {
    if (!open_.points.empty())
        keep(positionOf(open_.points.front()));
}

void D_Layer::DrawOnline() {
    online_.clear();
    if (samples_.isEmpty())
        return;
    const QPointF start = samples_.first();
    online_.lineStyle(width_, model_.LineColor());
    // Starting half a unit off gives a lone sample a line to show: one at (20, 30) runs from
    // (20.5, 30.5) to (20, 30).
    online_.moveTo(start.x() + DotStep.x(), start.y() + DotStep.y());
    for (const QPointF sample : std::as_const(samples_))
        online_.lineTo(sample.x(), sample.y());
}

void D_Layer::UpdateStrokeIndex(int delta) {
    shown_ = std::clamp(shown_ + delta, 0, static_cast<int>(strokes_.size()));
}

DrawnStroke D_Layer::Remove(int index) {
    DrawnStroke stroke = StrokeAt(index);
    strokes_.erase(strokes_.begin() + index);
    // The index has to name a shown stroke, or the count would hide another one.
    --shown_;
    return stroke;
}

void D_Layer::Insert(int index, DrawnStroke stroke) {
    strokes_.insert(strokes_.begin() + index, std::move(stroke));
    ++shown_;
}

void D_Layer::SetStyle(int index, PadStyle style) {
    strokes_.at(static_cast<std::size_t>(index)).data.style = style;
}

void D_Layer::DrawAll() {
    canvas_.clear();
    for (int index = 0; index < shown_; ++index)
        fill(StrokeAt(index));
}

Hit D_Layer::TryToSelect(double x, double y) const {
    Hit hit;
    double nearest = std::numeric_limits<double>::infinity();
    for (int strokeIndex = 0; strokeIndex < shown_; ++strokeIndex) {
        const DrawnStroke& stroke = StrokeAt(strokeIndex);
        // The rectangle only decides which strokes are compared; the nearest point then wins at
        // whatever distance, the earlier one on a tie.
        if (!contains(stroke.rect, {x, y}))
            continue;
        int pointIndex = 0;
        for (const Point& point : stroke.data.points) {
            const QPointF way = positionOf(point) - QPointF(x, y);
            if (const double squared = QPointF::dotProduct(way, way); squared < nearest) {
                nearest = squared;
                hit = {strokeIndex, pointIndex};
            }
            ++pointIndex;
        }
    }
    return hit;
}

void D_Layer::RegetRectList() {
    for (DrawnStroke& stroke : strokes_)
        stroke.rect = rectOf(stroke.data.points);
}

void D_Layer::Load(const D_LayerData& stored) {
    Clear();
    for (const Stroke& stroke : stored.Strokes) {
        // The stored stroke has no width, so it is worked out from the first point, which must
        // exist.
        const double width = seedWidth(positionOf(stroke.points.at(0)), stroke.style.thickness);
        strokes_.push_back({stroke, outlineOf(stroke.points, width), {}});
    }
    shown_ = static_cast<int>(strokes_.size());
    RegetRectList();
}

void D_Layer::Clear() {
    strokes_.clear();
    shown_ = 0;
    open_ = {};
    samples_.clear();
}

double D_Layer::seedWidth(QPointF start, int thickness) {
    // Seeding before the draw ties the width to the start: (12, 34) gives the seed 1234. For a
    // thickness of 10 the bounds are 10 and 4.
    model_.Seed = toUint(100 * start.x() + start.y());
    MathUtil::SetSeedXor(model_.Seed);
    MathUtil::SetSeed_Int(static_cast<int>(model_.Seed));
    return MathUtil::XorMinMax(thickness, toInt(0.4 * thickness));
}

void D_Layer::keep(QPointF sample) {
    open_.points.push_back({toInt(sample.x()), toInt(sample.y()), static_cast<int>(millis())});
}

void D_Layer::fill(const DrawnStroke& stroke) {
    // The colour is looked up at each draw, so a style set later shows with the next redraw.
    const Rgb color = model_.ColorAt(stroke.data.style.colorIndex);
    canvas_.beginBitmapFill(TILE::Tile_Pencil02(100 * MathUtil::Random(0.9, 0.98), color));
    // With an even-odd rule, a line that crosses itself would have holes at the crossings.
    canvas_.drawPath(stroke.outline, Winding::NonZero);
    canvas_.endFill();
}

} // namespace MyScene::Inking
