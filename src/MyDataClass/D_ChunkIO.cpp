/*
 * Turns a day's strokes into a run of chunks and back. Writing first splits long moves, since each
 * move after a stroke's first point must fit a signed byte, and then puts out the stroke's path
 * and times as a pair of chunks. Reading hands the chunks in file order to a `DayBuilder`, which
 * remembers between calls whether the last stroke still waits for its times. A chunk that cannot
 * be used ends the reading, and the strokes taken before it are kept.
 */
#include "MyDataClass/D_ChunkIO.h"

#include <algorithm>

using Platform::ByteReader;
using Platform::ByteWriter;

namespace MyDataClass {

namespace {

constexpr std::uint32_t FormatVersion = 2;
constexpr qsizetype StrokeHeadSize = 8;
/// Given to points whose time is missing: about the pace of pointer input.
constexpr int AssumedTimeStep = 16;

// The clock, and the coordinates of a hostile file, may run over 32 bits.
int wrappingSum(int a, qint64 b) {
    // The sum is made in 64 bits and then cut to 32, so 2147483647 + 1 gives -2147483648 without
    // undefined overflow.
    return static_cast<int>(a + b);
}

// Holds across a wrap of the clock: from 2147483647 to -2147483648 is -4294967295 in 64 bits,
// which cuts to 1.
int wrappingStep(int from, int to) {
    return static_cast<int>(qint64{to} - from);
}

/// A time step is stored in one unsigned byte.
int storedTimeStep(const InkPoint& from, const InkPoint& to) {
    // A pause of 400 ms becomes 255, and a clock that went back gives 0.
    return std::clamp(wrappingStep(from.time, to.time), 0, 255);
}

// The number of moves that cover the distance when one reaches from -128 to 127: 128 takes two,
// -128 one and 0 none.
qint64 bytesForStep(qint64 step) {
    return step >= 0 ? (step + 126) / 127 : (-step + 127) / 128;
}

// `stroke` must have a point, since `front()` is taken; `WriteDay` sees to that.
void writeStroke(ByteWriter& out, const InkStroke& stroke) {
    const std::vector<InkPoint> points = withShortSteps(stroke.points);
    ByteWriter path;
    ByteWriter times;
    path.write<std::uint32_t>(stroke.style.id());
    path.write<std::uint16_t>(static_cast<std::uint16_t>(points.front().x));
    path.write<std::uint16_t>(static_cast<std::uint16_t>(points.front().y));
    times.write<std::int32_t>(points.front().time);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const InkPoint& from = points[i - 1];
        const InkPoint& to = points[i];
        path.write<std::int8_t>(static_cast<std::int8_t>(to.x - from.x));
        path.write<std::int8_t>(static_cast<std::int8_t>(to.y - from.y));
        times.write<std::uint8_t>(static_cast<std::uint8_t>(storedTimeStep(from, to)));
    }
    D_ChunkIO::WriteChunk(out, D_ChunkIO::PUSH, path.bytes());
    D_ChunkIO::WriteChunk(out, D_ChunkIO::TIME, times.bytes());
}

/// Builds a day chunk by chunk. A stroke is whole from its `PUSH` on; its `TIME` only corrects the times.
class DayBuilder {
public:
    /// False for a chunk that makes no sense, after which nothing can be trusted.
    bool take(const D_ChunkIO::Chunk& chunk) {
        ByteReader payload(chunk.payload);
        switch (chunk.id) {
        case D_ChunkIO::IDX_: return takeLayer(payload);
        case D_ChunkIO::NEW_:
        case D_ChunkIO::PUSH: return takeStroke(payload);
        case D_ChunkIO::TIME: return takeTimes(payload);
        default: return true;
        }
    }

    D_Storage finish(bool readInFull) {
        closeStroke();
        if (!readInFull)
            day_.markDamaged();
        if (day_.GetLength() == 0)
            day_.CreateIdx(0);
        return std::move(day_);
    }

private:
    // Called where a stroke can no longer get its times: the stroke stays, with its assumed times,
    // and the day is marked.
    void closeStroke() {
        if (std::exchange(awaitsTimes_, false))
            day_.markDamaged();
    }

    bool takeLayer(ByteReader& payload) {
        const auto index = payload.read<std::int32_t>();
        if (!payload.ok())
            return false;
        closeStroke();
        day_.CreateIdx(index);
        return true;
    }

    bool takeStroke(ByteReader& payload) {
        if (day_.GetLength() == 0 || payload.remaining() < StrokeHeadSize || payload.remaining() % 2 != 0)
            return false;
        closeStroke();
        InkStroke stroke{InkStyle::fromId(payload.read<std::uint32_t>()), {}};
        // The stroke is dropped but reading goes on. `awaitsTimes_` stays false, so `takeTimes`
        // passes over the `TIME` chunk that belongs to it.
        if (stroke.style.scaleCode == 0) {
            day_.markDamaged();
            return true;
        }
        if (stroke.style.colorIndex >= InkStyle::ColorCount) {
            stroke.style.colorIndex = InkStyle::ColorCount - 1;
            day_.markDamaged();
        }
        // Braces fix the order of the reads, x before y; as function arguments they could run in
        // either order.
        InkPoint point{payload.read<std::uint16_t>(), payload.read<std::uint16_t>(), 0};
        stroke.points.reserve(static_cast<std::size_t>(1 + payload.remaining() / 2));
        stroke.points.push_back(point);
        while (payload.remaining() > 0) {
            point.x = wrappingSum(point.x, payload.read<std::int8_t>());
            point.y = wrappingSum(point.y, payload.read<std::int8_t>());
            point.time = wrappingSum(point.time, AssumedTimeStep);
            stroke.points.push_back(point);
        }
        day_.Push(std::move(stroke));
        awaitsTimes_ = true;
        return true;
    }

