#include "Platform/Core/Numbers.h"
#include "Platform/Display/BitmapData.h"

#include <numbers>
#include <random>

namespace Platform {

namespace {

/// Where a column or a row of pixels falls on one octave's lattice: the two lattice lines around it, already
/// wrapped, and how far it lies past each.
struct Place {
    int first = 0;
    int second = 0;
    double pastFirst = 0;
    double pastSecond = 0;
};

/// Gradient noise over the unit square whose lattice wraps around.
class Octave {
public:
    Octave(int columns, int rows, std::mt19937& random) : columns_(columns), rows_(rows) {
        for (int i = 0; i < columns * rows; ++i) {
            const double angle = static_cast<double>(random()) / 4294967296.0 * 2 * std::numbers::pi;
            gradients_.emplace_back(std::cos(angle), std::sin(angle));
        }
    }

    /// The places of the pixels along a side of `pixels`, for which `cells` lattice cells wrap.
    static std::vector<Place> placesAlong(int pixels, int cells, int stride) {
        std::vector<Place> places;
        for (int pixel = 0; pixel < pixels; ++pixel) {
            const double at = static_cast<double>(pixel) / pixels * cells;
            const int line = toInt(at);
            places.push_back(
                {line % cells * stride, (line + 1) % cells * stride, at - line, at - (line + 1)});
        }
        return places;
    }
    std::vector<Place> columnPlaces(int width) const { return placesAlong(width, columns_, 1); }
    std::vector<Place> rowPlaces(int height) const { return placesAlong(height, rows_, columns_); }

    double at(const Place& column, const Place& row) const {
        const QPointF* above = &gradients_[static_cast<std::size_t>(row.first)];
        const QPointF* below = &gradients_[static_cast<std::size_t>(row.second)];
        const double topLeft = dot(above[column.first], column.pastFirst, row.pastFirst);
        const double topRight = dot(above[column.second], column.pastSecond, row.pastFirst);
        const double bottomLeft = dot(below[column.first], column.pastFirst, row.pastSecond);
        const double bottomRight = dot(below[column.second], column.pastSecond, row.pastSecond);
        return blend(blend(topLeft, topRight, column.pastFirst),
                     blend(bottomLeft, bottomRight, column.pastFirst), row.pastFirst);
    }

private:
    static double blend(double a, double b, double t) { return a + (b - a) * t * t * (3 - 2 * t); }
    static double dot(QPointF gradient, double x, double y) { return gradient.x() * x + gradient.y() * y; }

    int columns_;
    int rows_;
    std::vector<QPointF> gradients_;
};

/// The octaves of one channel, laid over a picture of a given size.
class Fractal {
public:
    Fractal(QSize size, const NoiseOptions& options, std::mt19937& random) {
        const auto cells = [](int side, double base, int octave) {
            return std::min(side, std::max(1, roundToInt(side / base)) << octave);
        };
        for (int octave = 0; octave < std::min(options.octaves, 8); ++octave) {
            Octave added(cells(size.width(), options.baseX, octave),
                         cells(size.height(), options.baseY, octave), random);
            std::vector<Place> columns = added.columnPlaces(size.width());
            std::vector<Place> rows = added.rowPlaces(size.height());
            layers_.push_back({std::move(added), std::move(columns), std::move(rows)});
        }
    }

    int byteAt(int x, int y) const {
        double sum = 0;
        double weight = 1;
        for (const Layer& layer : layers_) {
            sum += layer.octave.at(layer.columns[x], layer.rows[y]) * weight;
            weight /= 2;
        }
        // Rounded halves up and clamped: what roundToInt and std::clamp give for a sum of a few octaves,
        // which lies within -2 and 2, without their calls.
        const double half = (sum + 1) * 127.5 + 0.5;
        return std::isfinite(half) && half >= 0 ? static_cast<int>(std::min(half, 255.0)) : 0;
    }

private:
    struct Layer {
        Octave octave;
        std::vector<Place> columns;
        std::vector<Place> rows;
    };

    std::vector<Layer> layers_;
};

} // namespace

void BitmapData::fractalNoise(const NoiseOptions& options) {
    if (!pixels_)
        return;
    QImage& target = edit(rect());
    std::mt19937 random(static_cast<std::uint32_t>(options.seed));
    const Fractal red(target.size(), options, random);
    const Fractal green(target.size(), options, random);
    const Fractal blue(target.size(), options, random);
    const Fractal alpha(target.size(), options, random);
    for (int y = 0; y < target.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            const int r = red.byteAt(x, y);
            row[x] = qPremultiply(qRgba(r, options.grey ? r : green.byteAt(x, y),
                                        options.grey ? r : blue.byteAt(x, y),
                                        options.alpha ? alpha.byteAt(x, y) : 255));
        }
    }
}

} // namespace Platform
