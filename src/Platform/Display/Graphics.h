#pragma once

#include "Platform/Display/BitmapData.h"
#include "Platform/Display/DenseFill.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <span>

class QPainter;

namespace Platform {

enum class Caps { Round, None, Square };
enum class Joins { Round, Miter, Bevel };
enum class Winding { EvenOdd, NonZero };

/// The command codes of `Graphics::drawPath`.
namespace PathCommand {
inline constexpr int MoveTo = 1;
inline constexpr int LineTo = 2;
inline constexpr int CurveTo = 3;
inline constexpr int CubicCurveTo = 6;
} // namespace PathCommand

struct GradientStop {
    Rgb color = 0;
    double alpha = 1;
    /// 0 to 255 along the gradient.
    double ratio = 0;
};

/// Runs from the left to the right edge of `box` (a radial one from its centre to its edge), turned about
/// the box's centre by `angle` degrees.
struct Gradient {
    std::vector<GradientStop> stops;
    QRectF box;
    double angle = 0;
    bool repeat = false;
    bool radial = false;
};

/// A vector drawing. What is drawn between `beginFill` and `endFill` (or the next `beginFill`) is one
/// shape, closed by itself and filled even-odd, so overlapping figures within one fill make holes. Lines
/// lie over their fill, and their style may change anywhere. A point that is not finite draws nothing.
class Graphics {
public:
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Also forgets the line style and the fill.
    void clear();

    /// Thickness 0 is a hairline; no line is ever drawn thinner than one pixel.
    void lineStyle(double thickness, Rgb color = 0, double alpha = 1, Caps caps = Caps::Round,
                   Joins joins = Joins::Round, double miterLimit = 3);
    /// Gives the current line a gradient for its colour.
    void lineGradientStyle(const Gradient& gradient);
    void noLine();

    void beginFill(Rgb color, double alpha = 1);
    void beginGradientFill(const Gradient& gradient);
    /// Repeats the bitmap, as it is now, from the origin of `transform`.
    void beginBitmapFill(const BitmapData& bitmap, const QTransform& transform = {}, bool smooth = false);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);

    void drawRect(double x, double y, double width, double height);
    void drawRect(const QRectF& rect) { drawRect(rect.x(), rect.y(), rect.width(), rect.height()); }
    /// Corners are given as the width and height of an ellipse, twice its radius.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = {});
    /// Here each corner is given by its radius.
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                              double topRightRadius, double bottomLeftRadius, double bottomRightRadius);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    /// The winding rule given holds for the whole of the current fill. A path with a point that is not finite
    /// draws nothing.
    void drawPath(std::span<const int> commands, std::span<const double> coordinates,
                  Winding winding = Winding::EvenOdd);
    void drawPath(const QPainterPath& path, Winding winding = Winding::EvenOdd);

    /// With half the thickness of the lines.
    QRectF bounds() const { return bounds_; }
    bool isEmpty() const { return groups_.empty(); }
    /// Fills of any alpha and lines count.
    bool hitTest(QPointF point) const;
    /// The filled area: what a mask lets through.
    QPainterPath filledArea() const;
    /// `visible` is in the drawing's coordinates; what lies outside may be skipped.
    void paint(QPainter& painter, const QRectF& visible) const;

private:
    /// The pictures of the dense areas of groups [begin, end) that lie in view, worked out together; none
    /// when there are few.
    std::vector<std::optional<DenseImage>>
    denseImages(std::size_t begin, std::size_t end, const QTransform& toDevice, const QRectF& visible) const;

    struct Line {
        QPen pen;
        QPainterPath path;
    };
    /// One fill (or none) and the lines over it.
    struct Group {
        QBrush fill;
        bool smooth = false;
        QPainterPath area;
        std::vector<Line> lines;
        QRectF bounds;
    };

    void begin(const QBrush& fill, bool smooth = false);
    void closeFigure();
    Group& group();
    QPainterPath* line();
    template <class Add>
    void addSegment(const QRectF& extent, QPointF end, Add add);
    void addFigure(const QPainterPath& figure);
    void grow(const QRectF& extent);

    DisplayObject* owner_;
    std::vector<Group> groups_;
    std::optional<QPen> pen_;
    QPointF position_;
    QPointF figureStart_;
    QRectF bounds_;
    bool groupOpen_ = false;
    bool lineOpen_ = false;
    bool figureOpen_ = false;
};

} // namespace Platform