    bool takeTimes(ByteReader& payload) {
        int time = payload.read<std::int32_t>();
        if (day_.GetLength() == 0 || !payload.ok())
            return false;
        if (!std::exchange(awaitsTimes_, false)) {
            day_.markDamaged();
            return true;
        }
        // There is a last stroke here: `awaitsTimes_` is set only after a push, and a new layer
        // clears it.
        std::vector<InkPoint>& points = day_.GetLastData().Strokes.back().points;
        if (payload.remaining() + 1 != std::ssize(points))
            day_.markDamaged();
        // A start of 1000 with steps 10 and 20 gives 1000, 1010 and 1030. Missing steps count as
        // 16 ms, and surplus ones stay unread.
        for (InkPoint& point : points) {
            point.time = time;
            time =
                wrappingSum(time, payload.remaining() > 0 ? payload.read<std::uint8_t>() : AssumedTimeStep);
        }
        return true;
    }

    D_Storage day_;
    bool awaitsTimes_ = false;
};

} // namespace

std::vector<InkPoint> withShortSteps(std::span<const InkPoint> points) {
    std::vector<InkPoint> result;
    result.reserve(points.size());
    for (const InkPoint& to : points) {
        // A copy, since `push_back` may move the elements. The first point is its own predecessor
        // and so gets no extra points.
        const InkPoint from = result.empty() ? to : result.back();
        const qint64 dx = qint64{to.x} - from.x;
        const qint64 dy = qint64{to.y} - from.y;
        const qint64 dt = wrappingStep(from.time, to.time);
        const qint64 steps = std::max(bytesForStep(dx), bytesForStep(dy));
        for (qint64 i = 1; i < steps; ++i) {
            // Each point is worked out from `from` and the whole distance, so that rounding does
            // not add up: 300 goes by 100 and 200.
            result.push_back({wrappingSum(from.x, dx * i / steps), wrappingSum(from.y, dy * i / steps),
                              wrappingSum(from.time, dt * i / steps)});
        }
        result.push_back(to);
    }
    return result;
}

std::vector<InkPoint> asStored(std::span<const InkPoint> points) {
    const std::vector<InkPoint> split = withShortSteps(points);
    std::vector<InkPoint> result = split;
    // The steps must come from `split`, whose times are untouched: 0, 400, 410 becomes 0, 255,
    // 265.
    for (std::size_t i = 1; i < result.size(); ++i)
        result[i].time = wrappingSum(result[i - 1].time, storedTimeStep(split[i - 1], split[i]));
    return result;
}

QByteArray D_ChunkIO::WriteDay(std::span<const InkStroke> strokes) {
    ByteWriter out;
    WriteHeader(out);
    WriteChunk(out, IDX_, 0);
    for (const InkStroke& stroke : strokes) {
        if (!stroke.points.empty())
            writeStroke(out, stroke);
    }
    WriteChunk(out, IEND);
    return out.bytes();
}

D_Storage D_ChunkIO::ReadDay(const QByteArray& bytes) {
    ByteReader in(bytes);
    ReadHeader(in);
    return ReadChunk(in);
}

void D_ChunkIO::WriteHeader(ByteWriter& out) {
    out.writeBytes("TEST");
    out.write<std::uint32_t>(FormatVersion);
}

void D_ChunkIO::WriteChunk(ByteWriter& out, Id id, const QByteArray& payload) {
    if (id == ADD_)
        return;
    // The length field counts what is written, not what was passed. An `IDX_` chunk takes 16 bytes
    // in all.
    const QByteArrayView written = id == IEND || id == TAIL ? QByteArrayView() : QByteArrayView(payload);
    out.write<std::uint32_t>(static_cast<std::uint32_t>(written.size()));
    out.write<std::uint32_t>(id);
    out.writeBytes(written);
    out.write<std::uint32_t>(STOP);
}

void D_ChunkIO::WriteChunk(ByteWriter& out, Id id, int number) {
    ByteWriter payload;
    payload.write<std::int32_t>(number);
    WriteChunk(out, id, payload.bytes());
}

D_ChunkIO::Header D_ChunkIO::ReadHeader(ByteReader& in) {
    return {QString::fromUtf8(in.readBytes(4)), in.read<std::uint32_t>()};
}

std::optional<D_ChunkIO::Chunk> D_ChunkIO::NextChunk(ByteReader& in) {
    const auto length = in.read<std::uint32_t>();
    Chunk chunk{in.read<std::uint32_t>(), in.readBytes(length)};
    // The end mark is read too, so that bytes cut off within it give no chunk.
    in.read<std::uint32_t>();
    return in.ok() ? std::optional(std::move(chunk)) : std::nullopt;
}

D_Storage D_ChunkIO::ReadChunk(ByteReader& in) {
    DayBuilder day;
    bool sound = in.ok();
    while (sound && in.remaining() > 0) {
        const std::optional<Chunk> chunk = NextChunk(in);
        // Tested before `take`, so `sound` stays true and whatever follows `IEND` is left unread.
        if (chunk && chunk->id == IEND)
            break;
        sound = chunk && day.take(*chunk);
    }
    return day.finish(sound);
}

std::vector<QPoint> D_ChunkIO::ReadPackedPoints(const QByteArray& bytes) {
    std::vector<QPoint> points;
    for (ByteReader in(bytes); in.remaining() >= 3;) {
        const int high = in.read<std::uint8_t>();
        const int low = in.read<std::uint16_t>();
        // The bytes 0x12 0x34 0x56 give x 0x123 and y 0x456; one or two bytes left at the end are
        // ignored.
        points.emplace_back(high << 4 | low >> 12, low & 0xFFF);
    }
    return points;
}

} // namespace MyDataClass
