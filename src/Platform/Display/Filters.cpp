/*
 * Applies the filters to 32-bit premultiplied pixels in place. `applyFilter` picks the `run`
 * overload for a kind; the blurring ones first copy a channel into a BlurredChannel, so they can
 * overwrite the image while still reading its blurred neighbours. Shadow, glow and bevel turn
 * blurred alpha into an amount of colour for `mix`. The image is not enlarged here, so room for a
 * soft rim has to be there beforehand, as much as `reachOf` tells.
 */
#include "Platform/Display/Filters.h"

#include "Platform/Core/Numbers.h"

#include <QImage>
#include <QtMath>

#include <algorithm>

namespace Platform {

namespace {

constexpr int AlphaShift = 24;

// A width up to 1, or one that is no number, becomes a box of one pixel, which changes nothing.
double blurWidth(double blur) {
    return blur > 1 ? std::min(blur, 255.0) : 1;
}

// Half the box beyond its middle pixel, rounded up, for each pass: a blur of 4 gives 1.5, so 2
// pixels, and 6 at quality 3.
int blurReach(double blur, int quality) {
    return toInt(std::ceil((blurWidth(blur) - 1) / 2)) * std::max(quality, 0);
}

// Rows count downward, so a positive angle turns clockwise: distance 4 at 45 degrees is 2.83 each
// way, rounded to (3, 3).
QPoint offsetOf(double distance, double angle) {
    const double radians = qDegreesToRadians(angle);
    return {roundToInt(distance * std::cos(radians)), roundToInt(distance * std::sin(radians))};
}

/// One channel of an image as 0..1, box-blurred, with nothing around it.
class BlurredChannel {
public:
    // The margin catches what the blur spreads past the image, where an offset shadow may read.
    // The members initialise one another, so their order of declaration matters.
    BlurredChannel(const QImage& image, int shift, const BlurFilter& blur)
        : margin_(std::max(blurReach(blur.blurX, blur.quality), blurReach(blur.blurY, blur.quality))),
          width_(image.width() + 2 * margin_), height_(image.height() + 2 * margin_),
          values_(static_cast<size_t>(width_) * height_) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            float* out = &values_[static_cast<size_t>(y + margin_) * width_ + margin_];
            for (int x = 0; x < image.width(); ++x)
                out[x] = static_cast<float>((row[x] >> shift) & 0xFF) / 255;
        }
        // The two transposing steps of a pass leave the image the right way round again. A quality
        // of 0 or less leaves it unblurred.
        for (int pass = 0; pass < blur.quality; ++pass) {
            blurRowsAndTranspose(blurWidth(blur.blurX));
            blurRowsAndTranspose(blurWidth(blur.blurY));
        }
    }

    float at(int x, int y) const {
        x += margin_;
        y += margin_;
        const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
        return inside ? values_[static_cast<size_t>(y) * width_ + x] : 0;
    }

private:
    // A box whose width is no odd whole number takes a part of the pixel at either end.
    void blurRowsAndTranspose(double box) {
        // A box of 4 has radius 1 and end 0.5: three whole pixels and half of one at either side,
        // divided by 4.
        const int radius = toInt((box - 1) / 2);
        const double end = (box - 1) / 2 - radius;
        const double share = 1 / box;
        std::vector<float> result(values_.size());
        // The zeros at either end let the window run past the row without bounds checks.
        std::vector<float> padded(static_cast<size_t>(width_) + 2 * static_cast<size_t>(radius + 1));
        float* row = padded.data() + radius + 1;
        for (int y = 0; y < height_; ++y) {
            std::copy_n(&values_[static_cast<size_t>(y) * width_], width_, row);
            double sum = 0;
            // The window as it stands for x = -1. Each step below adds one pixel and drops one, so
            // the cost per pixel does not grow with the box.
            for (int x = 0; x < radius; ++x)
                sum += row[x];
            for (int x = 0; x < width_; ++x) {
                const float left = row[x - radius - 1];
                sum += static_cast<double>(row[x + radius]) - left;
                result[static_cast<size_t>(x) * height_ + y] =
                    static_cast<float>((sum + end * (left + row[x + radius + 1])) * share);
            }
        }
        values_ = std::move(result);
        std::swap(width_, height_);
    }

    int margin_;
    int width_;
    int height_;
    std::vector<float> values_;
};

template <class Map>
void mapPixels(QImage& image, Map map) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = map(row[x], x, y);
    }
}

// A value that is no number fails the comparison and gives 0.
int toByte(double value) {
    return value > 0 ? qRound(std::min(value, 255.0)) : 0;
}

// Strength acts before the clamp, alpha after it: 0.3 at strength 2 and alpha 0.5 gives 0.6, then
// 0.3.
double coverage(double value, double strength, double alpha) {
    return std::clamp(value * strength, 0.0, 1.0) * std::clamp(alpha, 0.0, 1.0);
}

/// `keep` of a premultiplied pixel plus `amount` of an opaque colour.
QRgb mix(QRgb pixel, double keep, Rgb color, double amount) {
    // So little colour adds at most 0.255 to a channel and would round away.
    if (keep == 1 && amount < 0.001)
        return pixel;
    return qRgba(toByte(qRed(pixel) * keep + qRed(color) * amount),
                 toByte(qGreen(pixel) * keep + qGreen(color) * amount),
                 toByte(qBlue(pixel) * keep + qBlue(color) * amount),
                 toByte(qAlpha(pixel) * keep + 255 * amount));
}

