/*
 * Packs numbers and raw bytes into a growing buffer, and reads them back in the same order and
 * widths. Nothing in the buffer marks types or lengths, so both sides must agree on them.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <utility>

/// Big-endian numbers in byte buffers: `writer.write<std::uint16_t>(x)`, `reader.read<std::int8_t>()`.
namespace Platform {

class ByteWriter {
public:
    // `T` cannot be deduced from the argument, so each caller has to name the width it writes.
    template <class T>
    void write(std::type_identity_t<T> value) {
        char raw[sizeof(T)];
        qToBigEndian<T>(value, raw);
        bytes_.append(raw, sizeof(T));
    }
    void writeBytes(QByteArrayView bytes) { bytes_.append(bytes); }

    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

/// Never reads past the end: such a read gives 0 or nothing, and `ok` is false from then on.
class ByteReader {
public:
    explicit ByteReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    template <class T>
    T read() {
        const char* raw = take(sizeof(T));
        return raw ? qFromBigEndian<T>(raw) : T();
    }
    QByteArray readBytes(qsizetype count) {
        const char* raw = take(count);
        return raw ? QByteArray(raw, count) : QByteArray();
    }

    bool ok() const { return ok_; }
    qsizetype position() const { return position_; }
    qsizetype remaining() const { return bytes_.size() - position_; }

private:
    const char* take(qsizetype count) {
        // A failure sticks and leaves the position alone: with 3 bytes, a second 2-byte read fails
        // at position 2, and a 1-byte read after it fails too.
        ok_ = ok_ && count >= 0 && count <= remaining();
        return ok_ ? bytes_.constData() + std::exchange(position_, position_ + count) : nullptr;
    }

    QByteArray bytes_;
    qsizetype position_ = 0;
    bool ok_ = true;
};

} // namespace Platform
