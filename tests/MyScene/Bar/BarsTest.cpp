/*
 * Drives the header, menu and tile bars with simulated pointer input and checks what they draw and
 * send. The fixture is itself the hub, so a click on a bar ends in its Send and joins the list
 * that the tests compare. Orientation and scale are application-wide values that the tests change
 * before they call Resize. The later tests skip the pointer and compare states and pixels of the
 * tile classes directly.
 */
#include "EVENT/CommandStack.h"
#include "MyClass/Shell/App.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/Menu/W_Menu.h"
#include "MyShape/ToolIcons.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace {

using namespace CONST::STATE;
using namespace MyScene::Bar;
using namespace Platform;
using MyClass::App;
using MyScene::Header::W_Header;
using MyScene::Menu::W_Menu;

constexpr QRgb Olive = 0xFF928559;
constexpr QRgb HighlightPink = 0xFFEC407A;

class Bars : public testing::Test, public MyInterface::IHub {
protected:
    // Tests change these shared App values, so every test starts by putting them back. At this
    // scale and a width of 720, the six header cells measure 120 by 80 each.
    Bars() {
        App::Scale = "096";
        App::Orientaion = "Portrait";
        device.stage().addChild(page);
    }

    // Records a click as one string such as "HeadrClick 2", which keeps the order of clicks
    // checkable.
    void Send(const QString& type, const MyInterface::Message& data) override {
        sent << type + ' ' + QString::number(MyInterface::IndexOf(data));
    }

    // Resizes the stage and sets the orientation but redraws nothing; the test must call Resize on
    // its bar afterwards.
    void turnToLandscape() {
        device.resize({1200, 720});
        App::Orientaion = "Landscape";
    }

    // Declared before page, so that the stage exists when the constructor adds the page and is
    // still there when the page is destroyed.
    Testing::TestDevice device{{.size = {720, 1200}}};
    Sprite page;
    QStringList sent;
    const QStringList headerIds{"back_arrow", "null", "undo_2", "redo_2", "memo", "pencil"};
};

TEST_F(Bars, HeaderSendsTheClickedCellInEitherOrientationAndAnyState) {
    W_Header header(page, *this, headerIds);
    device.tap({119, 79});
    header.Resize();
    header.SetInabledAt(2);
    // The click goes out on release, not on press, and an inactive cell sends it too. The tap at y
    // = 80 after it is just below the bar and adds nothing.
    device.press({240, 0});
    EXPECT_EQ(sent.size(), 1);
    device.release({240, 0});
    device.tap({300, 80});

    turnToLandscape();
    header.Resize();
    header.SetCmdType("other");
    // The bar now runs down the left side, 80 wide with cells 120 high, so y = 719 is in cell 5
    // and x = 300 is off the bar.
    device.tap({79, 719});
    device.tap({300, 40});
    EXPECT_EQ(sent, QStringList({"HeadrClick 0", "HeadrClick 2", "other 5"}));
}

TEST_F(Bars, HeaderCentresItsIconsAndLeavesUnknownOnesEmpty) {
    W_Header header(page, *this, headerIds);
    const auto* tiles = Testing::findShown<C_BmpTilesFromShape>();
    EXPECT_TRUE(tiles->bitmapData().visibleBounds().isEmpty());
    header.Resize();

    const QImage screen = device.picture();
    // Cell 2 starts at 240 and the icon is 48 wide, so it begins at 240 + (120 - 48) / 2 = 276
    // across and (80 - 48) / 2 = 16 down.
    EXPECT_EQ(screen.pixel(276 + 27, 16 + 18), 0xFFFFFFFF) << "the undo arrow's body";
    EXPECT_EQ(screen.pixel(5, 79), Olive);
    EXPECT_NE(screen.pixel(300, 82), 0xFFFFFFFF) << "the shadow";
    EXPECT_TRUE(tiles->bitmapData().copy(tiles->GetRect(4)).visibleBounds().isEmpty());

    App::Scale = "192";
    header.Resize();
    // At double scale the icon is 96 wide and begins at 240 + (120 - 96) / 2 = 252. The offset
    // within it doubles as well, from 27, 18 to 54, 36.
    EXPECT_EQ(device.picture().pixel(252 + 54, 32 + 36), 0xFFFFFFFF) << "drawn anew for the larger cell";
}

