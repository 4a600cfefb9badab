#include "MyClass/Calendar/C_InkBitmap.h"

#include "MANGA/CatmullRom.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/R.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Sprite.h"
#include "UI/F_ColorPalette.h"
#include "UTIL/MathUtil.h"

#include <algorithm>

using namespace MyDataClass;
using namespace Platform;

namespace MyClass {
namespace {

// A day's pad is 7.5 cells a side.
constexpr double PadToTile = 1 / 7.5;
constexpr int SamplesPerSpan = 3;
// How far, in the tile's pixels, a drawn line may stray from the spline.
constexpr double Tolerance = 0.15;

// Shrunk into a cell, most samples lie a fraction of a pixel apart. Leaving out those that a straight line
// passes anyway looks the same and strokes several times faster.
void drawSimplified(Graphics& graphics, const QPolygonF& samples) {
    const auto strays = [&](qsizetype from, qsizetype to) {
        const QPointF chord = samples[to] - samples[from];
        const double squaredLength = QPointF::dotProduct(chord, chord);
        return std::any_of(samples.begin() + from + 1, samples.begin() + to, [&](QPointF sample) {
            const QPointF offset = sample - samples[from];
            const double along = squaredLength > 0 ? QPointF::dotProduct(offset, chord) / squaredLength : 0;
            const QPointF away = (offset - chord * std::clamp(along, 0.0, 1.0)) * PadToTile;
            return QPointF::dotProduct(away, away) > Tolerance * Tolerance;
        });
    };
    // Keeps the search short on a long straight line.
    constexpr qsizetype LongestRun = 32;

    graphics.moveTo(samples.front().x(), samples.front().y());
    qsizetype from = 0;
    for (qsizetype to = 2; to < samples.size(); ++to) {
        if (to - from > LongestRun || strays(from, to)) {
            from = to - 1;
            graphics.lineTo(samples[from].x(), samples[from].y());
        }
    }
    graphics.lineTo(samples.back().x(), samples.back().y());
}

void drawStroke(Graphics& graphics, const std::vector<InkPoint>& points, double width, Rgb color) {
    const InkPoint& first = points.front();
    const bool isTap = std::all_of(points.begin(), points.end(), [&](const InkPoint& point) {
        return point.x == first.x && point.y == first.y;
    });
    if (isTap) {
        // With flat ends so short a line would leave no mark in the cell.
        graphics.lineStyle(width, color, 1, Caps::Round);
        graphics.moveTo(first.x, first.y);
        graphics.lineTo(first.x + 0.5, first.y + 0.5);
        return;
    }
    std::vector<int> coordinates;
    coordinates.reserve(2 * points.size());
    for (const InkPoint& point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    graphics.lineStyle(width, color, 1, Caps::None);
    drawSimplified(graphics, MANGA::CatmullRom::Sample(coordinates, false, SamplesPerSpan));
}

void drawStrokes(Graphics& graphics, const std::vector<InkStroke>& strokes, int scaleCode,
                 const std::vector<Rgb>& palette) {
    if (strokes.empty())
        return;
    // The last stroke seeds the widths of them all, so a file looks the same every time.
    UTIL::MathUtil::SetSeedXor(strokes.back().seed());
    UTIL::MathUtil::SetSeed_Int(static_cast<int>(strokes.back().seed()));
    for (const InkStroke& stroke : strokes) {
        const double thickness = stroke.style.thicknessAt(scaleCode);
        const auto width = UTIL::MathUtil::XorMinMax(toInt(thickness), toInt(0.4 * thickness));
        drawStroke(graphics, stroke.pointsAt(scaleCode), width,
                   palette[static_cast<std::size_t>(stroke.style.colorIndex)]);
    }
}

} // namespace

C_InkBitmap::C_InkBitmap() : palette_(UI::F_ColorPalette::Create(CONST::PALETTE::BASIC27)) {
    App::InkBmp = &bitmap_;
}

C_InkBitmap::~C_InkBitmap() {
    if (App::InkBmp == &bitmap_)
        App::InkBmp = nullptr;
}

void C_InkBitmap::Show() {
    bitmap_.setPosition(0, App::CellSize());
    App::MainCalendarPanel->addChild(bitmap_);
}

void C_InkBitmap::LoadAsync() {
    const int s = App::CellSize();
    App::InkBitmapData = BitmapData(GridColumns * s, GridRows * s);
    bitmap_.setBitmapData(App::InkBitmapData);
    App::R->once(R::LoadedAll, this, &C_InkBitmap::drawDays);
    App::R->OpenAsync(ResourceId::InkDat);
}

void C_InkBitmap::drawDays() {
    BitmapData pixels = bitmap_.bitmapData();
    const int s = pixels.width() / GridColumns;
    Shape drawing;
    for (int index = 0; index < GridCells; ++index) {
        const auto& day = App::R->InkDataList()[static_cast<std::size_t>(index)];
        if (!day)
            continue;
        drawing.graphics().clear();
        drawStrokes(drawing.graphics(), day->GetDataAt(0).Strokes, InkStyle::scaleCodeOf(s), palette_);
        const auto cell = CalPosMN::fromIndex(index);
        const QRect tile(s * cell.m, s * cell.n, s, s);
        pixels.draw(drawing, scaleThenMove(PadToTile, PadToTile, tile.x(), tile.y()), {.clip = tile});
    }
    dispatch(LOADED);
}

} // namespace MyClass
