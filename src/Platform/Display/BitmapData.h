#pragma once

#include "Platform/Display/Filters.h"

#include <QImage>
#include <QPolygonF>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

class Bitmap;
class DisplayObject;

enum class Blend { Normal, Darken, Multiply };
enum class Channel { Red, Green, Blue, Alpha };

struct DrawOptions {
    Blend blend = Blend::Normal;
    /// Scaled bitmaps are interpolated, and averaged over the area when they shrink. Off gives blocks.
    bool smooth = true;
    /// In the destination's pixels.
    std::optional<QRect> clip = {};
    std::optional<ColorTransform> colorTransform = {};
};

/// A solid line, at least a pixel wide, with round joins and flat ends. A single point is a round dot.
struct FineLine {
    QPolygonF points;
    double width = 1;
    Rgb color = 0;
};

struct NoiseOptions {
    double baseX = 64;
    double baseY = 64;
    int octaves = 1;
    int seed = 0;
    /// One noise for the three colours, or one each.
    bool grey = false;
    /// Noise in the alpha channel too, or opaque.
    bool alpha = false;
};

/// A handle to ARGB pixels. Copies of the handle share them: drawing shows at once in every `Bitmap` that
/// displays them. `clone` makes new pixels. A default handle is null: it has no size, reads as transparent
/// and ignores writes. Whatever falls outside a bitmap is clipped.
class BitmapData {
public:
    BitmapData() = default;
    /// Sizes are cut to whole pixels, and count as 1 when below.
    BitmapData(double width, double height, Argb fill = 0);
    explicit BitmapData(const QImage& image);
    /// A new transparent bitmap, on the pixels of an earlier recycled one of that size that nobody holds any
    /// more: for large bitmaps that are made afresh again and again.
    static BitmapData recycled(double width, double height);
    /// Readies the pixels of a coming `recycled` bitmap of that size on another thread, meanwhile: fresh
    /// pages are slow to come by, and a first drawing would otherwise wait for each of them.
    static void readyRecycled(double width, double height);

    explicit operator bool() const { return pixels_ != nullptr; }
    /// The same pixels, not equal ones.
    bool operator==(const BitmapData&) const = default;

    int width() const { return image().width(); }
    int height() const { return image().height(); }
    QRect rect() const { return image().rect(); }
    /// Premultiplied ARGB.
    const QImage& image() const;
    BitmapData clone() const;
    BitmapData copy(const QRect& area) const;

    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);
    /// Replaces pixels, alpha included.
    void fillRect(const QRect& area, Argb color);
    void clear(Argb color = 0) { fillRect(rect(), color); }

    /// Replaces pixels, alpha included.
    void copyPixels(const BitmapData& source, const QRect& from, QPoint to);
    /// Lays the source over the pixels by its alpha.
    void blendPixels(const BitmapData& source, const QRect& from, QPoint to);
    void copyChannel(const BitmapData& source, const QRect& from, QPoint to, Channel sourceChannel,
                     Channel targetChannel);

    /// Draws an object with its children, filters and mask. Its own position, scale, rotation, alpha and
    /// visibility are left out: `transform` takes its coordinates to the bitmap's.
    void draw(const DisplayObject& source, const QTransform& transform = {}, const DrawOptions& options = {});
    void draw(const BitmapData& source, const QTransform& transform = {}, const DrawOptions& options = {});
    /// For thousands of lines a few pixels wide, which it draws several times faster than `Graphics` does.
    void drawFineLines(std::span<const FineLine> lines, const QRect& clip);
    /// The same for areas that do not overlap, made and drawn side by side on several threads: `linesOf(k)`
    /// gives the lines of `clips[k]`, and touches nothing that another thread uses.
    void drawFineLines(std::span<const QRect> clips,
                       const std::function<std::vector<FineLine>(std::size_t)>& linesOf);

    void applyFilter(const Filter& filter);
    void colorTransform(const ColorTransform& transform);
    /// Fills the bitmap with seeded fractal noise that tiles seamlessly.
    void fractalNoise(const NoiseOptions& options);

    /// The smallest rectangle around the pixels whose alpha is not 0; empty when there are none.
    QRect visibleBounds() const;

    QByteArray encodePng() const;
    /// Null when the bytes are no picture.
    static BitmapData decodePng(const QByteArray& bytes);

private:
    friend Bitmap;
    struct Pixels;

    /// The image for writing; tells those who display it that `area` is about to change.
    QImage& edit(const QRect& area);
    void addViewer(Bitmap* viewer);
    void removeViewer(Bitmap* viewer);

    std::shared_ptr<Pixels> pixels_;
};

/// Scales first, then moves: the usual way to place a drawing in a bitmap.
inline QTransform scaleThenMove(double scaleX, double scaleY, double x = 0, double y = 0) {
    return {scaleX, 0, 0, scaleY, x, y};
}

} // namespace Platform
