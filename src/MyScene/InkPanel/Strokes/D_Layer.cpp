/*
 * Turns pointer samples into strokes, builds their look and paints them on the virtual canvas. A
 * draft opened by `AddDataBegin` and extended by `AddDataMove` becomes a stroke in `AddDataEnd`.
 * Points, rectangle and outline depend on the cell size, so `built` and `buildAll` remake them
 * when the scale code has changed, while a texture is made at the first fill and lasts until the
 * colour changes. Random choices start from the stroke's own seed, so they don't depend on which
 * strokes were drawn before. Undo and redo just move `live_` along the one list.
 */
#include "MyScene/InkPanel/Strokes/D_Layer.h"

#include "MANGA/Tapers/TaperLine3Radius.h"
#include "MyClass/Shell/App.h"
#include "MyDataClass/D_ChunkIO.h"
#include "MyScene/InkPanel/Model.h"
#include "MyScene/InkPanel/Strokes/A_Dynamics.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Parallel.h"
#include "Platform/Core/Run.h"
#include "TILE/Tile_Pencil02.h"
#include "UTIL/MathUtil.h"

using namespace MyDataClass;
using namespace Platform;
using MANGA::Tapers::TaperLine3Radius;
namespace MathUtil = UTIL::MathUtil;

namespace MyScene::InkPanel {
namespace {

// Circles to a segment of the outline.
constexpr int DrawnSamples = 3;
constexpr int LoadedSamples = 2;

void seedWith(const InkStroke& ink) {
    MathUtil::SetSeedXor(ink.seed());
    MathUtil::SetSeed_Int(static_cast<int>(ink.seed()));
}

/// Leaves the generators where the outline's noise expects them.
double jitteredWidth(const InkStroke& ink, int scaleCode) {
    // Seeding on each call makes the width repeatable: the same seed and scale code give the live
    // line and the finished outline the same width. For a thickness of 10 the draw below is passed
    // 10 and 4.
    seedWith(ink);
    const double thickness = ink.style.thicknessAt(scaleCode);
    return MathUtil::XorMinMax(toInt(thickness), toInt(0.4 * thickness));
}

QRectF rectAround(const InkStroke& ink, int scaleCode) {
    QPolygonF points;
    for (const InkPoint& point : ink.points)
        points.append(QPointF(point.x, point.y) * ink.style.scaleFactor(scaleCode));
    // The margin gives even a single point a rectangle with an area: at scale code 3 it is 4.25 on
    // each side, so 8.5 square.
    const double margin = 1.25 + scaleCode;
    return points.boundingRect().adjusted(-margin, -margin, margin, margin);
}

// Remakes what depends on the cell size and notes the scale code, by which a stale stroke is told
// later. The texture stays, as it depends on colour and seed alone.
void build(D_Layer::Stroke& stroke, int scaleCode, int samples) {
    stroke.builtForScaleCode = scaleCode;
    stroke.points = stroke.ink.pointsAt(scaleCode);
    stroke.rect = rectAround(stroke.ink, scaleCode);

    const std::vector<InkPoint>& line = stroke.points;
    const double width = jitteredWidth(stroke.ink, scaleCode);
    TaperLine3Radius::Reset(stroke.ink.seed());
    if (line.size() == 1) {
        // A file may hold a tap as a single point, which is drawn as a dot of half a pixel.
        stroke.outline = {};
        stroke.outline.moveTo(line.front().x, line.front().y);
        stroke.outline.lineTo(line.front().x + 0.5, line.front().y + 0.5);
    } else {
        // Half the width is the base radius, so 7 gives 3.5. For two points `Calc` returns three
        // radii, so the lists may differ in length.
        stroke.outline = TaperLine3Radius::Convert(line, A_Dynamics::Calc(line, width / 2), samples);
    }
    // A path keeps its bounds once they are worked out, which for hundreds of curves takes long: here, where
    // it may happen side by side.
    stroke.outline.controlPointRect();
    stroke.outline.boundingRect();
}

} // namespace

// Read afresh on each call, so a changed cell size makes strokes stale without anyone telling the
// layer.
int D_Layer::getScaleCode() {
    return InkStyle::scaleCodeOf(MyClass::App::CellSize());
}

void D_Layer::SetDirtyBit() {
    model_.SetDirtyBit(index_);
}

// Replaces undone strokes too, and makes all the loaded ones live, so nothing is left to redo.
// Just the ink is taken over here; the look is built when a stroke is first needed.
void D_Layer::Load(const D_LayerData& record) {
    strokes_.clear();
    for (const InkStroke& ink : record.Strokes)
        strokes_.push_back({ink});
    live_ = static_cast<int>(strokes_.size());
    loaded_ = true;
}

std::vector<InkPoint> D_Layer::Data() const {
    if (draft_)
        return draft_->ink.points;
    return live_ > 0 ? strokes_.at(static_cast<std::size_t>(live_ - 1)).ink.points : std::vector<InkPoint>();
}

// Leaves `builtForScaleCode` as it was, so after a change of cell size the points and outline are
// still remade by the next `built`.
void D_Layer::RegetRectList() {
    const int scaleCode = getScaleCode();
    for (auto stroke = strokes_.begin(); stroke != strokes_.begin() + live_; ++stroke)
        stroke->rect = rectAround(stroke->ink, scaleCode);
}

void D_Layer::Clear() {
    ClearTempGraphics();
    strokes_.clear();
    live_ = 0;
    loaded_ = false;
}

// Needs an open draft. The position is brought to whole day pixels and stamped with the time it
// was kept.
void D_Layer::keep(QPointF padPoint) {
    const QPointF point = model_.Zoom().padToDay(padPoint);
    draft_->ink.points.push_back({toInt(point.x()), toInt(point.y()), static_cast<int>(millis())});
}

void D_Layer::AddDataBegin(QPointF padPoint) {
    const InkStyle style{
        .thickness = getScaleCode(), .colorIndex = model_.LineColorIndex(), .scaleCode = getScaleCode()};
    // The first sample goes into `samples` here and into the ink through `keep`. Both lists are
    // therefore never empty while a draft is open, which `front`, `back` and `A_PathEval::Exec`
    // rely on. A draft still open is replaced.
    draft_ = Draft{{style, {}}, {padPoint}};
    keep(padPoint);
    DrawOnline();
}

void D_Layer::AddDataMove(QPointF padPoint) {
    if (!draft_)
        return;
    // The live line passes through every sample, but the ink gets just those that `Exec` accepts.
    draft_->samples.push_back(padPoint);
    if (A_PathEval::Exec(model_.Zoom().padToDay(padPoint), draft_->ink.points))
        keep(padPoint);
    online_.lineTo(padPoint.x(), padPoint.y());
}

void D_Layer::AddDataEnd() {
    if (!draft_)
        return;
    // The last sample is kept without asking `Exec`, so that the stroke ends where the pen did. A
    // plain tap thus has two points before `asStored`.
    keep(draft_->samples.back());
    // The ink has to be moved out before `ClearTempGraphics`, which destroys the draft.
    Stroke stroke{std::move(draft_->ink)};
    stroke.ink.points = asStored(stroke.ink.points);
    ClearTempGraphics();
    build(stroke, getScaleCode(), DrawnSamples);
    canvas_.clear();
    fill(stroke);

    // A new stroke ends the chance of a redo. With five strokes and three live, entries 3 and 4
    // go, the new one lands at 3 and `live_` becomes 4.
    strokes_.erase(strokes_.begin() + live_, strokes_.end());
    Insert(live_, std::move(stroke));
}

void D_Layer::ClearTempGraphics() {
    draft_.reset();
    online_.clear();
}

void D_Layer::DrawOnline() {
    online_.clear();
    if (!draft_)
        return;
    // The ink's width is in day pixels but the samples are in pad pixels, hence the factor: a
    // width of 6 at a `div` of 2 is drawn 12 wide.
    online_.lineStyle(jitteredWidth(draft_->ink, getScaleCode()) * model_.Zoom().div,
                      model_.GetLineColorAt(draft_->ink.style.colorIndex));
    online_.moveTo(draft_->samples.front().x(), draft_->samples.front().y());
    for (const QPointF sample : draft_->samples)
        online_.lineTo(sample.x(), sample.y());
}

// The reference points into `strokes_`, so it must not be held across an `Insert`, `Remove` or
// `Load`. An index outside the list throws, but one of an undone stroke does not.
D_Layer::Stroke& D_Layer::built(int index) {
    Stroke& stroke = strokes_.at(static_cast<std::size_t>(index));
    if (const int scaleCode = getScaleCode(); stroke.builtForScaleCode != scaleCode)
        build(stroke, scaleCode, LoadedSamples);
    return stroke;
}

void D_Layer::texture(std::span<Stroke* const> strokes) {
    // The choices follow each stroke's seed, in order; the joining draws from no generator.
    std::vector<Stroke*> bare;
    // `layers` and `bare` grow together, so that the tile at `i` belongs to `bare[i]`. Strokes
    // that have a texture enter neither.
    std::vector<TILE::PencilLayers> layers;
    for (Stroke* stroke : strokes) {
        if (stroke->texture)
            continue;
        seedWith(stroke->ink);
        const double percent = 100 * MathUtil::Randam_Number_MinMax(0.9, 0.98);
        layers.emplace_back(percent, model_.GetLineColorAt(stroke->ink.style.colorIndex));
        bare.push_back(stroke);
    }
    std::vector<BitmapData> tiles = TILE::PencilLayers::joinAll(layers);
    for (std::size_t i = 0; i < bare.size(); ++i)
        bare[i]->texture = std::move(tiles[i]);
}

// After `DrawAll` has made the textures in one go, the call to `texture` finds nothing to do; for
// a stroke just drawn it makes the one needed.
void D_Layer::fill(Stroke& stroke) {
    Stroke* const one[] = {&stroke};
    texture(one);
    canvas_.beginBitmapFill(stroke.texture);
    canvas_.drawPath(stroke.outline, Winding::NonZero);
    canvas_.endFill();
}

void D_Layer::buildAll() {
    const int scaleCode = getScaleCode();
    // These are pointers into `strokes_`, so the list must not change until the parallel work is
    // done. Each worker writes to its own stroke.
    std::vector<Stroke*> stale;
    for (auto stroke = strokes_.begin(); stroke != strokes_.begin() + live_; ++stroke) {
        if (stroke->builtForScaleCode != scaleCode)
            stale.push_back(&*stroke);
    }
    // Each stroke seeds the generators of its own thread. The noise table is made here, before they read it.
    TaperLine3Radius::Reset();
    inParallel(stale.size(), [&](std::size_t i) { build(*stale[i], scaleCode, LoadedSamples); });
}

void D_Layer::DrawAll(const std::optional<QRectF>& area) {
    canvas_.clear();
    buildAll();
    std::vector<Stroke*> shown;
    for (int index = 0; index < live_; ++index) {
        Stroke& stroke = built(index);
        // The control point rectangle encloses the whole curve, so no stroke that reaches the area
        // is missed, and `build` has already worked it out. Ascending order keeps later strokes on
        // top.
        if (!area || intersects(*area, stroke.outline.controlPointRect()))
            shown.push_back(&stroke);
    }
    texture(shown);
    for (Stroke* stroke : shown)
        fill(*stroke);
}

// With five strokes and four live, +3 stops at 5 and -9 at 0. Nothing is redrawn here.
void D_Layer::UpdateStrokeIndex(int delta) {
    live_ = std::clamp(live_ + delta, 0, static_cast<int>(strokes_.size()));
}

std::vector<InkStroke> D_Layer::LiveStrokes() const {
    std::vector<InkStroke> inks;
    std::transform(strokes_.begin(), strokes_.begin() + live_, std::back_inserter(inks),
                   [](const Stroke& stroke) { return stroke.ink; });
    return inks;
}

double D_Layer::GetScaleFactorAt(int index) {
    return built(index).ink.style.scaleFactor(getScaleCode());
}

// Building first means that the stroke leaves with its look and can be put back by `Insert`
// without a rebuild at the same cell size. The index must be below `live_`, or the count would no
// longer match the list.
D_Layer::Stroke D_Layer::Remove(int index) {
    Stroke stroke = std::move(built(index));
    strokes_.erase(strokes_.begin() + index);
    --live_;
    return stroke;
}

// An index up to `live_` keeps the undone strokes behind the live ones, which the raised count
// depends on.
void D_Layer::Insert(int index, Stroke stroke) {
    strokes_.insert(strokes_.begin() + index, std::move(stroke));
    ++live_;
}

void D_Layer::SetColorAt(int index, int colorIndex) {
    Stroke& stroke = built(index);
    stroke.ink.style.colorIndex = colorIndex;
    // The colour is part of the texture, so the next fill has to make a new one. The outline stays
    // valid.
    stroke.texture = {};
}

StrokeHit D_Layer::TryToSelect(QPointF padPoint) {
    const QPointF target = model_.Zoom().padToDay(padPoint);
    StrokeHit hit;
    // Squared distances are enough for comparing: an offset of 3 and 4 counts as 25. On a tie the
    // earlier stroke wins, and if no rectangle holds the target both indices stay -1.
    double nearest = std::numeric_limits<double>::infinity();
    for (int index = 0; index < live_; ++index) {
        const Stroke& stroke = built(index);
        if (!contains(stroke.rect, target))
            continue;
        for (std::size_t k = 0; k < stroke.points.size(); ++k) {
            const QPointF away = QPointF(stroke.points[k].x, stroke.points[k].y) - target;
            if (const double distance = QPointF::dotProduct(away, away); distance < nearest) {
                nearest = distance;
                hit = {index, static_cast<int>(k)};
            }
        }
    }
    return hit;
}

std::vector<int> D_Layer::TryToSelectRect(const QRectF& padRect) {
    const auto cornerOf = [this](QPointF padPoint) {
        const QPointF point = model_.Zoom().padToDay(padPoint);
        return QPointF(toInt(point.x()), toInt(point.y()));
    };
    // The corners are brought to whole pixels in the same way as `keep` does with points.
    const QRectF region(cornerOf(padRect.topLeft()), cornerOf(padRect.bottomRight()));
    const auto isInside = [&](const InkPoint& point) { return contains(region, QPointF(point.x, point.y)); };
    std::vector<int> picked;
    for (int index = 0; index < live_; ++index) {
        const Stroke& stroke = built(index);
        // The rectangle test spares most work on distant strokes. A stroke that crosses the region
        // without a point in it is not picked.
        if (intersects(stroke.rect, region) &&
            std::any_of(stroke.points.begin(), stroke.points.end(), isInside))
            picked.push_back(index);
    }
    return picked;
}

} // namespace MyScene::InkPanel
