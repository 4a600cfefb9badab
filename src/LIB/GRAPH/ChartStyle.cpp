/*
 * Draws the labels, gridlines and tick marks of a chart from its ranges and steps.
 * AddChartStyleWithLabels empties both canvases and rebuilds everything, so it can be called again
 * after a change; AddChartStyle makes the labels from the tick values, calls it and then adds the
 * title and axis names. Labels, gridlines and marks take their positions from the same ticks
 * function and so agree. Lines go on the chart canvas and text on a sprite of its own, while
 * lines_ and texts_ hold the objects.
 */
#include "LIB/GRAPH/ChartStyle.h"

#include "MyClass/Shell/App.h"

using namespace Platform;

namespace LIB::GRAPH {

namespace {

constexpr Rgb LabelColor = 0x4E342E;
constexpr double LabelBox = 100;
constexpr double LabelGap = 20;
constexpr double LabelSpacing = 4;
constexpr double NarrowestLabel = 0.75;
constexpr double TickLength = 5;

/// From `min` up to and including `max`.
std::vector<double> ticks(double min, double max, double step) {
    // Each value is computed from `min`, so rounding errors do not add up along the axis. From 0
    // to 10 by 4 gives 0, 4 and 8; an empty range or a step of zero or less gives none.
    std::vector<double> values;
    for (int k = 0; max > min && step > 0 && min + k * step <= max; ++k)
        values.push_back(min + k * step);
    return values;
}

QString decimal(double value) {
    // Fifteen significant digits hide binary rounding: 3 * 0.1 is written as 0.3, not
    // 0.30000000000000004.
    return QString::number(value, 'g', 15);
}

} // namespace

ChartStyleGridlines::ChartStyleGridlines(Sprite& canvas, Sprite& panel) : ChartStyle(canvas) {
    // The position is taken once, so that text and lines share an origin; a canvas moved later
    // would leave the text behind.
    textCanvas_.setPosition(canvas.position());
    panel.addChild(textCanvas_);
}

void ChartStyleGridlines::AddChartStyleWithLabels(const QStringList& labels) {
    // The canvases let go of their children before the lists that hold those objects are cleared.
    ChartCanvas().removeChildren();
    textCanvas_.removeChildren();
    lines_.clear();
    texts_.clear();

    // Label sizes and gaps are meant for a cell of 96; a cell of 48 gives 0.5 and turns a text
    // size of 15 into 7.5.
    const double scale = MyClass::App::CellSize() / 96.0;
    addXLabels(labels, scale);
    addYLabels(scale);
    addGridlines();
    addTickMarks();
}

void ChartStyleGridlines::AddChartStyle() {
    QStringList values;
    for (const double x : ticks(Xmin, Xmax, XTick))
        values.append(decimal(x));
    // This must come first, because it clears all texts and would take the title and axis names
    // with it.
    AddChartStyleWithLabels(values);

    const double margin = 2.5 * LabelGap * MyClass::App::CellSize() / 96;
    TextField& title = addText({.family = "Arial Black", .size = 16}, Title);
    title.setPosition((ChartWidth - title.width()) / 2, -LabelGap - title.height());

    const TextStyle axisStyle{.family = "Times New Roman", .size = 16, .bold = true};
    TextField& xName = addText(axisStyle, XLabel);
    xName.setPosition((ChartWidth - xName.width()) / 2, ChartHeight + margin);
    TextField& yName = addText(axisStyle, YLabel);
    // Turned by -90 degrees, the text runs upwards from this point. With a chart height of 300 and
    // a name 100 wide, y is 200 and the name reaches up to 100, centred on 150.
    yName.setPosition(-margin - LabelGap - yName.height(), (ChartHeight + yName.width()) / 2);
    yName.setRotation(-90);
}

void ChartStyleGridlines::DrawOuterBox() {
    Sprite& canvas = ChartCanvas();
    const QRectF box(0, 0, canvas.width(), canvas.height());
    canvas.graphics().lineStyle(2, 0x000000);
    canvas.graphics().drawRect(box);
}

void ChartStyleGridlines::addXLabels(const QStringList& labels, double scale) {
    const TextStyle first{.family = "_sans", .size = 15 * scale, .color = LabelColor, .align = Align::Center};
    TextStyle further = first;
    further.bold = true;

    const std::vector<double> xs = ticks(Xmin, Xmax, XTick);
    std::vector<TextField*> firstLines;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        // For an index past the end `value` gives an empty string, so a short list leaves the
        // remaining ticks without text.
        const QString label = labels.value(static_cast<qsizetype>(k));
        const auto addPart = [&](const TextStyle& style, const QString& text, double top) -> TextField& {
            TextField& field = addText(style, text);
            // Further lines start one line height lower in a box shorter by as much, so both boxes
            // end at the same height.
            field.setSize(LabelBox, LabelBox - top);
            field.setPosition(NormalizeX(xs[k]) - LabelBox / 2, NormalizeY(Ymin) + LabelGap * scale + top);
            return field;
        };
        firstLines.push_back(&addPart(first, label.section(u'\n', 0, 0), 0));
        if (label.contains(u'\n'))
            addPart(further, label.section(u'\n', 1), first.lineHeight());
    }
    narrowCrowded(firstLines, scale);
}

