/*
 * Turns lists of points into compact bytes and back in three layouts, and deflates bytes or a
 * whole `QVariant`. The unpackers share the loop in `unpackWith` and differ only in the callback
 * that reads one point. Each callback must read the same fields, in the same order and widths, as
 * its packer writes.
 */
#include "MyScene/Inking/Packing.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Storage/Bytes.h"

#include <QDataStream>
#include <QIODevice>

using namespace Platform;

namespace MyScene::Inking::Packing {
namespace {

template <class ReadPoint>
Points unpackWith(const QByteArray& bytes, ReadPoint readPoint) {
    ByteReader reader(bytes);
    std::vector<Point> points;
    // Bytes that end inside a point make the reader fail, and then the complete points before it
    // are dropped too.
    while (reader.ok() && reader.remaining() > 0)
        points.push_back(readPoint(reader));
    return reader.ok() ? Points(std::move(points)) : std::nullopt;
}

} // namespace

QByteArray pack12(std::span<const Point> points) {
    ByteWriter writer;
    for (const Point& point : points) {
        // The first byte holds the high 8 bits of x, the next 16 bits its low 4 and then y. With x
        // = 0xABC and y = 0x123 that is 0xAB, 0xC123.
        writer.write<std::uint8_t>(static_cast<std::uint8_t>(point.x >> 4));
        writer.write<std::uint16_t>(static_cast<std::uint16_t>((point.x & 0xF) << 12 | (point.y & 0xFFF)));
    }
    return writer.bytes();
}

Points unpack12(const QByteArray& bytes) {
    return unpackWith(bytes, [](ByteReader& reader) {
        const int high = reader.read<std::uint8_t>();
        const int rest = reader.read<std::uint16_t>();
        return Point{high << 4 | rest >> 12, rest & 0xFFF};
    });
}

QByteArray pack16(std::span<const Point> points) {
    ByteWriter writer;
    for (const Point& point : points) {
        writer.write<std::uint16_t>(static_cast<std::uint16_t>(point.x));
        writer.write<std::uint16_t>(static_cast<std::uint16_t>(point.y));
    }
    return writer.bytes();
}

Points unpack16(const QByteArray& bytes) {
    return unpackWith(bytes, [](ByteReader& reader) {
        // Braces evaluate from left to right, so x is read before y. Parentheses would leave the
        // order open.
        return Point{reader.read<std::uint16_t>(), reader.read<std::uint16_t>()};
    });
}

Quantiser::Quantiser(int side) {
    // At least 1, or a side of 1 would divide by zero below.
    const int last = std::max(side - 1, 1);
    for (int coordinate = 0; coordinate <= last; ++coordinate)
        codeOf_.push_back(static_cast<std::uint8_t>(roundToInt(coordinate * 255.0 / last)));
    // On large pads several coordinates share a code: with a side of 1021, 101 is stored as 25 and
    // comes back as 100.
    for (std::size_t code = 0; code < coordinateOf_.size(); ++code)
        coordinateOf_[code] = roundToInt(static_cast<double>(code) * last / 255);
}

QByteArray Quantiser::pack(std::span<const Point> points) const {
    ByteWriter writer;
    for (const Point& point : points) {
        for (const int coordinate : {point.x, point.y}) {
            // The lower bound comes before the cast, because a negative number would turn into a
            // huge index and land on the far edge.
            const auto inside =
                std::min(static_cast<std::size_t>(std::max(coordinate, 0)), codeOf_.size() - 1);
            writer.write<std::uint8_t>(codeOf_[inside]);
        }
    }
    return writer.bytes();
}

Points Quantiser::unpack(const QByteArray& bytes) const {
    return unpackWith(bytes, [this](ByteReader& reader) {
        return Point{coordinateOf_[reader.read<std::uint8_t>()], coordinateOf_[reader.read<std::uint8_t>()]};
    });
}

QByteArray compress(const QByteArray& bytes) {
    return qCompress(bytes);
}

QByteArray decompress(const QByteArray& bytes) {
    return qUncompress(bytes);
}

QByteArray compressObject(const QVariant& object) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << object;
    return compress(bytes);
}

QVariant decompressObject(const QByteArray& bytes) {
    // `qUncompress` gives an empty array on failure, so the read runs past the end and the status
    // check returns an invalid `QVariant`.
    QDataStream stream(decompress(bytes));
    QVariant object;
    stream >> object;
    return stream.status() == QDataStream::Ok ? object : QVariant();
}

} // namespace MyScene::Inking::Packing