TEST_F(Bars, HoverAndPressShowAndLeaveNothingBehind) {
    W_Header header(page, *this, headerIds);
    header.Resize();
    const QImage resting = device.picture();
    // Compares one cell's 120 by 80 area with the picture taken before any pointer input.
    const auto changed = [&](int cell) {
        const QRect area(cell * 120, 0, 120, 80);
        return device.picture().copy(area) != resting.copy(area);
    };

    device.move({60, 40});
    EXPECT_TRUE(changed(0));
    device.move({300, 40});
    EXPECT_FALSE(changed(0));
    EXPECT_TRUE(changed(2));

    device.press({300, 40});
    EXPECT_EQ(header.GetStateAt(2), ACTIVE);
    // A pressed cell stays ACTIVE when the pointer leaves it, and neither a release off the bar
    // nor one over another cell resets it. The tap on cell 2 itself sends its click and brings
    // back the resting look.
    device.move({300, 400});
    EXPECT_TRUE(changed(2));
    device.release({300, 400});
    EXPECT_EQ(header.GetStateAt(2), ACTIVE) << "lifted off the bar";
    device.tap({60, 40});
    EXPECT_EQ(header.GetStateAt(2), ACTIVE) << "a release over another cell";
    device.tap({300, 40});
    device.move({300, 400});
    EXPECT_EQ(device.picture(), resting);
    EXPECT_EQ(sent, QStringList({"HeadrClick 0", "HeadrClick 2"}));
    sent.clear();

    device.press({60, 40});
    // Going to the background ends the press without a click, so the cell is not left ACTIVE.
    device.toBackground();
    EXPECT_EQ(header.GetStateAt(0), NORMAL);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Bars, AnInactiveCellIsBlurredOnlyAndStaysSoUnderThePointer) {
    App::Scale = "192";
    W_Header header(page, *this, headerIds);
    header.Resize();
    const QRect cell(252, 32, 96, 96);
    const QImage normal = device.picture().copy(cell);
    header.SetInabledAt(2);
    device.tap({300, 40});
    // Neither a tap on the cell nor a drag that enters it from cell 0 may replace INABLED with a
    // hover or pressed state.
    device.drag({60, 40}, {300, 40});
    EXPECT_EQ(header.GetStateAt(2), INABLED);
    const QImage inactive = device.picture().copy(cell);
    EXPECT_NE(inactive, normal);
    // Olive has a blue value of 0x59, or 89, so blending white half into it would give about 172.
    // A value above 240 rules such a fade out.
    EXPECT_GT(qBlue(inactive.pixel(54, 36)), 240) << "the undo arrow's white body, not faded into the olive";
}

TEST_F(Bars, ADragFromElsewhereGoesOnAcrossTheBarAndEndsOnIt) {
    W_Header header(page, *this, headerIds);
    header.Resize();
    const QImage resting = device.picture();
    Object dragger;
    QPointF reached;
    bool ended = false;
    // The listeners sit on the stage, so they show whether the bar lets moves and the release
    // through when the press began outside it.
    stage().on(Events::PointerMove, &dragger, [&](const PointerEvent& move) { reached = move.stage; });
    stage().on(Events::PointerUp, &dragger, [&] { ended = true; });

    device.drag({300, 400}, {300, 40});
    EXPECT_EQ(reached, QPointF(300, 40));
    EXPECT_TRUE(ended);
    EXPECT_EQ(device.picture(), resting);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Bars, UndoCellsFollowTheStackFromBeforeTheFirstDrawingOn) {
    struct Nothing : EVENT::ICommand {
        void Execute() override {}
    };
    W_Header header(page, *this, headerIds);
    // Called before the first Resize on purpose: the state has to be kept until there is something
    // to draw.
    header.CheckUndoRedo();
    header.Resize();
    const QImage inactive = device.picture();

    EVENT::CommandStack::GetInstance().Put(std::make_shared<Nothing>());
    header.CheckUndoRedo();
    EXPECT_EQ(header.GetStateAt(2), NORMAL);
    EXPECT_EQ(header.GetStateAt(3), INABLED);
    EXPECT_NE(device.picture(), inactive);

    // The stack is a single shared instance, so clearing it also keeps this command out of later
    // tests.
    EVENT::CommandStack::GetInstance().Clear();
    header.CheckUndoRedo();
    EXPECT_EQ(device.picture(), inactive);
}

