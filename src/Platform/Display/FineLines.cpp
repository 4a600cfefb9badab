/*
 * Draws thin antialiased polylines straight into a bitmap's pixels. For each line in turn,
 * Coverage collects how much of each pixel its segments cover, then blends the colour in and
 * resets itself for the next. Segments of one line combine by maximum, so joints do not darken,
 * while later lines lie over earlier ones. The second `drawFineLines` does this for several clips
 * in parallel.
 */
#include "Platform/Display/BitmapData.h"

#include "Platform/Core/Parallel.h"
#include "Platform/Display/Pixels.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

/// How much of each pixel one line covers, told by the distance of the pixel's centre from the line.
class Coverage {
public:
    explicit Coverage(const QRect& area)
        : area_(area), values_(static_cast<std::size_t>(area.width()) * area.height()) {}

    void add(const FineLine& line) {
        // Half the width, at least half a pixel, plus half a pixel of soft edge. Width 1 gives 1:
        // full cover on the line, half at 0.5 away, none at 1.
        const double reach = std::max(line.width, 1.0) / 2 + 0.5;
        const qsizetype last = line.points.size() - 1;
        // A single point becomes a round dot; a line without points has `last` at -1 and draws
        // nothing.
        if (last == 0)
            addSegment(line.points[0], line.points[0], reach, false, false);
        for (qsizetype i = 0; i < last; ++i)
            addSegment(line.points[i], line.points[i + 1], reach, i == 0, i + 1 == last);
    }

    /// Lays the colour over the pixels, rows `stride` apart, and is empty again.
    void paint(QRgb* pixels, qsizetype stride, Rgb color) {
        const QRgb solid = color | 0xFF000000U;
        for (const QPoint at : touched_) {
            // Zeroing just the touched pixels spares a sweep over the whole area for each line.
            const unsigned alpha = std::exchange(valueAt(at.x(), at.y()), 0);
            QRgb& pixel = pixels[at.y() * stride + at.x()];
            pixel = scaledPixel(solid, alpha) + scaledPixel(pixel, 255 - alpha);
        }
        touched_.clear();
    }

private:
    std::uint8_t& valueAt(int x, int y) {
        return values_[static_cast<std::size_t>(y - area_.y()) * area_.width() + (x - area_.x())];
    }

    /// The first pixel of a row or column whose centre lies beyond `position`.
    static int pixelAfter(double position, int first, int count) {
        // Centres lie at halves: 2.2 gives pixel 2, 2.5 gives pixel 3. Clamping before the cast
        // keeps far-off positions within int.
        return first + static_cast<int>(std::clamp<double>(position + 0.5 - first, 0, count));
    }

    void addSegment(QPointF from, QPointF to, double reach, bool flatStart, bool flatEnd) {
        const double length = std::sqrt(QPointF::dotProduct(to - from, to - from));
        if (!std::isfinite(length + reach))
            return;
        const QPointF way = length > 0 ? (to - from) / length : QPointF(1, 0);
        const double perRow = std::abs(way.y()) > 1e-6 ? 1 / way.y() : 1e6;
        const auto xAtRise = [&](double rise) {
            return from.x() + way.x() * std::clamp(rise * perRow, 0.0, length);
        };

        const int top = pixelAfter(std::min(from.y(), to.y()) - reach, area_.y(), area_.height());
        const int bottom = pixelAfter(std::max(from.y(), to.y()) + reach, area_.y(), area_.height());
        for (int y = top; y < bottom; ++y) {
            const double dy = y + 0.5 - from.y();
            // The stretch of line within `reach` of this row, widened by `reach` below, bounds the
            // pixels it can cover.
            const auto [x0, x1] = std::minmax({xAtRise(dy - reach), xAtRise(dy + reach)});
            const int right = pixelAfter(x1 + reach, area_.x(), area_.width());
            for (int x = pixelAfter(x0 - reach, area_.x(), area_.width()); x < right; ++x) {
                const double dx = x + 0.5 - from.x();
                const double along = dx * way.x() + dy * way.y();
                const double across = dx * way.y() - dy * way.x();
                // Zero beside the segment, otherwise the overshoot past an end, which rounds the
                // joints.
                const double beyond = along - std::clamp(along, 0.0, length);
                double covered = std::min(reach - std::sqrt(across * across + beyond * beyond), 1.0);
                // A flat end cuts across the line: half cover at the end point, none half a pixel
                // past it.
                if (flatStart)
                    covered = std::min(covered, along + 0.5);
                if (flatEnd)
                    covered = std::min(covered, length - along + 0.5);
                cover(x, y, covered);
            }
        }
    }

    void cover(int x, int y, double share) {
        // Drops negative shares too, which must not reach the cast.
        if (share < 1.0 / 255)
            return;
        std::uint8_t& value = valueAt(x, y);
        if (value == 0)
            touched_.emplace_back(x, y);
        // The small addition keeps rounding from turning the least share into 0, since 0 means
        // untouched and would list the pixel twice.
        value = std::max(value, static_cast<std::uint8_t>(share * 255 + 1e-3));
    }

    QRect area_;
    std::vector<std::uint8_t> values_;
    std::vector<QPoint> touched_;
};

/// Writes only the pixels of `area`.
void drawWithin(QRgb* pixels, qsizetype stride, const QRect& area, std::span<const FineLine> lines) {
    Coverage coverage(area);
    for (const FineLine& line : lines) {
        coverage.add(line);
        coverage.paint(pixels, stride, line.color);
    }
}

QRgb* pixelsOf(QImage& image) {
    return reinterpret_cast<QRgb*>(image.bits());
}

} // namespace

void BitmapData::drawFineLines(std::span<const FineLine> lines, const QRect& clip) {
    const QRect area = clip & rect();
    if (area.isEmpty())
        return;
    QImage& target = edit(area);
    drawWithin(pixelsOf(target), target.bytesPerLine() / 4, area, lines);
}

void BitmapData::drawFineLines(std::span<const QRect> clips,
                               const std::function<std::vector<FineLine>(std::size_t)>& linesOf) {
    std::vector<QRect> areas;
    QRect touched;
    for (const QRect& clip : clips) {
        // Empty areas stay in the list so that `k` still matches the caller's clip.
        areas.push_back(clip & rect());
        touched |= areas.back();
    }
    if (touched.isEmpty())
        return;
    QImage& target = edit(touched);
    // Taken here, since asking the image for its pixels writes to it.
    QRgb* const pixels = pixelsOf(target);
    const qsizetype stride = target.bytesPerLine() / 4;
    // `linesOf` runs inside the parallel loop, so it must bear simultaneous calls. The clips must
    // not overlap, since pixels are written without a lock.
    inParallel(areas.size(), [&](std::size_t k) {
        if (!areas[k].isEmpty())
            drawWithin(pixels, stride, areas[k], linesOf(k));
    });
}

} // namespace Platform
