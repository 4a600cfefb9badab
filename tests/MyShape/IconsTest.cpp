#include "MyShape/D_Svgs.h"
#include "MyShape/SceneIcons.h"
#include "MyShape/ToolIcons.h"
#include "Platform/Display/Sprite.h"
#include "UTIL/CircularPoints.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace {

using namespace MyShape;
using namespace Platform;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using UTIL::CircularPoints;
using UTIL::Svg;

BitmapData pictureOf(IconShape& icon, IconShape::Color color0 = {}, IconShape::Color color1 = {}) {
    Shape canvas;
    icon.DrawOn(canvas.graphics(), {}, 96, color0, color1);
    BitmapData picture(96, 96);
    picture.draw(canvas);
    return picture;
}

template <class Icon, class... Args>
BitmapData picture(Args... args) {
    Icon icon(args...);
    return pictureOf(icon);
}

UTIL::SvgDrawing readPath(const QString& text) {
    return Svg::parse("<svg><g><path d=\"" + text + "\"/></g></svg>");
}

class Icons : public testing::Test {
protected:
    Testing::TestDevice device;
};

TEST(Arcs, RunCounterClockwiseFromTheSmallerAngleAndIncludeBothEnds) {
    EXPECT_THAT(CircularPoints::Create(180, 0, 90, 3, {4, 4}),
                Pointwise(DoubleNear(1e-9), {7, 4, 4, 1, 1, 4}));
    EXPECT_EQ(CircularPoints::Create(0, 360, 15, 3, {4, 4}).size(), 50U);
    EXPECT_EQ(CircularPoints::Create(30, 30, 15, 3, {4, 4}).size(), 2U);
}

TEST_F(Icons, LayBodyOverOutlineInTheirOwnColours) {
    struct Case {
        const char* what;
        BitmapData picture;
        QPoint at;
        Argb color;
    };
    const std::vector<Case> cases{
        {"undo, body", picture<S_Undo_2>(), {54, 36}, 0xFFFFFFFF},
        {"undo, rim", picture<S_Undo_2>(), {54, 42}, 0xFF444444},
        {"undo, bulge", picture<S_Undo_2>(), {83, 54}, 0xFFFFFFFF},
        {"undo, inside the hook", picture<S_Undo_2>(), {60, 54}, 0},
        {"redo, bulge", picture<S_Redo_2>(), {12, 54}, 0xFFFFFFFF},
        {"arrow, body", picture<S_CursorArrow>("left"), {70, 48}, 0xFFEC407A},
        {"arrow, rim", picture<S_CursorArrow>("left"), {70, 56}, 0xFFFFFFFF},
        {"simple arrow, filled", picture<S_CursorArrow>("up", "simple"), {48, 52}, 0xFFF48FB1},
        {"triangle, filled", picture<S_Triangle>("down"), {48, 36}, 0xFF795548},
        {"check, body", picture<S_Check>(), {48, 79}, 0xFF795548},
        {"info, disc", picture<S_Info>(), {40, 48}, 0xFFFFFFFF},
        {"info, dot over the disc", picture<S_Info>(), {66, 48}, 0xFF444444},
        {"memo, closing edge", picture<S_Memo>(), {14, 48}, 0xFFFFFFFF},
        {"red dots", picture<S_DotMenuColor>(), {48, 48}, 0xFFFF0000},
        {"swatch", picture<S_Color>(0x123456U), {48, 48}, 0xFF123456},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.picture.pixel(each.at.x(), each.at.y()), each.color) << each.what;
}

TEST_F(Icons, TakeOtherColoursUnlessTheirsAreFixed) {
    S_Undo_2 undo;
    EXPECT_EQ(pictureOf(undo, 0x0000FF, 0x00FF00).pixel(54, 36), 0xFF0000FF);
    EXPECT_EQ(pictureOf(undo).pixel(54, 36), 0xFFFFFFFF);

    S_CursorArrow simple("up", "simple");
    EXPECT_EQ(pictureOf(simple, 0x0000FF, 0x00FF00).image(), pictureOf(simple).image());
}

TEST_F(Icons, FollowThePointAndSizeButTheStarStaysOnTheOrigin) {
    Graphics axes;
    S_Graph_AccOn chart;
    EXPECT_TRUE(std::isnan(chart.GetWidth()));
    chart.DrawOn(axes, {10, 20}, 48);
    EXPECT_EQ(axes.bounds(), QRectF(6, 16, 56, 56));
    EXPECT_EQ(chart.GetWidth(), 48);

    Graphics star;
    S_Star().DrawOn(star, {100, 100}, 48);
    EXPECT_NEAR(star.bounds().top(), -21.5, 1e-6);
    EXPECT_NEAR(star.bounds().center().x(), 0, 1e-6);
}

TEST_F(Icons, TableFindsEntriesByNameAndFallsBackToTheCircledCheck) {
    const D_Svgs& table = D_Svgs::getInstance();
    EXPECT_EQ(Svg::parse_size(table.Get("check")), QSize(18, 18));
    EXPECT_EQ(Svg::parse_viewport(table.Get("subject")), QRect(0, 0, 24, 24));
    EXPECT_EQ(table.Get("no such icon").coordinates, table.Get("check_circle").coordinates);

    Graphics ring;
    ring.beginFill(0);
    Svg::parse_arr(table.Get("radio_btn_off")).DrawOn(ring);
    ring.endFill();
    EXPECT_TRUE(ring.hitTest({12, 3}));
    EXPECT_FALSE(ring.hitTest({12, 12}));
}

TEST_F(Icons, PathReaderAgreesWithTheTableOnTheRefreshIcon) {
    const D_Svgs& table = D_Svgs::getInstance();
    const UTIL::SvgDrawing read = Svg::parse(table.GetXml());
    ASSERT_FALSE(read.commands.empty());
    EXPECT_EQ(read.commands, table.Get("refresh").commands);
    EXPECT_THAT(read.coordinates, Pointwise(DoubleNear(1e-6), table.Get("refresh").coordinates));
}

TEST(PathReader, RepeatsStepsAndPassesOverWhatItCannotRead) {
    const std::vector<std::pair<QString, std::vector<double>>> cases{
        {"M1 2l1.5.5+1-1z", {1, 2, 2.5, 2.5, 3.5, 1.5, 1, 2}},
        {"M1 2L3,4 5 6V7", {1, 2, 1, 7}},
        {"M1 2q1 1 2 2a1 1 0 0 0 2 2h1", {1, 2, 2, 2}},
        {"M1 2s1 1 2 0", {1, 2, 1, 2, 2, 3, 3, 2}},
        {"", {}},
    };
    for (const auto& [text, coordinates] : cases)
        EXPECT_EQ(readPath(text).coordinates, coordinates) << text.toStdString();
    EXPECT_THAT(readPath("M1 2 3 4").commands, ElementsAre(PathCommand::MoveTo, PathCommand::MoveTo));
}

} // namespace
