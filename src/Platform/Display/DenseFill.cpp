/*
 * Rasterises a path in two passes, one over its edges and one over the pixels. Curves become short
 * lines, each line leaves signed area changes in a grid of cells, and a running sum along a row
 * turns those into coverage, which scales a colour or a texture pixel. `denseImage` does this
 * without a painter, on an image as large as the visible part; `drawDense` then lays that down in
 * device pixels. Fills on one thread can share the grid, so `picture` zeroes it again while
 * reading.
 */
#include "Platform/Display/DenseFill.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Display/Pixels.h"

#include <QPainter>

#include <algorithm>

namespace Platform {

namespace {

/// How far, in pixels, the lines that stand in for a curve may stray from it.
constexpr double Tolerance = 0.15;
constexpr double MostCurveSteps = 64;

/// Each cell holds by how much the signed area covered changes from the pixel to its left. So edges can come
/// in any order, and one running sum gives a row's coverage.
class Coverage {
public:
    /// The cells are borrowed, and must be zero; `picture` leaves them so.
    Coverage(QSize size, std::vector<float>& cells)
        : width_(size.width()), height_(size.height()), stride_(static_cast<std::size_t>(width_) + 2),
          cells_(cells) {
        if (cells_.size() < stride_ * height_)
            cells_.resize(stride_ * height_);
    }

    /// Every figure is closed.
    void add(const QPainterPath& path, const QTransform& matrix) {
        const auto pointOf = [&](const QPainterPath::Element& element) {
            return QPointF(matrix.m11() * element.x + matrix.m21() * element.y + matrix.dx(),
                           matrix.m12() * element.x + matrix.m22() * element.y + matrix.dy());
        };
        QPointF start;
        for (int index = 0, count = path.elementCount(); index < count; ++index) {
            const QPainterPath::Element element = path.elementAt(index);
            // A new figure first closes the one before. At the first element, pen and start are
            // both (0, 0), so that line has no height and adds nothing.
            if (element.isMoveTo()) {
                lineTo(start);
                start = pen_ = pointOf(element);
            } else if (element.isLineTo()) {
                lineTo(pointOf(element));
            } else {
                curveTo(pointOf(element), pointOf(path.elementAt(index + 1)),
                        pointOf(path.elementAt(index + 2)));
                index += 2;
            }
        }
        lineTo(start);
    }

    /// `colorAt` gives a pixel's premultiplied colour.
    template <class ColorAt>
    QImage picture(ColorAt colorAt) {
        QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height_; ++y) {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
            float* row = &cells_[stride_ * y];
            float sum = 0;
            for (int x = 0; x < width_; ++x) {
                // Reading a cell also zeroes it, as the next fill with this buffer requires.
                sum += std::exchange(row[x], 0.0F);
                // The size of the sum gives non-zero winding: two figures turning the same way sum
                // to 2 and are cut to 1, while opposite ones cancel to 0 and leave a hole. The
                // 0.25 absorbs float error: 0.9995 gives 254.87 + 0.25, which counts as the full
                // 255.
                const auto alpha = static_cast<unsigned>(std::min(std::abs(sum), 1.0F) * 255 + 0.25F);
                pixels[x] = alpha == 0 ? 0 : alpha == 255 ? colorAt(x, y) : scaledPixel(colorAt(x, y), alpha);
            }
            row[width_] = row[width_ + 1] = 0;
        }
        return image;
    }

private:
    void curveTo(QPointF first, QPointF second, QPointF end) {
        const QPointF start = pen_;
        // With n steps a curve strays from its chords by at most 0.75 × bend / n². Solved for n, a
        // bend of 20 pixels gives √(0.75 × 20 / 0.15) = 10, and the 1 added makes 11 steps.
        const double bend = std::max((start - 2 * first + second).manhattanLength(),
                                     (first - 2 * second + end).manhattanLength());
        const int steps = 1 + toInt(std::min(std::sqrt(0.75 * bend / Tolerance), MostCurveSteps));
        for (int step = 1; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const double u = 1 - t;
            lineTo(u * u * u * start + 3 * u * t * (u * first + t * second) + t * t * t * end);
        }
        lineTo(end);
    }

    void lineTo(QPointF end) {
        // The pen moves even when the edge is skipped below, or the next edge would start from the
        // wrong point.
        QPointF top = std::exchange(pen_, end);
        QPointF bottom = end;
        const double sign = top.y() < bottom.y() ? 1 : -1;
        if (sign < 0)
            std::swap(top, bottom);
        double y = std::max(top.y(), 0.0);
        const double lastY = std::min<double>(bottom.y(), height_);
        // Also false for what is no number.
        if (!(lastY - y > 1e-9))
            return;
        const double slope = (bottom.x() - top.x()) / (bottom.y() - top.y());
        double x = top.x() + (y - top.y()) * slope;
        // One step for each pixel row: an edge from y 0.5 to 2.25 gives rises of 0.5, 1 and 0.25.
        for (int row = static_cast<int>(y); y < lastY; ++row) {
            const double rise = std::min(row + 1.0, lastY) - y;
            const double nextX = x + rise * slope;
            cross(&cells_[stride_ * row], std::min(x, nextX), std::max(x, nextX), sign * rise);
            x = nextX;
            y = row + 1;
        }
    }

