#pragma once

#include "MyScene/Inking/Stroke.h"

#include <QByteArray>
#include <QVariant>

#include <array>
#include <optional>
#include <span>

/// Ways to pack positions into bytes, of which the save file uses the 12-bit one. Times are not packed and
/// read back as 0. A reader gives nothing for bytes that end within a point.
namespace MyScene::Inking::Packing {

using Points = std::optional<std::vector<Point>>;

/// Three bytes a point. Coordinates come back modulo 4096.
QByteArray pack12(std::span<const Point> points);
Points unpack12(const QByteArray& bytes);

/// Four bytes a point. Coordinates come back modulo 65536.
QByteArray pack16(std::span<const Point> points);
Points unpack16(const QByteArray& bytes);

/// Two bytes a point: a pad's side in 256 steps. What lies outside the pad comes back on its edge.
class Quantiser {
public:
    explicit Quantiser(int side);

    QByteArray pack(std::span<const Point> points) const;
    Points unpack(const QByteArray& bytes) const;

private:
    std::vector<std::uint8_t> codeOf_;
    std::array<int, 256> coordinateOf_{};
};

/// Deflate. What cannot be decompressed gives no bytes, or no value.
QByteArray compress(const QByteArray& bytes);
QByteArray decompress(const QByteArray& bytes);
QByteArray compressObject(const QVariant& object);
QVariant decompressObject(const QByteArray& bytes);

} // namespace MyScene::Inking::Packing
