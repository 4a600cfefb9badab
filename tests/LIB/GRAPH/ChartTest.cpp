/*
 * Checks the charts from single dashes and marker shapes up to the animated line chart, by pixels,
 * by the objects on the display list and by stored coordinates. The `Chart` fixture builds one
 * chart on `panel`, whose data rise from the zero line in 90 frames. Since its upper limit is 90
 * as well, a series with the value 90 shows just the number of frames gone by. `setData` swaps the
 * data, `frames` moves the rise on and `shownValue` reads it back.
 */
#include "LIB/GRAPH/W_LineChartWithMotion.h"
#include "MyClass/Shell/Layout.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

#include <ranges>

using namespace LIB::GRAPH;
using namespace Platform;
using namespace Testing;

namespace {

/// The pixels from (0, 0) to the right: '#' where one is drawn on.
QString rowOf(const Shape& shape, int length) {
    // The picture is one pixel high, so only the top row of the shape counts; a pixel is drawn on
    // when it is more than half opaque.
    BitmapData picture(length, 1);
    picture.draw(shape);
    QString row;
    for (int x = 0; x < length; ++x)
        row += qAlpha(picture.pixel(x, 0)) > 127 ? '#' : '.';
    return row;
}

/// Flat ends keep a dash to its own pixels.
StrokeCycle flatCycle() {
    // The first stroke is for the dashes, the second for the gaps. A weight of 4 about y = 0
    // reaches down to 2 and so covers the whole row.
    return {std::make_shared<Stroke>(LineStyle{.weight = 4, .caps = "none"}), makeStrokeCycle(0, 1)[1]};
}

class Chart : public testing::Test {
protected:
    Chart() {
        chart.SetXMax(4);
        chart.SetYMax(90);
        setData(90);
    }
    void setData(double value, int lists = 6) {
        // Each list goes from 0 to `value`, so the last point of a series tells how far it has
        // risen.
        chart.SetDataLists({0, 1}, std::vector<Values>(lists, {0, value}));
        chart.Redraw();
    }
    /// Until the rise ends, or `limit`.
    int frames(int limit = 1000) {
        // Starts at 1 because the call that ends the rise is a frame too; `frames(1)` therefore
        // makes exactly one call.
        int count = 1;
        while (chart.UpdateLines(std::vector(6, true)) && count < limit)
            ++count;
        return count;
    }
    double shownValue(int series = 0) const {
        // Turns a height in pixels back into a value. Pixels count downwards and the zero line is
        // at 408, so 204 gives 45.
        return 90 - 90 * chart.collection().DataList[series].LineSeries.PointsY.back() / 408;
    }

    TestDevice device;
    MyClass::Measurement measured = MyClass::Layout::Measure();
    Sprite panel;
    // Built on `panel`, which therefore has to be declared before it.
    W_LineChartWithMotion chart{panel};
};

} // namespace

TEST(Dashes, APatternRunsOnAcrossSegments) {
    const TestDevice device;
    const std::vector<double> pattern{4, 3};
    // Corners inside a gap, inside a dash and exactly between two pieces.
    for (const double corner : {6.0, 2.0, 4.0}) {
        Shape shape;
        // The doubled first point makes a segment without length, which must not disturb the
        // pattern. Wherever the corner is, the dashes cover 0 to 4 and 7 to 11, and the line ends
        // at 13 inside the next gap.
        const std::vector<QPointF> points{{0, 0}, {0, 0}, {corner, 0}, {13, 0}};
        GraphicUtils::drawDashedPolyLine(shape.graphics(), flatCycle(), pattern, points);
        EXPECT_EQ(rowOf(shape, 15), "####...####....") << corner;
    }

    Shape shape;
    DashStruct state;
    // A length of 10 is three rounds of 1 + 2 and one more dash, so the state is read exactly
    // where a dash ends.
    GraphicUtils::_drawDashedLine(shape.graphics(), makeStrokeCycle(0, 1), Values{1, 2}, state, {}, {10, 0});
    EXPECT_THAT(state, testing::FieldsAre(0, 2, 1, true));
}

TEST(Dashes, APatternWithoutLengthDrawsNothing) {
    Shape shape;
    // Pieces of length 0 would never get to the end of the line, so the call has to return without
    // a walk along them.
    GraphicUtils::drawDashedLine(shape.graphics(), flatCycle(), Values{0, 0}, {}, {10, 0});
    EXPECT_TRUE(shape.graphics().isEmpty());
}

TEST(Stroke, ReportsOnlyRealChanges) {
    const TestDevice device;
    Stroke stroke({.weight = 2});
    QStringList seen;
    stroke.on(PropertyChangeEvent::PROPERTY_CHANGE, &stroke, [&](const PropertyChangeEvent& change) {
        seen << change.kind << change.property << change.oldValue.toString() << change.newValue.toString();
    });
    // The weight is 2 already, so this must not be reported; a second event would add four more
    // texts to `seen`.
    stroke.setWeight(2);
    stroke.setWeight(3);
    EXPECT_EQ(seen.join(' '), "update weight 2 3");
}

TEST(Shapes, DrawOnceTheyAreOnTheStageAndAgainAfterAChange) {
    TestDevice device;
    Star star(5, 20, 50, 90);
    star.SetFillStyle(0xFF0000);
    EXPECT_TRUE(star.graphics().isEmpty());
    EXPECT_NEAR(star.points().front().y(), 0, 1e-9);

    device.run([&] { stage().addChild(star); });
    // The top point is at y = 0, so (50, 25) lies in the upper arm, while (50, 85) lies between
    // the two lower arms and shows the white stage.
    EXPECT_EQ(device.picture().pixel(50, 25), 0xFFFF0000);
    EXPECT_EQ(device.picture().pixel(50, 85), 0xFFFFFFFF);
    device.run([&] { star.SetFillStyle(0x0000FF); });
    EXPECT_EQ(device.picture().pixel(50, 25), 0xFF0000FF);
    EXPECT_THROW(star.SetPoints(Values{1, 2}, Values{1}), std::invalid_argument);
}