    /// An edge that runs from `left` to `right` while it rises by `rise` within one row.
    void cross(float* row, double left, double right, double rise) const {
        if (!(left < width_))
            return;
        // An edge left of the picture still covers everything to its right, so its whole rise goes
        // into the first cell.
        if (right <= 0) {
            row[0] += static_cast<float>(rise);
            return;
        }
        int column = left > 0 ? static_cast<int>(left) : 0;
        if (left >= 0 && right <= column + 1) {
            deposit(row, column, (left + right) / 2, rise);
            return;
        }
        // `right` exceeds `left` here, so this never divides by zero. An edge from -1 to 3 with a
        // rise of 1 spreads 0.25 per pixel: cell 0 takes the part left of the picture, then
        // columns 0 to 2 are given 0.25 each.
        const double risePerPixel = rise / (right - left);
        if (left < 0)
            row[0] += static_cast<float>(-std::exchange(left, 0) * risePerPixel);
        for (; column < width_ && left < right; ++column) {
            const double to = std::min(column + 1.0, right);
            deposit(row, column, (left + to) / 2, (to - left) * risePerPixel);
            left = to;
        }
    }

    // `middle` is the edge's mean x within the column. A full-height edge at 2.25 leaves 0.75 in
    // cell 2 and 0.25 in cell 3, so the running sum is 0.75 at pixel 2 and 1 after it.
    static void deposit(float* row, int column, double middle, double rise) {
        const double passedOn = rise * (middle - column);
        row[column] += static_cast<float>(rise - passedOn);
        row[column + 1] += static_cast<float>(passedOn);
    }

    int width_;
    int height_;
    std::size_t stride_;
    std::vector<float>& cells_;
    QPointF pen_;
};

// The remainder keeps the sign of the position: with a period of 8, -1 stays -1 and is lifted to
// 7.
int wrapped(double position, int period) {
    const int rest = floorToInt(position) % period;
    return rest < 0 ? rest + period : rest;
}

// Without rotation or shear, which `canFillDense` rules out for textures, the column depends on x
// alone and the line on y alone, so both are worked out beforehand. `rows` points into `texture`,
// which must live until `picture` returns.
QImage textured(Coverage& coverage, const QBrush& fill, const QTransform& matrix, QSize size) {
    const QImage texture = fill.textureImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QTransform toTexture = (fill.transform() * matrix).inverted();
    std::vector<int> columns(static_cast<std::size_t>(size.width()));
    std::vector<const QRgb*> rows(static_cast<std::size_t>(size.height()));
    for (int x = 0; x < size.width(); ++x)
        columns[x] = wrapped(toTexture.m11() * (x + 0.5) + toTexture.dx(), texture.width());
    for (int y = 0; y < size.height(); ++y) {
        const int line = wrapped(toTexture.m22() * (y + 0.5) + toTexture.dy(), texture.height());
        rows[y] = reinterpret_cast<const QRgb*>(texture.constScanLine(line));
    }
    return coverage.picture([&](int x, int y) { return rows[y][columns[x]]; });
}

} // namespace

bool canFillDense(const QBrush& fill, const QTransform& toDevice) {
    return fill.style() == Qt::SolidPattern || (fill.style() == Qt::TexturePattern &&
                                                (fill.transform() * toDevice).type() <= QTransform::TxScale);
}

DenseImage denseImage(const QPainterPath& path, const QBrush& fill, const QTransform& toDevice,
                      const QRectF& visible) {
    const QRect area = toDevice.mapRect(path.controlPointRect() & visible).toAlignedRect();
    if (area.isEmpty())
        return {};
    const QTransform matrix = toDevice * QTransform::fromTranslate(-area.x(), -area.y());
    // Kept from fill to fill, and zero between them; one for each thread that fills. A large one is not
    // worth keeping.
    thread_local std::vector<float> kept;
    std::vector<float> own;
    // An area of 1000 × 1000 needs 1,002,000 cells and uses the kept buffer; 1200 × 900 needs
    // 1,081,800 and gets its own.
    constexpr std::size_t MostKept = 1 << 20;
    Coverage coverage(area.size(),
                      static_cast<std::size_t>(area.width() + 2) * area.height() <= MostKept ? kept : own);
    coverage.add(path, matrix);

    const QRgb color = qPremultiply(fill.color().rgba());
    return {area.topLeft(), fill.style() == Qt::TexturePattern
                                ? textured(coverage, fill, matrix, area.size())
                                : coverage.picture([color](int, int) { return color; })};
}

void drawDense(QPainter& painter, const DenseImage& dense) {
    if (dense.image.isNull())
        return;
    // `at` is already in device pixels, so the painter's transform must not apply a second time.
    const QTransform toDevice = painter.transform();
    painter.resetTransform();
    painter.drawImage(dense.at, dense.image);
    painter.setTransform(toDevice);
}

void fillDense(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QRectF& visible) {
    if (!canFillDense(fill, painter.transform()))
        painter.fillPath(path, fill);
    else
        drawDense(painter, denseImage(path, fill, painter.transform(), visible));
}

} // namespace Platform