// Where the ticks stand so close that neighbouring first lines would touch or overlap, those wider than a
// step less a small gap are narrowed about their tick. Elsewhere a label keeps its width.
void ChartStyleGridlines::narrowCrowded(const std::vector<TextField*>& firstLines, double scale) const {
    const double step = NormalizeX(Xmin + XTick) - NormalizeX(Xmin);
    const double room = step - LabelSpacing * scale;
    const auto widthAt = [&](std::size_t k) {
        return k < firstLines.size() ? firstLines[k]->textWidth() : 0.0;
    };
    for (std::size_t k = 0; k < firstLines.size(); ++k) {
        const double width = widthAt(k);
        const double neighbour = std::max(k > 0 ? widthAt(k - 1) : 0.0, widthAt(k + 1));
        // Two labels centred on neighbouring ticks need half the sum of their widths between them.
        // With a room of 36, widths of 48 and 30 need 39, so the wider is scaled by 0.75 to 36 and
        // the other stays. A label between empty ones may keep any width.
        if (width <= room || neighbour == 0 || (width + neighbour) / 2 <= room)
            continue;
        TextField& field = *firstLines[k];
        // The centre is taken before scaling changes the width, then used to put the label back
        // over its tick.
        const double centre = field.x() + field.width() / 2;
        field.setScale(std::max(room / width, NarrowestLabel), 1);
        field.setX(centre - field.width() / 2);
    }
}

void ChartStyleGridlines::addYLabels(double scale) {
    const TextStyle style{.family = "_sans", .size = 18 * scale, .color = LabelColor, .bold = true};
    double widest = 0;
    for (const double y : ticks(Ymin, Ymax, YTick)) {
        TextField& field = addText(style, decimal(y));
        field.setSize(LabelBox, LabelBox);
        widest = std::max(widest, field.textWidth());
        field.setPosition(NormalizeX(Xmin) - widest - LabelGap * scale,
                          NormalizeY(y) - 0.75 * field.textHeight());
    }
}

void ChartStyleGridlines::addGridlines() {
    const Dashes dashes = dashesOf(GridlinePattern);
    for (const double x : ticks(Xmin, Xmax, XTick)) {
        // IsYGrid governs the upright lines and IsXGrid the level ones. Ticks on the edges of the
        // range get no line: 0 to 10 by 5 draws only the one at 5.
        if (IsYGrid && x > Xmin && x < Xmax)
            addLine(NormalizePoint({x, Ymin}), NormalizePoint({x, Ymax}), GridlineColor, dashes);
    }
    for (const double y : ticks(Ymin, Ymax, YTick)) {
        if (IsXGrid && y > Ymin && y < Ymax)
            addLine(NormalizePoint({Xmin, y}), NormalizePoint({Xmax, y}), GridlineColor, dashes);
    }
}

void ChartStyleGridlines::addTickMarks() {
    for (const double x : ticks(Xmin, Xmax, XTick)) {
        const QPointF foot = NormalizePoint({x, Ymin});
        // Stage y grows downwards, so subtracting points the mark up from the foot of the chart.
        addLine(foot, foot - QPointF(0, TickLength));
    }
    for (const double y : ticks(Ymin, Ymax, YTick)) {
        const QPointF foot = NormalizePoint({Xmin, y});
        addLine(foot, foot + QPointF(TickLength, 0));
    }
}

TextField& ChartStyleGridlines::addText(const TextStyle& style, const QString& text) {
    TextField& field = texts_.emplace_back(style, text);
    textCanvas_.addChild(field);
    return field;
}

void ChartStyleGridlines::addLine(QPointF from, QPointF to, Rgb color, const Dashes& dashes) {
    Line& line = lines_.emplace_back();
    line.X1 = from.x();
    line.Y1 = from.y();
    line.X2 = to.x();
    line.Y2 = to.y();
    line.StrokeColor = color;
    line.StrokeDashArray = dashes;
    line.Draw();
    ChartCanvas().addChild(line);
}

} // namespace LIB::GRAPH
