#pragma once

#include <QImage>
#include <QPainterPath>

#include <span>
#include <vector>

namespace Painter {

// A transparent sheet printed in at most eight flat inks. It is a palette picture, which is a quarter of
// the bytes to compress here and to decode while the app starts.
class InkSheet {
public:
    explicit InkSheet(QSize size);

    // Shapes of different inks may touch but do not mix: the one that covers more of a pixel takes it.
    void fill(const QPainterPath& shape, QRgb ink);
    // As fill(), with partly covered pixels darkened, or the thin strokes of small print would look washed
    // out.
    void print(const QPainterPath& text, QRgb ink);

    const QImage& image() const { return image_; }

private:
    void apply(const QPainterPath& shape, QRgb ink, double gamma);
    int rampOf(QRgb ink);

    QImage image_;
    std::vector<QRgb> inks_;
};

// The size of a sheet that holds all the tiles.
QSize extentOf(std::span<const QRect> tiles);

// Neighbouring tiles may share a row of pixels, which both would show. Answers what tile `index` has to
// itself, and fails when another tile takes more than that.
QRect unsharedPart(std::span<const QRect> tiles, size_t index);

} // namespace Painter
