/*
 * Holds pictures that several handles can share, and copies, blends, draws, filters and encodes
 * them. A handle points to one `Pixels` record, which also lists the bitmaps that show it. Writing
 * goes through `edit`, which tells those bitmaps the area before it hands out the image. Copies
 * are clipped to what both pictures hold and read from a snapshot, so source and target may be the
 * same. Recycled pixels go to a small pool with their last handle and are taken out again for a
 * picture of equal size.
 */
#include "Platform/Display/BitmapData.h"

#include "Platform/Core/HelperThreads.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Bitmap.h"
#include "Platform/Display/Renderer.h"
#include "Platform/Display/Sprite.h"

#include <QBuffer>
#include <QPainter>

#include <deque>
#include <future>

namespace Platform {

namespace {

// Colours are stored multiplied by their alpha but passed in and out plain: 0x80FF0000 is kept as
// 0x80800000. Code that touches single pixels has to convert.
constexpr auto Format = QImage::Format_ARGB32_Premultiplied;

/// The pixels of recycled bitmaps that nobody can see any more, kept for the next of their size: each month
/// drawing would otherwise wait for the system to hand it millions of fresh pages.
class Spares {
public:
    /// Never destroyed, since static bitmaps may let go of their pixels later than it would be.
    static Spares& get() {
        static auto* spares = new Spares;
        return *spares;
    }

    /// `transparent` tells whether the pixels are known to be clear.
    QImage take(QSize size, bool& transparent) {
        const auto found = std::find_if(kept_.begin(), kept_.end(),
                                        [size](const Spare& spare) { return spare.size == size; });
        transparent = false;
        if (found == kept_.end())
            return QImage(size, Format);
        Spare spare = std::move(*found);
        kept_.erase(found);
        // `get` waits if the other thread is not done yet. A null image means that the pixels
        // could not be had there, so they are asked for again here.
        if (spare.readying.valid()) {
            spare.image = spare.readying.get();
            transparent = !spare.image.isNull();
            if (!transparent)
                return QImage(size, Format);
        }
        return std::move(spare.image);
    }

    /// Only what no other image shares; the oldest make room.
    void keep(QImage& image) {
        // A shared image would have to be copied at its next write, which would lose the gain of
        // keeping it.
        if (image.isDetached())
            add({image.size(), std::move(image), {}});
    }

    /// Fresh pixels, made and cleared on another thread meanwhile, so that their pages are found there.
    void ready(QSize size) {
        add({size, {}, ahead([size] {
                 QImage image(size, Format);
                 image.fill(0);
                 return image;
             })});
    }

private:
    /// More than a month drawing lets go of.
    static constexpr std::size_t Most = 8;

    struct Spare {
        // Kept beside the image, which is still null while it is being made, so that `take` can
        // match it by then.
        QSize size;
        QImage image;
        /// While valid, the image is still being made.
        std::future<QImage> readying;
    };

    void add(Spare spare) {
        if (kept_.size() == Most)
            kept_.pop_front();
        kept_.push_back(std::move(spare));
    }

    std::deque<Spare> kept_;
};

} // namespace

// Its destructor runs when the last handle lets go, and that is the moment when recycled pixels
// return to the pool.
struct BitmapData::Pixels {
    QImage image;
    // Not owned. A bitmap must take itself out before it goes or shows other pixels.
    std::vector<Bitmap*> viewers;
    bool recycled = false;

