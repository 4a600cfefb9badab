#pragma once

#include "Platform/Display/BitmapData.h"

#include <QString>

/// Small pictures to be repeated as bitmap fills. Each is built by its constructor and is from then on a
/// plain `BitmapData`. Colours are opaque unless `transparent` is set: then their own alpha bytes count.
namespace TILE {

/// Grid paper: a strong line along the left and top edges and, for `GRID`, faint ones between.
class TileGrid : public Platform::BitmapData {
public:
    static inline const QString LT = QStringLiteral("left_top");
    static inline const QString GRID = QStringLiteral("grid");

    explicit TileGrid(const QString& type, Platform::Rgb lineColor = 0xBBDEFB,
                      Platform::Argb fillColor = 0xFFFFFF, int size = 16, int division = 4,
                      bool transparent = false);
};

/// Black dots on white, at the corners and the centre of 6 × 6 pixels.
class TileDotSolid01 : public Platform::BitmapData {
public:
    TileDotSolid01();
};

/// Soft dots at the corners and the centre. The type changes nothing.
class TileDot01 : public Platform::BitmapData {
public:
    explicit TileDot01(const QString& type = {}, Platform::Rgb dotColor = 0,
                       Platform::Argb fillColor = 0xFFFFFF, int size = 16, double radius = 2,
                       bool transparent = false);
};

/// Red and orange speckles over `percent` of 100 × 100 pixels. Lpi, angle and colour change nothing.
class TileNoise01 : public Platform::BitmapData {
public:
    TileNoise01(double lpi, double percent, double angle, Platform::Rgb color = 0,
                Platform::Argb fillColor = 0xFFFFFF, bool transparent = false);
};

/// A 12 × 12 checkerboard of 3-pixel squares, `color` at the top-left. Lpi, percent and angle change nothing.
class TileDot03 : public Platform::BitmapData {
public:
    TileDot03(double lpi, double percent, double angle, Platform::Argb color = 0,
              Platform::Argb fillColor = 0xFFFFFF, bool transparent = false);
};

/// The checkerboard in two pinks that lies behind menus and footers.
Platform::BitmapData pinkChecks();

} // namespace TILE
