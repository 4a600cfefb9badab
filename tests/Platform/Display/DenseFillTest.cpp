/*
 * Compares Platform::fillDense with QPainter's own antialiased fill. The same path is painted into
 * two equal white images, in a plain colour and in a texture, at two scales, and the images are
 * then compared byte by byte.
 */
#include "Platform/Display/DenseFill.h"

#include "support/TestDevice.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(DenseFill, MatchesThePainterWithinTheImageAndAcrossItsEdges) {
    Testing::TestDevice device;
    QPainterPath path;
    // With the odd-even rule the overlaps of the diamonds would become holes.
    path.setFillRule(Qt::WindingFill);
    // Overlapping diamonds that run off all four sides, with steep and shallow edges; the last is left open.
    for (int i = -3; i < 12; ++i) {
        const QPointF at(i * 6.3, i * 5.9 + 4);
        path.addPolygon({at + QPointF(-9, 0), at + QPointF(1, -3), at + QPointF(8, 1), at + QPointF(7, 12)});
    }
    path.addEllipse(QPointF(48, 14), 9, 9);
    QImage texture(5, 3, QImage::Format_ARGB32_Premultiplied);
    // Alpha falls from 255 to 129 over the 15 pixels, so blending is tested too.
    for (int i = 0; i < 15; ++i)
        texture.setPixel(i % 5, i / 5, qPremultiply(qRgba(17 * i, 255 - 17 * i, 90, 255 - 9 * i)));

    for (const QBrush& fill : {QBrush(QColor(200, 30, 30, 220)), QBrush(texture)}) {
        for (const QTransform& matrix : {QTransform(), QTransform(3, 0, 0, 3, -64, -64)}) {
            QImage expected(64, 60, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::white);
            QImage actual = expected.copy();
            {
                // Both painters end with this block, before the bytes are read.
                QPainter own(&expected);
                own.setRenderHint(QPainter::Antialiasing);
                own.setTransform(matrix);
                own.fillPath(path, fill);
                QPainter ours(&actual);
                ours.setTransform(matrix);
                // The last argument is the image's area in path coordinates: at scale 3 it starts
                // at 64 / 3 = 21.33 and is 21.33 by 20 in size.
                Platform::fillDense(ours, path, fill, matrix.inverted().mapRect(QRectF(actual.rect())));
            }
            int different = 0;
            for (qsizetype i = 0; i < actual.sizeInBytes(); ++i)
                different += std::abs(actual.constBits()[i] - expected.constBits()[i]) > 48;
            EXPECT_EQ(different, 0) << "fill " << fill.style() << " at scale " << matrix.m11();
        }
    }
}

} // namespace
