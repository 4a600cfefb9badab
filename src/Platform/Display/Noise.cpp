#include "Platform/Core/Numbers.h"
#include "Platform/Display/BitmapData.h"

#include <numbers>
#include <random>

namespace Platform {

namespace {

/// Gradient noise over the unit square whose lattice wraps around.
class Octave {
public:
    Octave(int columns, int rows, std::mt19937& random) : columns_(columns), rows_(rows) {
        for (int i = 0; i < columns * rows; ++i) {
            const double angle = static_cast<double>(random()) / 4294967296.0 * 2 * std::numbers::pi;
            gradients_.emplace_back(std::cos(angle), std::sin(angle));
        }
    }

    double at(double u, double v) const {
        const double x = u * columns_;
        const double y = v * rows_;
        const int column = toInt(x);
        const int row = toInt(y);
        const auto corner = [&](int c, int r) {
            return QPointF::dotProduct(gradients_[r % rows_ * columns_ + c % columns_], {x - c, y - r});
        };
        const auto along = [&](int r) { return blend(corner(column, r), corner(column + 1, r), x - column); };
        return blend(along(row), along(row + 1), y - row);
    }

private:
    static double blend(double a, double b, double t) { return a + (b - a) * t * t * (3 - 2 * t); }

    int columns_;
    int rows_;
    std::vector<QPointF> gradients_;
};

class Fractal {
public:
    Fractal(QSize size, const NoiseOptions& options, std::mt19937& random) {
        const auto cells = [](int side, double base, int octave) {
            return std::min(side, std::max(1, roundToInt(side / base)) << octave);
        };
        for (int octave = 0; octave < std::min(options.octaves, 8); ++octave) {
            octaves_.emplace_back(cells(size.width(), options.baseX, octave),
                                  cells(size.height(), options.baseY, octave), random);
        }
    }

    int byteAt(double u, double v) const {
        double sum = 0;
        double weight = 1;
        for (const Octave& octave : octaves_) {
            sum += octave.at(u, v) * weight;
            weight /= 2;
        }
        return std::clamp(roundToInt((sum + 1) * 127.5), 0, 255);
    }

private:
    std::vector<Octave> octaves_;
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
        const double v = static_cast<double>(y) / target.height();
        for (int x = 0; x < target.width(); ++x) {
            const double u = static_cast<double>(x) / target.width();
            const int r = red.byteAt(u, v);
            row[x] = qPremultiply(qRgba(r, options.grey ? r : green.byteAt(u, v),
                                        options.grey ? r : blue.byteAt(u, v),
                                        options.alpha ? alpha.byteAt(u, v) : 255));
        }
    }
}

} // namespace Platform