    ~Pixels() {
        if (recycled)
            Spares::get().keep(image);
    }
};

namespace {

int sideOf(double length) {
    // Negative lengths, NaN and anything below 1 fail the comparison and give 1, while 20000 is
    // cut to 16384.
    return length >= 1 ? toInt(std::min(length, 16384.0)) : 1;
}

const QRgb* rowOf(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

QRgb* rowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

/// Shares the pixels until either side is written, so a copy onto itself never reads what it has written.
QImage snapshotOf(const BitmapData& source) {
    return source.image();
}

/// The part of the target that a copy reaches.
QRect landingOf(const QRect& from, QPoint to, const QRect& source, const QRect& target) {
    // QRect's intersection turns a negative size into a positive one, so an empty `from` is sorted
    // out first. Clipping at the source also shifts the landing: ten columns from x = -2, copied
    // to x = 0, land on columns 2 to 9.
    return from.isEmpty() ? QRect() : (from & source).translated(to - from.topLeft()) & target;
}

int shiftOf(Channel channel) {
    // Indexed by the enum's value, so the entries must stay in the order in which `Channel`
    // declares its own. Each is a bit position within 0xAARRGGBB.
    constexpr int Shifts[] = {16, 8, 0, 24};
    return Shifts[static_cast<int>(channel)];
}

QPainter::CompositionMode modeOf(Blend blend) {
    // This table too depends on the order of its enum, `Blend`.
    constexpr QPainter::CompositionMode Modes[] = {QPainter::CompositionMode_SourceOver,
                                                   QPainter::CompositionMode_Darken,
                                                   QPainter::CompositionMode_Multiply};
    return Modes[static_cast<int>(blend)];
}

} // namespace

BitmapData::BitmapData(double width, double height, Argb fill)
    : BitmapData(QImage(sideOf(width), sideOf(height), Format)) {
    // A new QImage holds whatever was in its memory, so it must be filled before anyone reads it.
    clear(fill);
}

BitmapData BitmapData::recycled(double width, double height) {
    bool transparent = false;
    BitmapData bitmap(Spares::get().take({sideOf(width), sideOf(height)}, transparent));
    bitmap.pixels_->recycled = true;
    // Pixels from the pool still show their former picture, and new ones are undefined; just those
    // cleared ahead of time can skip this.
    if (!transparent)
        bitmap.clear();
    return bitmap;
}

void BitmapData::readyRecycled(double width, double height) {
    Spares::get().ready({sideOf(width), sideOf(height)});
}

BitmapData::BitmapData(const QImage& image) {
    // A null image leaves the handle without pixels, and `image` then answers with an empty
    // picture.
    if (!image.isNull())
        pixels_ = std::make_shared<Pixels>(Pixels{image.convertToFormat(Format), {}});
}

const QImage& BitmapData::image() const {
    static const QImage none;
    return pixels_ ? pixels_->image : none;
}

BitmapData BitmapData::clone() const {
    // QImage shares its data until one side writes, so this is cheap. The clone has a record of
    // its own and starts without viewers.
    return BitmapData(image());
}

BitmapData BitmapData::copy(const QRect& area) const {
    BitmapData part(area.width(), area.height());
    part.copyPixels(*this, area, {});
    return part;
}

// Needs pixels and does not check for them: callers first leave on an empty area, a point outside
// or a missing record. The area only informs the viewers and does not limit what the caller
// writes, so it must cover all of it.
QImage& BitmapData::edit(const QRect& area) {
    for (Bitmap* viewer : pixels_->viewers)
        viewer->pixelsChanged(area);
    return pixels_->image;
}

void BitmapData::addViewer(Bitmap* viewer) {
    if (pixels_)
        pixels_->viewers.push_back(viewer);
}

void BitmapData::removeViewer(Bitmap* viewer) {
    if (pixels_)
        std::erase(pixels_->viewers, viewer);
}

Argb BitmapData::pixel(int x, int y) const {
    return image().valid(x, y) ? qUnpremultiply(rowOf(image(), y)[x]) : 0;
}

void BitmapData::setPixel(int x, int y, Argb color) {
    if (image().valid(x, y))
        rowOf(edit({x, y, 1, 1}), y)[x] = qPremultiply(color);
}

void BitmapData::fillRect(const QRect& area, Argb color) {
    const QRect inside = area.isEmpty() ? QRect() : area & rect();
    if (inside.isEmpty())
        return;
    QImage& target = edit(inside);
    if (inside == target.rect()) {
        // `fill` takes a raw pixel value, hence the premultiplied colour.
        target.fill(qPremultiply(color));
        return;
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::fill_n(rowOf(target, y) + inside.left(), inside.width(), qPremultiply(color));
}

void BitmapData::copyPixels(const BitmapData& source, const QRect& from, QPoint to) {
    const QRect landing = landingOf(from, to, source.rect(), rect());
    if (landing.isEmpty())
        return;
    // Must be held until the loop ends. When a picture is copied onto itself, the first write then
    // gives the target its own memory, and the loop goes on reading the old pixels.
    const QImage picture = snapshotOf(source);
    // Undoes the shift to find the first source pixel: for `from` at x = -2 and `to` at 0 the
    // landing starts at 2, so reading starts at 2 - 0 - 2 = 0.
    const QPoint start = landing.topLeft() - to + from.topLeft();
    QImage& target = edit(landing);
    for (int y = 0; y < landing.height(); ++y) {
        std::copy_n(rowOf(picture, start.y() + y) + start.x(), landing.width(),
                    rowOf(target, landing.y() + y) + landing.x());
    }
}

void BitmapData::blendPixels(const BitmapData& source, const QRect& from, QPoint to) {
    const QRect landing = landingOf(from, to, source.rect(), rect());
    if (landing.isEmpty())
        return;
    const QImage picture = snapshotOf(source);
    // The painter's default mode lays the source over the target, so transparent source pixels
    // leave it as it is, whereas `copyPixels` replaces them.
    QPainter(&edit(landing)).drawImage(landing.topLeft(), picture, landing.translated(from.topLeft() - to));
}

void BitmapData::copyChannel(const BitmapData& source, const QRect& from, QPoint to, Channel sourceChannel,
                             Channel targetChannel) {
    const QRect landing = landingOf(from, to, source.rect(), rect());
    if (landing.isEmpty())
        return;
    const QImage picture = snapshotOf(source);
    const QPoint shift = from.topLeft() - to;
    const int sourceShift = shiftOf(sourceChannel);
    const int targetShift = shiftOf(targetChannel);
    QImage& target = edit(landing);
    for (int y = landing.top(); y <= landing.bottom(); ++y) {
        const QRgb* in = rowOf(picture, y + shift.y());
        QRgb* out = rowOf(target, y);
        for (int x = landing.left(); x <= landing.right(); ++x) {
            const QRgb value = (qUnpremultiply(in[x + shift.x()]) >> sourceShift) & 0xFF;
            // Channels are exchanged on plain colours, since a new alpha would not fit colours
            // multiplied by the old one. A value of 0x40 put into the alpha of 0xFF102030 gives
            // 0x40102030, which is then premultiplied. An alpha of 0 wipes the pixel's colour for
            // good, so the order of several channel copies matters.
            out[x] = qPremultiply((qUnpremultiply(out[x]) & ~(0xFFU << targetShift)) | value << targetShift);
        }
    }
}

void BitmapData::draw(const DisplayObject& source, const QTransform& transform, const DrawOptions& options) {
    const QRect clip = options.clip.value_or(rect()) & rect();
    if (clip.isEmpty())
        return;
    if (options.colorTransform) {
        // The transform may change only the source and not what already lies beneath it, so the
        // source is first drawn alone on a clear layer. Both inner calls carry no colour
        // transform, which ends the recursion.
        BitmapData layer(width(), height());
        layer.draw(source, transform, {.smooth = options.smooth, .clip = clip});
        layer.colorTransform(*options.colorTransform);
        draw(layer, {}, {.blend = options.blend, .clip = clip});
        return;
    }
    // Only a plain leaf is known to stay within its bounds.
    const auto* container = dynamic_cast<const Sprite*>(&source);
    const QRect reached = container ? clip
                                    : Renderer::pixelsAround(transform.mapRect(source.localBounds()),
                                                             reachOf(source.filters()));
    // What is announced here can be smaller than the clip, and the clip set below is what bounds
    // the painting.
    QPainter painter(&edit(reached & clip));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, options.smooth);
    painter.setCompositionMode(modeOf(options.blend));
    painter.setClipRect(clip);
    Renderer::paint(painter, source, transform, clip);
}

void BitmapData::draw(const BitmapData& source, const QTransform& transform, const DrawOptions& options) {
    // The clone keeps the temporary bitmap off the source's list of viewers and lets a picture be
    // drawn onto itself.
    draw(Bitmap(source.clone()), transform, options);
}

void BitmapData::applyFilter(const Filter& filter) {
    if (!pixels_)
        return;
    // A colour matrix can make even clear pixels visible, so it has to cover the whole picture.
    if (std::holds_alternative<ColorMatrixFilter>(filter)) {
        Platform::applyFilter(edit(rect()), filter);
        return;
    }
    // The others change nothing far from what is drawn, and a line of text leaves most of its picture empty.
    const QRect drawn = visibleBounds();
    if (drawn.isEmpty())
        return;
    const int reach = reachOf({filter});
    // Room for the filter to spread: a drawn part of 100 by 20 at (50, 50) with a reach of 4
    // becomes 108 by 28 at (46, 46), cut to the picture. Only this part is filtered, copied back
    // and announced to the viewers.
    const QRect area = drawn.adjusted(-reach, -reach, reach, reach) & rect();
    QImage part = image().copy(area);
    Platform::applyFilter(part, filter);
    copyPixels(BitmapData(part), part.rect(), area.topLeft());
}

void BitmapData::colorTransform(const ColorTransform& transform) {
    applyFilter(ColorMatrixFilter::from(transform));
}

QRect BitmapData::visibleBounds() const {
    const auto isDrawn = [](QRgb pixel) { return qAlpha(pixel) != 0; };
    QRect bounds;
    for (int y = 0; y < height(); ++y) {
        const QRgb* row = rowOf(image(), y);
        const QRgb* end = row + width();
        const QRgb* first = std::find_if(row, end, isDrawn);
        if (first == end)
            continue;
        // Needs no bound, because the row is known to hold a drawn pixel.
        while (!isDrawn(end[-1]))
            --end;
        // Pixels drawn from column 3 to 7 leave `end` at 8 and add a strip 5 wide. A fully clear
        // picture gives an empty rectangle.
        bounds |= QRect(static_cast<int>(first - row), y, static_cast<int>(end - first), 1);
    }
    return bounds;
}

QByteArray BitmapData::encodePng() const {
    bool opaque = true;
    for (int y = 0; y < height() && opaque; ++y) {
        const QRgb* row = rowOf(image(), y);
        // The scan stops after the first row with a pixel below full alpha; a picture without one
        // is saved without an alpha channel.
        opaque = std::all_of(row, row + width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    QBuffer buffer;
    (opaque ? image().convertToFormat(QImage::Format_RGB32) : image()).save(&buffer, "PNG");
    return buffer.data();
}

BitmapData BitmapData::decodePng(const QByteArray& bytes) {
    // Bytes that are no readable PNG give a null image, and so a handle without pixels.
    return BitmapData(QImage::fromData(bytes, "PNG").convertToFormat(Format));
}

} // namespace Platform
