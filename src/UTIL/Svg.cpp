/*
 * Turns the `d` text of an SVG document into drawing commands and coordinates. `Svg::parse` cuts
 * the text into runs of one letter and its numbers and hands them in order to a `PathReader`,
 * whose current point, start point and last control point carry over from run to run. `DrawOn`
 * replays the two finished lists on a `Graphics`.
 */
#include "UTIL/Svg.h"

#include "Platform/Core/Numbers.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace UTIL {
namespace {

using namespace Platform;

QString firstPathText(const QString& document) {
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        // Whatever its tag, the first element with a `d` counts. Malformed XML also ends the loop,
        // which leaves an empty text and so an empty drawing.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.attributes().hasAttribute("d"))
            return reader.attributes().value("d").toString();
    }
    return {};
}

std::vector<double> numbersOf(const QString& run) {
    // A minus sign starts a new number, so "10-5.5" gives 10 and -5.5. The form with a point is
    // tried first, as `\d+` would split 5.5 into 5 and .5.
    static const QRegularExpression number(R"(-?(\d*\.\d+|\d+))");
    std::vector<double> numbers;
    for (const auto& match : number.globalMatch(run))
        numbers.push_back(toNumber(match.captured()));
    return numbers;
}

std::size_t numbersPerStep(char command) {
    switch (command) {
    case 'H':
    case 'V': return 1;
    case 'S':
    case 'Q': return 4;
    case 'C': return 6;
    case 'A': return 7;
    default: return 2;
    }
}

class PathReader {
public:
    void read(QChar letter, std::span<const double> numbers) {
        const char command = letter.toUpper().toLatin1();
        if (command == 'Z') {
            add(PathCommand::LineTo, {start_});
            lastControl_.reset();
            return;
        }
        const std::size_t count = numbersPerStep(command);
        // Each full group is one step: "l1 2 3 4" makes two lines, the second from the end of the
        // first, because `current_` is read anew. Left-over numbers that fill no group are
        // dropped.
        for (; numbers.size() >= count; numbers = numbers.subspan(count))
            step(command, letter.isLower() ? current_ : QPointF(), numbers);
    }

    const SvgDrawing& drawing() const { return drawing_; }

private:
    void step(char command, QPointF base, std::span<const double> numbers) {
        const auto point = [&](std::size_t i) { return base + QPointF(numbers[2 * i], numbers[2 * i + 1]); };
        // Mirrors the last control point, which must be read before the reset below: from (10, 0)
        // with the control at (8, 3) it gives (12, -3). Without a curve just before, it is the
        // current point itself.
        const QPointF reflected = 2 * current_ - lastControl_.value_or(current_);
        lastControl_.reset();
        switch (command) {
        case 'M':
            start_ = point(0);
            add(PathCommand::MoveTo, {start_});
            break;
        case 'L': add(PathCommand::LineTo, {point(0)}); break;
        case 'H': add(PathCommand::LineTo, {{base.x() + numbers[0], current_.y()}}); break;
        case 'V': add(PathCommand::LineTo, {{current_.x(), base.y() + numbers[0]}}); break;
        case 'C': addCurve(point(0), point(1), point(2)); break;
        case 'S': addCurve(reflected, point(0), point(1)); break;
        default: break;
        }
    }

    void addCurve(QPointF first, QPointF second, QPointF end) {
        add(PathCommand::CubicCurveTo, {first, second, end});
        lastControl_ = second;
    }

    // The current point is kept to hundredths, so that relative steps gather no error.
    void add(int command, std::initializer_list<QPointF> points) {
        drawing_.commands.push_back(command);
        for (const QPointF& point : points)
            drawing_.coordinates.insert(drawing_.coordinates.end(), {point.x(), point.y()});
        // The end point is the last one, so `points` must not be empty. The lists keep the full
        // value; only the base of later steps is rounded, 1.236 to 1.24.
        const QPointF end = *std::rbegin(points);
        current_ = QPointF(std::floor(end.x() * 100 + 0.5), std::floor(end.y() * 100 + 0.5)) / 100;
    }

    SvgDrawing drawing_{{}, {}, 0xFF0000};
    QPointF current_;
    QPointF start_;
    std::optional<QPointF> lastControl_;
};

} // namespace

void SvgDrawing::DrawOn(Graphics& graphics) const {
    if (hairline)
        graphics.lineStyle(0, *hairline);
    graphics.drawPath(commands, coordinates, Winding::EvenOdd);
}

SvgDrawing Svg::parse(const QString& document) {
    static const QRegularExpression run("([MmLlHhVvCcSsQqTtAaZz])([ 0-9.+-]*)");
    const QString text = firstPathText(document);
    PathReader reader;
    for (const auto& match : run.globalMatch(text))
        reader.read(match.capturedView(1).front(), numbersOf(match.captured(2)));
    return reader.drawing();
}

} // namespace UTIL