void run(QImage& image, const BlurFilter& blur) {
    for (const int shift : {0, 8, 16, AlphaShift}) {
        const BlurredChannel channel(image, shift, blur);
        // Replaces one channel and leaves the others unblurred for their own turn.
        mapPixels(image, [&](QRgb pixel, int x, int y) {
            return (pixel & ~(0xFFU << shift)) | static_cast<QRgb>(toByte(channel.at(x, y) * 255)) << shift;
        });
    }
}

void run(QImage& image, const DropShadowFilter& shadow) {
    const BlurredChannel alpha(image, AlphaShift, {shadow.blurX, shadow.blurY, shadow.quality});
    const QPoint offset = offsetOf(shadow.distance, shadow.angle);
    mapPixels(image, [&](QRgb pixel, int x, int y) {
        // Looking back by the offset moves the shadow forward by it.
        const double cast = alpha.at(x - offset.x(), y - offset.y());
        const double own = qAlpha(pixel) / 255.0;
        const double amount = coverage(shadow.inner ? 1 - cast : cast, shadow.strength, shadow.alpha);
        // An inner shadow lies where the shifted shape is missing, and scaling by `own` keeps the
        // pixel's alpha. An outer one fills what the picture leaves open, as if beneath it.
        if (shadow.inner)
            return mix(pixel, shadow.knockout ? 0 : 1 - amount, shadow.color, amount * own);
        return mix(pixel, shadow.knockout ? 0 : 1, shadow.color, amount * (1 - own));
    });
}

void run(QImage& image, const GlowFilter& glow) {
    // The values go by position and must follow the field order of DropShadowFilter.
    run(image, DropShadowFilter{0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength,
                                glow.quality, glow.inner, glow.knockout});
}

void run(QImage& image, const BevelFilter& bevel) {
    const BlurredChannel alpha(image, AlphaShift, {bevel.blurX, bevel.blurY, bevel.quality});
    const QPoint offset = offsetOf(bevel.distance, bevel.angle);
    mapPixels(image, [&](QRgb pixel, int x, int y) {
        // Alpha rising along the angle marks an edge that faces back: at 45 degrees the top left
        // is lit, the bottom right shaded.
        const double slope =
            alpha.at(x + offset.x(), y + offset.y()) - alpha.at(x - offset.x(), y - offset.y());
        const bool lit = slope > 0;
        const double amount =
            coverage(std::abs(slope), bevel.strength, lit ? bevel.highlightAlpha : bevel.shadowAlpha);
        return mix(pixel, 1 - amount, lit ? bevel.highlightColor : bevel.shadowColor,
                   amount * qAlpha(pixel) / 255.0);
    });
}

void run(QImage& image, const ColorMatrixFilter& filter) {
    mapPixels(image, [&](QRgb pixel, int, int) {
        // The matrix works on plain colours in 0..255, so alpha is divided out first and
        // multiplied back in last.
        const QRgb plain = qUnpremultiply(pixel);
        const auto row = [&](size_t index) {
            const double* m = &filter.matrix[index * 5];
            return toByte(m[0] * qRed(plain) + m[1] * qGreen(plain) + m[2] * qBlue(plain) +
                          m[3] * qAlpha(plain) + m[4]);
        };
        return qPremultiply(qRgba(row(0), row(1), row(2), row(3)));
    });
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::adjusted(double hue, double brightness) {
    // The hue rotation of SVG's feColorMatrix.
    constexpr double Luminance[3] = {0.213, 0.715, 0.072};
    constexpr double Turn[3][3] = {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};
    const double cosine = std::cos(qDegreesToRadians(hue));
    const double sine = std::sin(qDegreesToRadians(hue));
    ColorMatrixFilter filter;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const double same = row == column ? 1 : 0;
            // At 0 degrees this is the identity. The luminances add up to 1 and each row of Turn
            // to 0, so greys stay grey.
            filter.matrix[row * 5 + column] =
                Luminance[column] + cosine * (same - Luminance[column]) + sine * Turn[row][column];
        }
        filter.matrix[row * 5 + 4] = brightness;
    }
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::from(const ColorTransform& t) {
    return {{t.redMultiplier,
             0,
             0,
             0,
             t.redOffset, //
             0,
             t.greenMultiplier,
             0,
             0,
             t.greenOffset, //
             0,
             0,
             t.blueMultiplier,
             0,
             t.blueOffset, //
             0,
             0,
             0,
             t.alphaMultiplier,
             t.alphaOffset}};
}

void applyFilter(QImage& image, const Filter& filter) {
    std::visit([&](const auto& kind) { run(image, kind); }, filter);
}

// Reaches add up, since a later filter spreads what an earlier one has spread. The default shadow
// needs 2 for its blur and 4 for its distance, 6 in all.
int reachOf(const Filters& filters) {
    int reach = 0;
    for (const Filter& filter : filters) {
        std::visit(
            [&](const auto& kind) {
                if constexpr (requires { kind.blurX; })
                    reach += blurReach(std::max(kind.blurX, kind.blurY), kind.quality);
                if constexpr (requires { kind.distance; })
                    reach += toInt(std::ceil(std::abs(kind.distance)));
            },
            filter);
    }
    return reach;
}

} // namespace Platform
