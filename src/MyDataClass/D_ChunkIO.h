#pragma once

#include "MyDataClass/Ink.h"
#include "MyIO/Markers.h"
#include "Platform/Storage/Bytes.h"

#include <QString>

#include <optional>
#include <span>

namespace MyDataClass {

/// The ink day file, big-endian throughout: "TEST", version 2, then chunks of length, id, payload and end
/// mark. A day is an `IDX_` chunk, a `PUSH` and a `TIME` chunk per stroke, and `IEND`.
class D_ChunkIO : public MyIO::IReader, public MyIO::IWriter {
public:
    enum Id : std::uint32_t { DATA = 1, META, IEND, HEAD, TAIL, NEW_, ADD_, PUSH, IDX_, TIME };
    static constexpr std::uint32_t STOP = 2525;

    struct Header {
        QString signature;
        std::uint32_t version = 0;
    };
    struct Chunk {
        std::uint32_t id = 0;
        QByteArray payload;
    };

    /// A whole file of one layer. Strokes without points are left out.
    static QByteArray WriteDay(std::span<const InkStroke> strokes);
    /// A whole file. Takes any bytes: what cannot be read is dropped and the day marked as damaged.
    static D_Storage ReadDay(const QByteArray& bytes);

    static void WriteHeader(Platform::ByteWriter& out);
    /// `IEND` and `TAIL` have no payload, and `ADD_` writes nothing at all.
    static void WriteChunk(Platform::ByteWriter& out, Id id, const QByteArray& payload = {});
    /// A chunk of one number, as `IDX_` is.
    static void WriteChunk(Platform::ByteWriter& out, Id id, int number);

    static Header ReadHeader(Platform::ByteReader& in);
    /// Reads up to `IEND`, the end of the bytes or the first bad chunk.
    static D_Storage ReadChunk(Platform::ByteReader& in);
    /// None when the bytes end within it.
    static std::optional<Chunk> NextChunk(Platform::ByteReader& in);
    /// Points of two 12-bit values in three bytes each.
    static std::vector<QPoint> ReadPackedPoints(const QByteArray& bytes);
};

/// A step is stored in one signed byte, so a fast stroke gets extra points on the way.
std::vector<InkPoint> withShortSteps(std::span<const InkPoint> points);
/// The points as the file gives them back: short steps, and each time step held to 0 to 255 ms. A stroke
/// is drawn from these as soon as it ends, so that it looks the same after it is read again.
std::vector<InkPoint> asStored(std::span<const InkPoint> points);

} // namespace MyDataClass
