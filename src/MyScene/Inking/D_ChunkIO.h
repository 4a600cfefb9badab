#pragma once

#include "MyIO/Markers.h"
#include "MyScene/Inking/Stroke.h"
#include "Platform/Storage/Bytes.h"

#include <optional>

namespace MyScene::Inking {

/// The pad's save file, all of it big-endian: "TEST" and the version, then chunks of length, id, payload and
/// stop mark. A layer is an `IDX_` chunk, a `PUSH` for each stroke and a `TIME` for each; `IEND` ends the
/// file.
class D_ChunkIO : public MyIO::IReader, public MyIO::IWriter {
public:
    enum Chunk : std::uint32_t { DATA = 1, META, IEND, HEAD, TAIL, NEW_, ADD_, PUSH, IDX_, TIME };
    static constexpr std::uint32_t STOP = 2525;

    struct Header {
        QString signature;
        std::uint32_t version = 0;
    };

    static QByteArray Encode(const D_Storage& storage);
    /// Nothing unless the whole file is sound.
    static std::optional<D_Storage> Decode(const QByteArray& bytes);

    static void WriteHeader(Platform::ByteWriter& writer);
    /// `IEND` and `TAIL` take no payload. `ADD_` and unknown ids write nothing.
    static void WriteChunk(Platform::ByteWriter& writer, std::uint32_t id, const QByteArray& payload = {});
    /// An `IDX_` chunk.
    static void WriteIndex(Platform::ByteWriter& writer, int index);

    static Header ReadHeader(Platform::ByteReader& reader);
    /// All chunks up to `IEND`; nothing if one is broken or out of place. A colour beyond the palette becomes
    /// its last.
    static std::optional<D_Storage> ReadChunk(Platform::ByteReader& reader);
};

} // namespace MyScene::Inking
