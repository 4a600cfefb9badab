/*
 * Evaluates a cubic for each span between neighbouring points, with tangents taken from the points
 * on either side. `Convert` and `Draw` both pass on what `Sample` returns.
 */
#include "MANGA/CatmullRom.h"

namespace MANGA {

QPolygonF CatmullRom::Sample(std::span<const int> coordinates, bool closed, int samples) {
    const auto count = static_cast<qsizetype>(coordinates.size() / 2);
    if (count < 2)
        return {};
    // Supplies the neighbours beyond both ends. An open stroke doubles its end point; a closed one
    // skips the repeated point, so for A B C A index -1 gives C and index 4 gives B.
    const auto point = [&](qsizetype i) {
        if (i < 0)
            i = closed ? count - 2 : 0;
        else if (i == count)
            i = closed ? 1 : count - 1;
        const auto pair = coordinates.subspan(2 * static_cast<std::size_t>(i));
        return QPointF(pair[0], pair[1]);
    };

    QPolygonF result;
    result.reserve(samples * (count - 1) + 1);
    for (qsizetype j = 0; j + 1 < count; ++j) {
        const QPointF from = point(j);
        const QPointF to = point(j + 1);
        const QPointF leaving = (to - point(j - 1)) / 2;
        const QPointF arriving = (point(j + 2) - from) / 2;
        // With `leaving` and `from` these give `from` at t = 0 and `to` at t = 1, so adjoining
        // spans meet.
        const QPointF cubic = 2 * (from - to) + leaving + arriving;
        const QPointF square = 3 * (to - from) - 2 * leaving - arriving;
        // t stops short of 1, where the next span begins: three points at 20 samples give 2 * 20 +
        // 1 = 41.
        for (int step = 0; step < samples; ++step) {
            const double t = static_cast<double>(step) / samples;
            result.append(((cubic * t + square) * t + leaving) * t + from);
        }
    }
    result.append(point(count - 1));
    return result;
}

QPainterPath CatmullRom::Convert(std::span<const int> coordinates, bool closed, int samples) {
    QPainterPath path;
    path.addPolygon(Sample(coordinates, closed, samples));
    return path;
}

void CatmullRom::Draw(Platform::Graphics& graphics, std::span<const int> coordinates, bool closed,
                      int samples) {
    const QPolygonF points = Sample(coordinates, closed, samples);
    if (points.isEmpty())
        return;
    graphics.moveTo(points[0].x(), points[0].y());
    for (qsizetype i = 1; i + 1 < points.size(); ++i)
        graphics.lineTo(points[i].x(), points[i].y());
}

} // namespace MANGA
