#include "MyClass/Calendar/C_InkBitmap.h"

#include "CONST/Icons.h"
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
// passes anyway looks the same and draws several times faster.
QPolygonF simplified(const QPolygonF& samples) {
    const auto strays = [&](qsizetype from, qsizetype to) {
        const QPointF chord = samples[to] - samples[from];
        const double squaredLength = QPointF::dotProduct(chord, chord);
        const QPointF measure = squaredLength > 0 ? chord / squaredLength : QPointF();
        return std::any_of(samples.begin() + from + 1, samples.begin() + to, [&](QPointF sample) {
            const QPointF offset = sample - samples[from];
            const QPointF away = offset - chord * std::clamp(QPointF::dotProduct(offset, measure), 0.0, 1.0);
            return QPointF::dotProduct(away, away) > Tolerance * Tolerance;
        });
    };
    // Keeps the search short on a long straight line.
    constexpr qsizetype LongestRun = 32;

    QPolygonF kept;
    kept.reserve(samples.size());
    kept.append(samples.front());
    qsizetype from = 0;
    for (qsizetype to = 2; to < samples.size(); ++to) {
        if (to - from > LongestRun || strays(from, to)) {
            from = to - 1;
            kept.append(samples[from]);
        }
    }
    kept.append(samples.back());
    return kept;
}

QPolygonF pathOf(const std::vector<InkPoint>& points, const QTransform& padToTile) {
    const QPointF first(points.front().x, points.front().y);
    // A tap kept as a single point, as a file may hold it.
    if (points.size() == 1)
        return QList{padToTile.map(first), padToTile.map(first + QPointF(0.5, 0.5))};
    const auto isAtFirst = [first](const InkPoint& point) { return QPointF(point.x, point.y) == first; };
    // A tap drawn here, kept twice: the line would have no length and vanish.
    if (std::all_of(points.begin(), points.end(), isAtFirst))
        return QList{padToTile.map(first)};

    std::vector<int> coordinates;
    coordinates.reserve(2 * points.size());
    for (const InkPoint& point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    return simplified(padToTile.map(MANGA::CatmullRom::Sample(coordinates, false, SamplesPerSpan)));
}

/// From this thread's generators, which are left as the days drawn one after another leave them.
std::vector<double> widthsOf(const std::vector<InkStroke>& strokes, int scaleCode) {
    if (strokes.empty())
        return {};
    // The last stroke seeds the widths of them all, so a file looks the same every time.
    UTIL::MathUtil::SetSeedXor(strokes.back().seed());
    UTIL::MathUtil::SetSeed_Int(static_cast<int>(strokes.back().seed()));
    std::vector<double> widths;
    for (const InkStroke& stroke : strokes) {
        const double thickness = stroke.style.thicknessAt(scaleCode);
        widths.push_back(UTIL::MathUtil::XorMinMax(toInt(thickness), toInt(0.4 * thickness)) * PadToTile);
    }
    return widths;
}

/// Touches nothing shared, so that the days are made side by side.
std::vector<FineLine> linesOf(const std::vector<InkStroke>& strokes, const std::vector<double>& widths,
                              const QRect& tile, const std::vector<Rgb>& palette) {
    const int scaleCode = InkStyle::scaleCodeOf(tile.width());
    const QTransform padToTile = scaleThenMove(PadToTile, PadToTile, tile.x(), tile.y());
    std::vector<FineLine> lines;
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        lines.push_back({pathOf(strokes[k].pointsAt(scaleCode), padToTile), widths[k],
                         palette[static_cast<std::size_t>(strokes[k].style.colorIndex)]});
    }
    return lines;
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

void C_InkBitmap::ReadyBitmap(int cellSize) {
    BitmapData::readyRecycled(GridColumns * cellSize, GridRows * cellSize);
}

void C_InkBitmap::LoadAsync() {
    const int s = App::CellSize();
    App::InkBitmapData = BitmapData::recycled(GridColumns * s, GridRows * s);
    bitmap_.setBitmapData(App::InkBitmapData);
    App::R->once(R::LoadedAll, this, &C_InkBitmap::drawDays);
    App::R->OpenAsync(CONST::RES::ink_dat);
}

void C_InkBitmap::drawDays() {
    BitmapData pixels = bitmap_.bitmapData();
    const int s = pixels.width() / GridColumns;
    std::vector<QRect> tiles;
    std::vector<const std::vector<InkStroke>*> strokes;
    std::vector<std::vector<double>> widths;
    for (int index = 0; index < GridCells; ++index) {
        const auto& day = App::R->InkDataList()[static_cast<std::size_t>(index)];
        if (!day)
            continue;
        const auto cell = CalPosMN::fromIndex(index);
        tiles.emplace_back(s * cell.m, s * cell.n, s, s);
        strokes.push_back(&day->GetDataAt(0).Strokes);
        widths.push_back(widthsOf(*strokes.back(), InkStyle::scaleCodeOf(s)));
    }
    pixels.drawFineLines(tiles,
                         [&](std::size_t k) { return linesOf(*strokes[k], widths[k], tiles[k], palette_); });
    dispatch(LOADED);
}

} // namespace MyClass