TEST(Shapes, EveryKindOfMarkerIsCentredOnItsPoint) {
    TestDevice device;
    for (int kind = 1; kind <= 13; ++kind) {
        Symbols symbols;
        symbols.SymbolType = static_cast<SymbolTypeEnum>(kind);
        device.run([&] { symbols.AddSymbol(stage(), {40, 60}); });
        device.paint();
        const QPointF off = stage().children().at(0)->boundsInParent().center() - QPointF(40, 60);
        // Both offsets together stay below half a pixel, which allows for rounding but not for a
        // marker placed by its corner.
        EXPECT_LT(off.manhattanLength(), 0.5) << kind;
    }
}

TEST_F(Chart, RisesInNinetyFramesAndNewDataJoinTheRise) {
    EXPECT_EQ(frames(), 90);
    EXPECT_EQ(shownValue(), 90);
    // The rise had ended, so this begins a new one from 0: 40 of 90 frames show 40.
    frames(40);
    EXPECT_NEAR(shownValue(), 40, 1e-9);

    setData(45);
    frames(1);
    // The new data go on at frame 41 instead of starting over: 45 * 41 / 90 = 20.5. The remaining
    // 49 frames complete the 90.
    EXPECT_NEAR(shownValue(), 20.5, 1e-9);
    EXPECT_EQ(frames(), 49);
}

TEST_F(Chart, IgnoresTooManyListsAndKeepsTheSeriesBeyondTooFew) {
    // Seven lists for six series: the whole call is ignored and the 90 of the fixture stays.
    setData(10, 7);
    frames();
    EXPECT_EQ(shownValue(), 90);

    setData(45, 5);
    frames();
    EXPECT_EQ(shownValue(4), 45);
    EXPECT_EQ(shownValue(5), 90);
}

TEST(Series, ASolidLineHasDotsAndADashedOneHasGaps) {
    const TestDevice device;
    const auto pixelsOf = [](LinePatternEnum pattern) {
        PlotCanvas canvas;
        canvas.Wipe({40, 20});
        DataSeriesForMotion series(canvas);
        series.LinePattern = pattern;
        series.LineSeries.PointsX = {0, 35};
        series.LineSeries.PointsY = {10.5, 10.5};
        series.AddLinePattern();
        series.Draw();
        BitmapData picture(40, 20);
        picture.draw(canvas);
        const auto isDark = [&](int x, int y) { return qRed(picture.pixel(x, y)) < 128; };
        // The three places lie in a dash, in the gap behind it, and below the last point, where
        // only a dot reaches.
        return std::array{isDark(15, 10), isDark(19, 10), isDark(35, 14)};
    };
    EXPECT_EQ(pixelsOf(LinePatternEnum::Solid), (std::array{true, true, true}));
    EXPECT_EQ(pixelsOf(LinePatternEnum::Dash), (std::array{true, false, false}));
    EXPECT_EQ(pixelsOf(LinePatternEnum::None), (std::array{false, false, false}));
}

TEST_F(Chart, LabelsEveryTickAndDrawsGridlinesBetweenTheEdges) {
    chart.SetLabels({"31", "1\n1\n2018"});
    chart.Redraw();
    QStringList texts;
    for (const TextField* field : findAll<TextField>(panel))
        texts << (field->style().bold ? "*" : "") + field->text();
    // The five x ticks come first. A label's first line has its own field and the rest a bold one
    // behind it, and ticks without a label give empty texts. The y labels follow in bold.
    EXPECT_EQ(texts.join('|'), "31|1|*1\n2018||||*0|*30|*60|*90");

    const auto lines = findAll<Line>(panel);
    const auto dashed = [](const Line* line) { return line->StrokeDashArray.has_value(); };
    // Three vertical lines at 1, 2 and 3 and two horizontal ones at 30 and 60; the edges get no
    // dashed line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), dashed), 3 + 2);

    chart.SetXTick(0);
    chart.SetYMax(0);
    chart.Redraw();
    EXPECT_TRUE(findAll<Line>(panel).empty());
}

TEST_F(Chart, NarrowsOnlyFirstLinesThatWouldRunIntoANeighbour) {
    // Two-digit days one tick apart would touch; with a blank between them they have room.
    chart.SetXMax(34);
    const auto xLabelScales = [this](const QStringList& labels) {
        chart.SetLabels(labels);
        chart.Redraw();
        std::vector<double> scales;
        // Only the last label has a second line, whose field comes after its first, so this many
        // fields are just the first lines.
        for (const TextField* field : findAll<TextField>(panel) | std::views::take(labels.size()))
            scales.push_back(field->scaleX());
        return scales;
    };
    const std::vector<double> crowded = xLabelScales({"28", "29", "30", "31\n12"});
    EXPECT_THAT(crowded, testing::Each(testing::Lt(1)));
    EXPECT_THAT(xLabelScales({"28", "", "30", "", "1\n12"}), testing::Each(1));

    const auto* thirty = findAll<TextField>(panel).at(2);
    EXPECT_DOUBLE_EQ(thirty->x() + thirty->width() / 2, chart.style().NormalizeX(2)) << "about its tick";
}
