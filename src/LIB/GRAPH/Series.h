#pragma once

#include "LIB/GRAPH/ChartStyle.h"
#include "LIB/GRAPH/Shapes.h"
#include "Platform/Display/Bitmap.h"

namespace LIB::GRAPH {

using Values = std::vector<double>;

/// The white plot that all series draw into. It keeps pixels, because six jagged vector lines would take
/// longer than a frame to paint.
class PlotCanvas : public Platform::Sprite {
public:
    PlotCanvas();

    /// Blank, and of that size.
    void Wipe(QSizeF size);
    /// A solid line with a dot on each point.
    void DrawWithDots(std::span<const QPointF> points, Platform::Rgb color, double thickness);
    void Draw(const Platform::Shape& drawing);

private:
    Platform::Bitmap lines_;
};

/// A line through points, drawn into a canvas that it shares: solid with a dot on each point, or dashed.
class PolylineForMotion {
public:
    explicit PolylineForMotion(PlotCanvas& canvas) : canvas_(&canvas) {}

    /// Nothing when `PointsX` and `PointsY` are empty or differ in length.
    void Draw();

    PlotCanvas& Canvas() const { return *canvas_; }
    Platform::Rgb StrokeColor() const { return color_; }
    void SetStrokeColor(Platform::Rgb color);
    double StrokeThickness() const { return thickness_; }
    void SetStrokeThickness(double thickness);
    const Dashes& StrokeDashArray() const { return dashes_; }
    void SetStrokeDashArray(Dashes dashes);

    /// In pixels: where the line is now.
    Values PointsX;
    Values PointsY;
    /// The values to which it rises. They are kept apart from the pixels, so they can be mapped again.
    Values PointsXTarget;
    Values PointsYTarget;

private:
    PlotCanvas* canvas_;
    Platform::Rgb color_ = 0;
    double thickness_ = 1;
    Dashes dashes_;
    /// Empty after any change of the stroke.
    StrokeCycle strokes_;
};

class DataSeriesForMotion {
public:
    explicit DataSeriesForMotion(PlotCanvas& canvas) : LineSeries(canvas) {}

    /// Gives the polyline this series' colour, thickness and pattern.
    void AddLinePattern();
    void Draw() { LineSeries.Draw(); }

    const Symbols& GetSymbols() const { return symbols_; }
    void SetSymbols(Symbols symbols) { symbols_ = std::move(symbols); }

    PolylineForMotion LineSeries;
    Platform::Rgb LineColor = 0;
    double LineThickness = 1;
    LinePatternEnum LinePattern{};
    QString SeriesName = "Default Name";

private:
    Symbols symbols_;
};

/// Series that rise together from the x axis to their values.
class DataCollectionForMotion {
public:
    static constexpr int Duration = 90;

    /// Maps every series through the style, which must outlive the frames. A rise under way goes on from the
    /// fraction that it has reached.
    void AddLines(const ChartStyle& style);
    /// Draws the next frame of the series whose flag is set. False on the last frame, after which a new rise
    /// begins, and before the first `AddLines`.
    bool UpdateLines(const std::vector<bool>& shown);
    /// Draws the latest frame once more, if there has been one.
    void RepeatFrame();
    bool HasFrame() const { return fraction_ > 0; }

    std::vector<DataSeriesForMotion> DataList;

private:
    const ChartStyle* style_ = nullptr;
    int iterator_ = 0;
    double fraction_ = 0;
    std::vector<bool> shown_;
};

} // namespace LIB::GRAPH
