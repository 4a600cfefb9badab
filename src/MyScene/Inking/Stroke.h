#pragma once

#include "MyDataClass/Ink.h"

namespace MyScene::Inking {

/// Whole pixels of the pad, and milliseconds of the running clock.
using Point = MyDataClass::InkPoint;

/// Stored as the pad style word: these four bytes from high to low.
struct PadStyle {
    /// The size of the palette "Basic20".
    static constexpr int ColorCount = 20;

    std::uint8_t brush = 0;
    std::uint8_t thickness = 0;
    std::uint8_t colorIndex = 0;
    std::uint8_t fillIndex = 0;

    static constexpr PadStyle fromWord(std::uint32_t word) {
        const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }
    constexpr std::uint32_t word() const {
        return std::uint32_t{brush} << 24 | std::uint32_t{thickness} << 16 | std::uint32_t{colorIndex} << 8 |
               fillIndex;
    }
    bool operator==(const PadStyle&) const = default;
};

/// A finished or stored stroke has at least one point and a colour of the palette.
struct Stroke {
    PadStyle style;
    std::vector<Point> points;

    bool operator==(const Stroke&) const = default;
};

/// One stored layer, its strokes in drawing order.
struct D_LayerData {
    int Idx = 0;
    std::vector<Stroke> Strokes;

    bool operator==(const D_LayerData&) const = default;
};

/// The layers of a save file, in file order.
class D_Storage {
public:
    void CreateIdx(int index) { layers_.push_back({index, {}}); }
    /// Adds to the last layer, which must exist.
    void Push(Stroke stroke) { GetLastData().Strokes.push_back(std::move(stroke)); }

    int GetLength() const { return static_cast<int>(layers_.size()); }
    const D_LayerData& GetDataAt(int index) const { return layers_.at(static_cast<std::size_t>(index)); }
    int GetIdxAt(int index) const { return GetDataAt(index).Idx; }
    D_LayerData& GetLastData() { return layers_.back(); }
    const std::vector<D_LayerData>& layers() const { return layers_; }

private:
    std::vector<D_LayerData> layers_;
};

} // namespace MyScene::Inking
