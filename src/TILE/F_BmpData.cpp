/*
 * Hands out background tiles by kind. `Create` looks in a cache held per run, under a key made
 * from the kind and, for the fine grid, its context. An empty slot is filled by `makeTile`, and
 * the caller gets a clone, so that `tintedDots` can recolour its tile without changing the one
 * that later callers receive.
 */
#include "TILE/F_BmpData.h"

#include "CONST/Icons.h"
#include "Platform/Core/Run.h"
#include "TILE/Tiles.h"

#include <map>

namespace TILE {
namespace {

using namespace Platform;
namespace Kind = CONST::TILE;

struct TileCache {
    std::map<QString, BitmapData> tiles;
};

QString cacheKey(const QString& kind, const TileContext& context) {
    if (kind != Kind::GridFine)
        return kind;
    return QString("%1 %2 %3 %4")
        .arg(kind)
        .arg(context.fillColor)
        .arg(context.gridUnitSize)
        .arg(context.gridDivide);
}

BitmapData makeTile(const QString& kind, const TileContext& context) {
    constexpr Rgb GridLine = 0xBBDEFB;
    if (kind == Kind::Grid)
        return TileGrid(TileGrid::LT, GridLine, 0xFFFFFA, context.gridUnitSize);
    if (kind == Kind::GridFine)
        return TileGrid(TileGrid::GRID, GridLine, context.fillColor, context.gridUnitSize,
                        context.gridDivide);
    if (kind == Kind::Dot01)
        return TileDotSolid01();
    if (kind == Kind::Dot01_2)
        return TileDot01();
    if (kind == Kind::Dot02)
        return TileNoise01(60, 95, 45);
    return {};
}

} // namespace

BitmapData F_BmpData::Create(const QString& kind, const TileContext& context) {
    BitmapData& tile = perRun<TileCache>().tiles[cacheKey(kind, context)];
    // A kind without a tile leaves a null entry, which is tried again at the next call and is
    // turned away before `clone`.
    if (!tile)
        tile = makeTile(kind, context);
    return tile ? tile.clone() : BitmapData();
}

BitmapData tintedDots(Rgb color) {
    BitmapData tile = F_BmpData::Create(Kind::Dot01);
    tile.colorTransform(ColorTransform::tint(color, 0.9));
    tile.applyFilter(ColorMatrixFilter::adjusted(360, 25.5));
    return tile;
}

} // namespace TILE