TEST_F(Bars, MenuStripTakesNoInputAndInputCanBeSwitchedOff) {
    W_Menu menu(page, *this, {"trash"}, {"menu", true});
    menu.Resize();
    menu.Move(0, 192);
    menu.RegisterEvent();
    // One of these two taps lands on the strip and the other on the button, so a single click is
    // expected.
    device.tap({10, 192 + 15});
    device.tap({10, 192 + 95});
    EXPECT_EQ(sent, QStringList{"btnClick 0"});

    device.press({10, 240});
    // Switching input off in the middle of a press returns the cell to NORMAL, and the release
    // that follows sends nothing.
    menu.RemoveEvent();
    device.release({10, 240});
    EXPECT_EQ(menu.GetStateAt(0), NORMAL);
    device.press({10, 240});
    EXPECT_EQ(menu.GetStateAt(0), NORMAL);
    device.release({10, 240});
    EXPECT_EQ(sent.size(), 1);

    menu.Hide();
    // The tap after this sends a click again, so Resize restores input even after RemoveEvent and
    // Hide.
    menu.Resize();
    device.tap({10, 240});
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(Bars, HighlightTakesTheEdgeOfItsTypeAndFollowsItsCellThroughATurn) {
    struct Case {
        QString type;
        QPoint portrait;
        QPoint landscape;
    };
    // The points are for index 3, the last quarter of 720, which runs from 540 to 720 with its
    // middle at 630. They lie near the top edge for "footer", the bottom edge for "menu" and the
    // left edge for an empty type. The landscape points are the same with x and y exchanged.
    for (const Case& each : {Case{"footer", {630, 6}, {6, 630}}, Case{"menu", {630, 89}, {89, 630}},
                             Case{"", {541, 48}, {48, 541}}}) {
        SCOPED_TRACE(each.type.toStdString());
        // The previous round ended in landscape, so size and orientation are both set back.
        device.resize({720, 1200});
        App::Orientaion = "Portrait";
        W_Menu menu(page, *this, W_Menu::InputScenes(), {each.type});
        menu.SetHighlightedAt(3);
        // Leaves the highlight on index 3, as the points above require.
        menu.SetHighlightedAt(4);
        menu.Resize();
        EXPECT_EQ(device.picture().pixel(each.portrait), HighlightPink);

        turnToLandscape();
        menu.Resize();
        EXPECT_EQ(device.picture().pixel(each.landscape), HighlightPink);
    }
}

TEST_F(Bars, CursorStopsAtTheEdges) {
    C_GridSheet sheet(300, 200, 3, 2, BarType::Plain);
    // The index is row * 3 + column, starting at 0. For example, "down" from 0 gives 3, while
    // "left" from 3 stays there instead of wrapping to 2.
    const std::vector<std::pair<QString, int>> steps{{"up", 0},    {"down", 3},  {"left", 3}, {"down", 3},
                                                     {"right", 4}, {"right", 5}, {"up", 2},   {"right", 2}};
    for (const auto& [direction, index] : steps) {
        sheet.MoveCursor(direction);
        EXPECT_EQ(sheet.GetIndex(), index) << direction.toStdString();
    }
}

TEST_F(Bars, TilesAcceptOnlyTheStatesThatTheirOwnAllows) {
    // For each stored state, the state whose picture shows after a request for 0, 1, ... 6.
    const std::map<unsigned, std::array<unsigned, 7>> shown{
        {NORMAL, {0, 1, 2, 3, 4, 5, 0}},     {ACTIVE, {0, 1, 1, 3, 4, 5, 1}},
        {INABLED, {0, 3, 3, 3, 4, 5, 3}},    {TOGGLE_ON, {4, 4, 4, 3, 4, 5, 4}},
        {TOGGLE_OFF, {0, 1, 2, 3, 4, 5, 5}},
    };
    MyShape::S_Trash icon;
    const StateImages images = IconLook::of(IconStyle::InkStrip, 96).render(icon);
    C_BmpTilesFromShape strip(96, 96, 1, 1, IconStyle::InkStrip);
    strip.CreateAt(icon, 0);
    for (const auto& [stored, results] : shown) {
        for (unsigned wanted = 0; wanted < results.size(); ++wanted) {
            SCOPED_TRACE(testing::Message() << stored << " asked for " << wanted);
            strip.Clear();
            strip.SetState(stored, 0);
            strip.SetState(wanted, 0);
            const unsigned result = results.at(wanted);
            // Hover changes the picture but not the stored state: NORMAL asked for 2 shows picture
            // 2 and still reports NORMAL.
            EXPECT_EQ(strip.GetState(0), result == FOCUSED ? stored : result);
            // The rendered picture is 67 pixels square and lies at 22, 22 in the 96-pixel tile, so
            // this cut-out must match it exactly.
            EXPECT_EQ(strip.bitmapData().copy({22, 22, 67, 67}).image(), images.at(result).image());
        }
    }
}

TEST_F(Bars, IconsDrawnTogetherGetEachTheirOwnStatesThroughTheirFilters) {
    struct Blank : MyInterface::IShape {
        void DrawOn(Graphics&, QPointF, double, Color, Color) override {}
    };
    MyShape::S_Trash trash;
    MyShape::S_Region region;
    Blank blank;
    const IconLook look = IconLook::of(IconStyle::Menu, 96);
    // An empty shape between the others and a repeated icon would reveal pictures that slip to a
    // neighbour when several icons are rendered in one go.
    MyInterface::IShape* const icons[] = {&trash, &blank, &region, &trash};
    const std::vector<StateImages> rendered = look.render(icons);

    ASSERT_EQ(rendered.size(), std::size(icons));
    // Indexed by state: 1 and 4 share the pressed filters, 0 and 5 the normal ones.
    const std::array<const Filters*, 6> looks{&look.normal,   &look.pressed, &look.hover,
                                              &look.inactive, &look.pressed, &look.normal};
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        Shape canvas;
        icons[i]->DrawOn(canvas.graphics(), look.shape.topLeft(), look.shape.width());
        BitmapData plain(look.side, look.side);
        plain.draw(canvas);
        for (std::size_t state = 0; state < looks.size(); ++state) {
            // Filters change the bitmap in place, so each state starts from its own copy of the
            // unfiltered icon.
            BitmapData expected = plain.clone();
            for (const Filter& filter : *looks.at(state))
                expected.applyFilter(filter);
            EXPECT_EQ(rendered[i].at(state).image(), expected.image()) << "icon " << i << ", state " << state;
        }
    }
}

