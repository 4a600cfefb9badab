#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

namespace MyDataClass {

/// How a pen or a stroke looks. Stored as the ink style id: these four bytes from high to low.
struct InkStyle {
    /// The size of the palette "Basic27".
    static constexpr int ColorCount = 27;

    int brush = 0;
    int thickness = 0;
    int colorIndex = 0;
    /// The cell size at which the stroke was drawn, in units of 8 pixels.
    int scaleCode = 0;

    static constexpr int scaleCodeOf(int cellSize) { return cellSize >> 3; }
    static constexpr InkStyle fromId(std::uint32_t id) {
        const auto byte = [id](int shift) { return static_cast<int>(id >> shift & 255U); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }
    constexpr std::uint32_t id() const {
        const auto byte = [](int value) { return static_cast<std::uint32_t>(value) & 255U; };
        return byte(brush) << 24 | byte(thickness) << 16 | byte(colorIndex) << 8 | byte(scaleCode);
    }

    /// What takes the stroke's pixels to those of another scale code.
    double scaleFactor(int toCode) const { return scaleCode ? static_cast<double>(toCode) / scaleCode : 1; }
    double thicknessAt(int toCode) const { return thickness * scaleFactor(toCode); }
    bool operator==(const InkStyle&) const = default;
};

/// Whole pixels of the day's pad at the stroke's scale code, and milliseconds of the running clock.
struct InkPoint {
    int x = 0;
    int y = 0;
    int time = 0;

    bool operator==(const InkPoint&) const = default;
};

/// A stroke read from a file has at least one point, a scale code above 0 and a colour of the palette.
struct InkStroke {
    InkStyle style;
    std::vector<InkPoint> points;

    /// Seeds all that is random in the stroke's look: 100 x + y of the first point.
    std::uint32_t seed() const;
    /// The points in the pixels of another scale code, cut toward zero; the times stay.
    std::vector<InkPoint> pointsAt(int toCode) const;
    bool operator==(const InkStroke&) const = default;
};

/// One layer of a day, its strokes in drawing order.
struct D_LayerData {
    int Idx = 0;
    std::vector<InkStroke> Strokes;

    bool operator==(const D_LayerData&) const = default;
};

/// One day's drawing. A parsed day has at least one layer.
class D_Storage {
public:
    void CreateIdx(int idx) { layers_.push_back({idx, {}}); }
    /// Adds to the last layer, which must exist.
    void Push(InkStroke stroke) { layers_.back().Strokes.push_back(std::move(stroke)); }

    int GetLength() const { return static_cast<int>(layers_.size()); }
    const D_LayerData& GetDataAt(int index) const { return layers_.at(static_cast<std::size_t>(index)); }
    D_LayerData& GetDataAt(int index) { return layers_.at(static_cast<std::size_t>(index)); }
    int GetIdxAt(int index) const { return GetDataAt(index).Idx; }
    const D_LayerData& GetLastData() const { return layers_.back(); }
    D_LayerData& GetLastData() { return layers_.back(); }
    const std::vector<D_LayerData>& layers() const { return layers_; }

    /// The bytes held something that had to be dropped or mended.
    bool isDamaged() const { return damaged_; }
    void markDamaged() { damaged_ = true; }

private:
    std::vector<D_LayerData> layers_;
    bool damaged_ = false;
};

} // namespace MyDataClass
