#pragma once

#include "Platform/Display/Graphics.h"

#include <QString>

#include <array>
#include <vector>

namespace UTIL {

/// One icon of the vector icon table.
struct SvgEntry {
    /// Width, height, and the view's x, y, width and height.
    std::array<int, 6> box{};
    /// Codes of `Platform::PathCommand`.
    std::vector<int> commands;
    std::vector<double> coordinates;
};

/// One even-odd path, ready to draw.
struct SvgDrawing {
    std::vector<int> commands;
    std::vector<double> coordinates;
    /// The colour of a hairline along the path; without one it takes the line that the caller has set.
    std::optional<Platform::Rgb> hairline;

    /// The caller sets the fill around it.
    void DrawOn(Platform::Graphics& graphics) const;
};

struct Svg {
    static SvgDrawing parse_arr(const SvgEntry& entry) { return {entry.commands, entry.coordinates, {}}; }
    static QSize parse_size(const SvgEntry& entry) { return {entry.box[0], entry.box[1]}; }
    static QRect parse_viewport(const SvgEntry& entry) {
        return {entry.box[2], entry.box[3], entry.box[4], entry.box[5]};
    }

    /// The first path of an SVG document, as a red hairline. Numbers are separated by spaces or signs, never
    /// by commas; quadratic curves and arcs are passed over.
    static SvgDrawing parse(const QString& document);
};

} // namespace UTIL