TEST_F(Bars, StripsDifferByHalfAShadowAndKeepTheirStatesThroughAResize) {
    MyShape::S_Trash icon;
    C_BmpTilesFromShape stamps(384, 96, 4, 1, IconStyle::StampStrip);
    C_BmpTilesFromShape ink(384, 96, 4, 1, IconStyle::InkStrip);
    for (auto* strip : {&stamps, &ink}) {
        strip->CreateAt(icon, 1);
        strip->DrawAt(icon, 1);
    }
    const QImage normal = ink.bitmapData().clone().image();
    EXPECT_EQ(ink.bitmapData().visibleBounds(), stamps.bitmapData().visibleBounds().translated(8, 8));

    // Tile 1 alone has pictures. The indexes -1 and 4 are outside the four tiles, and all three
    // others must be ignored.
    for (const int index : {-1, 0, 1, 4})
        ink.SetState(INABLED, index);
    EXPECT_EQ(ink.GetState(0), NORMAL) << "a tile without pictures";
    ink.Resize();
    EXPECT_TRUE(ink.bitmapData().visibleBounds().isEmpty());
    // Resize empties the bitmap but keeps the states, so the icon must be drawn again while
    // INABLED is still stored for it.
    ink.DrawAt(icon, 1);
    EXPECT_EQ(ink.bitmapData().image(), normal);
    EXPECT_EQ(ink.GetState(1), INABLED);

    // A tile owns its left edge, so 96 is already tile 1, and 384 is one past the last tile.
    EXPECT_EQ(ink.GetIndexFromPoint(96, 0), 1);
    EXPECT_EQ(ink.GetIndexFromPoint(384, 0), -1);
}

} // namespace
