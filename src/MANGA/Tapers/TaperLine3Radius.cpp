#include "MANGA/Tapers/TaperLine3Radius.h"

#include "MANGA/CatmullRom.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "UTIL/MathUtil.h"
#include "UTIL/Perlin.h"
#include "UTIL/deg2rad.h"

#include <array>

namespace MANGA::Tapers {
namespace {

using UTIL::MathUtil::Xor;

constexpr double NoiseMax = 1.8;
constexpr int CapCorners = 16;
constexpr std::array<double, 55> CapBumps{
    0,   0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 1,   2,   0,   1,   5,   0, 0.1, 0.2, 0.3, 0.5, 0.7, 0.9,
    1,   1.3, 0,   1,   5,   0,   0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 1, 1.7, 0,   1,   6,   0.9, 1,
    1.7, 0,   2,   0,   0.9, 0.9, 1,   1.7, 0,   2,   0,   0.9, 0, 0.1, 0.2, 0.3, 0.5};

struct Circle {
    QPointF centre;
    double radius;
};

class Noise {
public:
    Noise() {
        UTIL::Perlin::Init();
        for (std::size_t i = 0; i < table_.size(); ++i)
            table_[i] = UTIL::Perlin::CreateOctavePerlin(static_cast<double>(i) / 10, 0.17, 0.127, 7, 2.8);
    }
    ~Noise() { position_ = 0; }
    Noise(const Noise&) = delete;
    Noise& operator=(const Noise&) = delete;

    void seek(std::uint32_t position) { position_ = position % table_.size(); }

    /// How far the next corner of a cap, or the next point of an edge, lies outside the true outline.
    double onCap() { return next() + 0.3 * CapBumps[Xor() % CapBumps.size()]; }
    double onEdge() { return next() + (Xor() % 38 < 20 ? 0 : 1); }

private:
    double next() {
        const double value = table_[position_];
        position_ = (position_ + 1) % table_.size();
        return NoiseMax * (value - 0.5);
    }

    std::array<double, TaperLine3Radius::PERLIN_SIZE> table_{};
    /// Each thread reads on from where it was sent, so that strokes can be built side by side.
    static thread_local std::size_t position_;
};

thread_local std::size_t Noise::position_ = 0;

/// The unit vectors of the whole degrees from 0 to 360.
QPointF directionOf(int degrees) {
    static const auto table = [] {
        std::array<QPointF, 361> directions;
        for (std::size_t d = 0; d < directions.size(); ++d) {
            const double angle = UTIL::deg2rad(static_cast<double>(d));
            directions[d] = {std::cos(angle), std::sin(angle)};
        }
        return directions;
    }();
    return table[static_cast<std::size_t>(degrees)];
}

/// A quarter turn, clockwise on the screen.
QPointF normalOf(QPointF direction) {
    return {-direction.y(), direction.x()};
}

double lengthOf(QPointF vector) {
    return std::sqrt(QPointF::dotProduct(vector, vector));
}

/// Every figure winds clockwise, so that together they fill their union.
class Outline {
public:
    explicit Outline(qsizetype circles) {
        constexpr int ElementsPerCircleAndBand = 48;
        path_.setFillRule(Qt::WindingFill);
        path_.reserve(static_cast<int>(circles) * ElementsPerCircleAndBand);
    }

    const QPainterPath& path() const { return path_; }

    void addRoughCap(const Circle& circle) {
        const QPointF start = circle.centre + QPointF(circle.radius, 0);
        beginFigure(start);
        for (int corner = 0; corner < CapCorners; ++corner)
            lineTo(circle.centre + (circle.radius + noise_.onCap()) * directionOf(360 * corner / CapCorners));
        lineTo(start);
        endFigure();
    }

    void addCircle(const Circle& circle) {
        constexpr double TanOfHalfArc = std::numbers::sqrt2 - 1;
        QPointF from = circle.centre + QPointF(circle.radius, 0);
        path_.moveTo(from);
        for (int degrees = 45; degrees <= 360; degrees += 45) {
            const QPointF spoke = circle.radius * directionOf(degrees);
            const QPointF end = circle.centre + spoke;
            addQuad(from, end - TanOfHalfArc * normalOf(spoke), end);
            from = end;
        }
    }

