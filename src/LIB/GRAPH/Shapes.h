#pragma once

#include "LIB/GRAPH/Stroke.h"
#include "Platform/Display/Sprite.h"

namespace LIB::GRAPH {

/// Tells when one display object reaches the stage and when it leaves.
class StageDetector : public Platform::EventDispatcher {
public:
    static constexpr Platform::EventType<> ADDED_TO_STAGE{"ADDED_TO_STAGE"};
    static constexpr Platform::EventType<> REMOVED_FROM_STAGE{"REMOVED_FROM_STAGE"};

    explicit StageDetector(Platform::DisplayObject& watched);
};

/// A filled, outlined shape that draws itself once before the screen does, however often it was changed.
class BasicShape : public Platform::Shape {
public:
    BasicShape();

    void SetStrokeStyle(double thickness = 1, Platform::Rgb color = 0, double alpha = 1,
                        bool pixelHinting = false, const QString& scaleMode = "normal",
                        const QString& caps = {}, const QString& joints = "miter", double miterLimit = 10);
    void SetFillStyle(Platform::Rgb color = 0xFFFFFF, double alpha = 1);

protected:
    /// Adds the outline to the drawing. This one throws `std::logic_error`.
    virtual void DrawShape();
    void markChanged();

private:
    void render();

    StageDetector detector_{*this};
    LineStyle line_{.weight = 1, .joints = "miter", .miterLimit = 3};
    Platform::Rgb fillColor_ = 0xFFFFFF;
    double fillAlpha_ = 1;
    bool stale_ = true;
};

class Polygon : public BasicShape {
public:
    using Coordinates = std::optional<std::vector<double>>;

    explicit Polygon(const Coordinates& xs = {}, const Coordinates& ys = {}) { SetPoints(xs, ys); }

    /// Does nothing when a list is missing; throws `std::invalid_argument` when their lengths differ.
    void SetPoints(const Coordinates& xs, const Coordinates& ys);
    const QPolygonF& points() const { return points_; }

protected:
    void DrawShape() override;

private:
    QPolygonF points_;
};

class Ellipse : public BasicShape {
public:
    explicit Ellipse(double width = 100, double height = 100) : size_(width, height) {}

    /// These size the ellipse; they do not scale.
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void DrawShape() override;

private:
    QSizeF size_;
};

/// Centred on (`outerRadius`, `outerRadius`). Its first tip lies `angle` degrees anticlockwise from the
/// right.
class Star : public Polygon {
public:
    Star(int tips, double innerRadius, double outerRadius, double angle = 0);
};

enum class SymbolTypeEnum {
    None,
    Square,
    OpenDiamond,
    Circle,
    OpenTriangle,
    Cross,
    Star,
    OpenInvertedTriangle,
    Plus,
    Dot,
    Box,
    Diamond,
    InvertedTriangle,
    Triangle,
};

/// How a series marks its points.
class Symbols {
public:
    /// Adds a marker centred on `point`. The markers last as long as this object.
    void AddSymbol(Platform::Sprite& canvas, QPointF point);

    SymbolTypeEnum SymbolType = SymbolTypeEnum::None;
    double SymbolSize = 8;
    Platform::Rgb BorderColor = 0;
    Platform::Rgb FillColor = 0;
    double BorderThickness = 1;

private:
    std::vector<std::shared_ptr<Platform::Shape>> markers_;
};

} // namespace LIB::GRAPH
