/*
 * Turns the pad's layers into a byte array and back. `Encode` writes a header and then, layer by
 * layer, an index, the strokes' points and the strokes' times, each as a chunk made by
 * `WriteChunk`. `Decode` checks the header and lets `ReadChunk` hand one chunk after another to a
 * `LayerReader`, which builds the storage and refuses a chunk that comes out of place. Times are
 * matched to strokes by order alone, so both loops in `Encode` have to run over the strokes in the
 * same order.
 */
#include "MyScene/Inking/D_ChunkIO.h"

#include "MyScene/Inking/Packing.h"

using namespace Platform;

namespace MyScene::Inking {
namespace {

constexpr QLatin1String Signature{"TEST"};
constexpr std::uint32_t Version = 2;
constexpr qsizetype WordSize = 4;

QByteArray pointsPayload(const Stroke& stroke) {
    ByteWriter payload;
    // The style word comes first because `addStroke` takes all that follows it as points.
    payload.write<std::uint32_t>(stroke.style.word());
    payload.writeBytes(Packing::pack12(stroke.points));
    return payload.bytes();
}

QByteArray timesPayload(const Stroke& stroke) {
    ByteWriter payload;
    for (const Point& point : stroke.points)
        payload.write<std::int32_t>(point.time);
    return payload.bytes();
}

/// Gathers the layers chunk by chunk. Each step answers whether its chunk was sound.
class LayerReader {
public:
    bool take(std::uint32_t id, ByteReader payload) {
        switch (id) {
        case D_ChunkIO::IDX_: return beginLayer(payload);
        case D_ChunkIO::NEW_:
        case D_ChunkIO::PUSH: return addStroke(payload);
        case D_ChunkIO::TIME: return addTimes(payload);
        // Other ids, `IEND` among them, are accepted and their payload is ignored.
        default: return true;
        }
    }

    std::optional<D_Storage> finish() {
        return untimed() == 0 ? std::optional(std::move(storage_)) : std::nullopt;
    }

private:
    /// The strokes of the last layer that still wait for their times.
    std::size_t untimed() {
        // With 3 strokes and 1 `TIME` chunk read, 2 are left. Before the first layer there is
        // nothing to wait for.
        return storage_.GetLength() ? storage_.GetLastData().Strokes.size() - timed_ : 0;
    }

    bool beginLayer(ByteReader& payload) {
        // The layer before must be complete, as `timed_` starts again from 0 for the new one.
        if (untimed() > 0 || payload.remaining() != WordSize)
            return false;
        storage_.CreateIdx(payload.read<std::int32_t>());
        timed_ = 0;
        return true;
    }

    bool addStroke(ByteReader& payload) {
        PadStyle style = PadStyle::fromWord(payload.read<std::uint32_t>());
        style.colorIndex = std::min<std::uint8_t>(style.colorIndex, PadStyle::ColorCount - 1);
        auto points = Packing::unpack12(payload.readBytes(payload.remaining()));
        if (storage_.GetLength() == 0 || !points || points->empty())
            return false;
        storage_.Push({style, std::move(*points)});
        return true;
    }

    bool addTimes(ByteReader& payload) {
        if (untimed() == 0)
            return false;
        // The first stroke without times gets them. One of 3 points needs exactly 12 bytes; fewer
        // or more fail the check below.
        for (Point& point : storage_.GetLastData().Strokes[timed_++].points)
            point.time = payload.read<std::int32_t>();
        return payload.ok() && payload.remaining() == 0;
    }

    D_Storage storage_;
    std::size_t timed_ = 0;
};

} // namespace

QByteArray D_ChunkIO::Encode(const D_Storage& storage) {
    ByteWriter writer;
    WriteHeader(writer);
    for (const D_LayerData& layer : storage.layers()) {
        WriteIndex(writer, layer.Idx);
        for (const Stroke& stroke : layer.Strokes)
            WriteChunk(writer, PUSH, pointsPayload(stroke));
        for (const Stroke& stroke : layer.Strokes)
            WriteChunk(writer, TIME, timesPayload(stroke));
    }
    WriteChunk(writer, IEND);
    return writer.bytes();
}

std::optional<D_Storage> D_ChunkIO::Decode(const QByteArray& bytes) {
    ByteReader reader(bytes);
    const Header header = ReadHeader(reader);
    if (header.signature != Signature || header.version != Version)
        return std::nullopt;
    return ReadChunk(reader);
}

void D_ChunkIO::WriteHeader(ByteWriter& writer) {
    writer.writeBytes(QString(Signature).toUtf8());
    writer.write<std::uint32_t>(Version);
}

void D_ChunkIO::WriteChunk(ByteWriter& writer, std::uint32_t id, const QByteArray& payload) {
    // The range rests on `DATA` being the first id and `TIME` the last; an id added after `TIME`
    // would be dropped here.
    if (id < DATA || id > TIME || id == ADD_)
        return;
    const QByteArray written = id == IEND || id == TAIL ? QByteArray() : payload;
    // The length counts the payload alone: a `TIME` chunk for 3 points has the length 12 and takes
    // 24 bytes in all.
    writer.write<std::uint32_t>(static_cast<std::uint32_t>(written.size()));
    writer.write<std::uint32_t>(id);
    writer.writeBytes(written);
    writer.write<std::uint32_t>(STOP);
}

void D_ChunkIO::WriteIndex(ByteWriter& writer, int index) {
    ByteWriter payload;
    payload.write<std::int32_t>(index);
    WriteChunk(writer, IDX_, payload.bytes());
}

D_ChunkIO::Header D_ChunkIO::ReadHeader(ByteReader& reader) {
    // A braced list is evaluated from left to right, so the signature is read before the version.
    return {QString::fromUtf8(reader.readBytes(Signature.size())), reader.read<std::uint32_t>()};
}

std::optional<D_Storage> D_ChunkIO::ReadChunk(ByteReader& reader) {
    LayerReader layers;
    while (true) {
        const auto length = reader.read<std::uint32_t>();
        const auto id = reader.read<std::uint32_t>();
        const QByteArray payload = reader.readBytes(length);
        // A read past the end gives 0, so this also catches a file that is cut short.
        if (reader.read<std::uint32_t>() != STOP || !layers.take(id, ByteReader(payload)))
            return std::nullopt;
        // Whatever follows `IEND` is not read.
        if (id == IEND)
            return layers.finish();
    }
}

} // namespace MyScene::Inking