    /// Between the outer tangents of the two circles; rough only where the radius changes.
    void addBand(Circle small, Circle large) {
        if (large.radius < small.radius)
            std::swap(small, large);
        const double length = lengthOf(large.centre - small.centre);
        if (length == 0 || small.radius + length < large.radius)
            return;
        const QPointF along = (large.centre - small.centre) / length;
        if (small.radius == large.radius) {
            const QPointF side = small.radius * normalOf(along);
            beginFigure(small.centre + side);
            for (QPointF corner :
                 {small.centre - side, large.centre - side, large.centre + side, small.centre + side})
                lineTo(corner);
            endFigure();
            return;
        }
        // The tangents' points are taken from the centres, not from their apex, which lies far away when the
        // radii are nearly equal.
        const double sine = std::min((large.radius - small.radius) / length, 1.0);
        const QPointF across = std::sqrt(1 - sine * sine) * normalOf(along);
        const QPointF left = -across - sine * along;
        const QPointF right = across - sine * along;
        const QPointF start = small.centre + small.radius * left;
        beginFigure(start);
        addRoughEdge(start, large.centre + large.radius * left, left);
        addRoughEdge(large.centre + large.radius * right, small.centre + small.radius * right, right);
        lineTo(start);
        endFigure();
    }

private:
    /// What `QPainterPath::quadTo` adds, without its checks: a circle has eight of these, and an outline
    /// hundreds of circles.
    void addQuad(QPointF from, QPointF control, QPointF end) {
        if (from == control && control == end)
            return;
        path_.cubicTo(QPointF((from.x() + 2 * control.x()) / 3, (from.y() + 2 * control.y()) / 3),
                      QPointF((end.x() + 2 * control.x()) / 3, (end.y() + 2 * control.y()) / 3), end);
    }

    void addRoughEdge(QPointF from, QPointF to, QPointF outward) {
        const int steps = Platform::floorToInt(lengthOf(to - from));
        if (steps < 1)
            lineTo(to);
        for (int step = 1; step < steps; ++step)
            lineTo(from + (to - from) * step / steps + noise_.onEdge() * outward);
    }

    // The straight figures are gathered and handed to the path whole, which it takes without checking each
    // line. So the checks of its own `lineTo` are made here: no point that is not finite or lies too far,
    // and none on the point before.
    void beginFigure(QPointF start) {
        figure_.clear();
        figure_.append(start);
    }

    void lineTo(QPointF point) {
        const auto isValid = [](double c) { return std::isfinite(c) && std::abs(c) < 1e128; };
        if (isValid(point.x()) && isValid(point.y()) && point != figure_.constLast())
            figure_.append(point);
    }

    void endFigure() { path_.addPolygon(figure_); }

    QPainterPath path_;
    QPolygonF figure_;
    Noise& noise_ = Platform::perRun<Noise>();
};

} // namespace

void TaperLine3Radius::Reset(std::uint32_t seed) {
    Platform::perRun<Noise>().seek(seed);
}

QPainterPath TaperLine3Radius::Convert(std::span<const MyDataClass::InkPoint> points,
                                       std::span<const double> radii, int samples) {
    if (points.size() < 2 || radii.empty() || samples < 1)
        return {};
    std::vector<int> coordinates;
    coordinates.reserve(2 * points.size());
    for (const auto& point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    // The outline ends one sample short of the last point.
    QPolygonF centres = CatmullRom::Sample(coordinates, false, samples);
    centres.removeLast();

    const auto radiusOfPoint = [&](qsizetype index) {
        return radii[std::min(static_cast<std::size_t>(index), radii.size() - 1)];
    };
    const auto radiusOfSample = [&](qsizetype index) {
        const qsizetype point = index / samples;
        const double t = static_cast<double>(index % samples) / samples;
        return std::max(MinRadius, UTIL::MathUtil::Lerp(radiusOfPoint(point), radiusOfPoint(point + 1), t));
    };

    Outline outline(centres.size());
    Circle previous{centres.front(), radiusOfSample(0)};
    outline.addRoughCap(previous);
    for (qsizetype index = 1; index < centres.size(); ++index) {
        // The radii lag one sample behind the centres.
        const Circle next{centres[index], radiusOfSample(index - 1)};
        outline.addCircle(next);
        outline.addBand(previous, next);
        previous = next;
    }
    outline.addRoughCap(previous);
    return outline.path();
}

} // namespace MANGA::Tapers
