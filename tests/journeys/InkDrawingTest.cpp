/*
 * Draws on the pad of the ink scene with a simulated finger and clock, then compares the ink on
 * the pad, its small copy in the month and the strokes in the day's file. The fixture opens the
 * scene before each test, and the test goes on to draw, undo, change pens, resize, leave or
 * restart. A finished stroke waits five seconds before it is written, unless something such as
 * leaving the scene writes it sooner, so the file is looked at after such a step. After a restart
 * the scene has to be opened again.
 */
#include "CONST/Const.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyScene/InkPanel/Pad/C_DrawingPad.h"
#include "MyScene/InkPanel/Tools/C_ColorMenu.h"
#include "MyScene/InkPanel/VM_InkPad.h"
#include "MyScene/InkPanel/View.h"
#include "Platform/Core/Dates.h"
#include "Platform/Storage/Files.h"
#include "support/app/InkApp.h"

#include <gtest/gtest.h>

using namespace MyScene::InkPanel;
using MyClass::App;
using MyDataClass::InkStyle;
using Testing::findShown;
using Testing::InkApp;

namespace {

constexpr QDate Today = InkApp::Today;

/// The pixels inked in the first picture with no ink of the second within `reach`.
int strayPixels(const QImage& first, const QImage& second, int reach) {
    // A point outside the picture counts as not inked, so the search may reach over the edge.
    const auto inked = [](const QImage& image, int x, int y) {
        return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > 127;
    };
    int strays = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            bool near = false;
            // A reach of 2 searches a square of 5 by 5 pixels: the pixel at (10, 10) is a stray if
            // the other picture has no ink from 8 to 12 in both directions.
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx)
                    near = inked(second, x + dx, y + dy);
            }
            strays += inked(first, x, y) && !near;
        }
    }
    return strays;
}

// Looked up again at each call, as a restart makes the scene anew. The cast to a reference throws
// if the page is of another type.
Logic& logic() {
    return dynamic_cast<VM_InkPad&>(*MyClass::A_Scene::PageOf(CONST::SCENE::INK)).GetLogic();
}

// Inherits the app, so the tests call its gestures directly.
class InkDrawing : public testing::Test, protected InkApp {
protected:
    InkDrawing() { open(); }

    static int colorOfPen(int pen) {
        // A pen's whole style is stored as one number, from which fromId() takes the colour back
        // out.
        return InkStyle::fromId(setting({"inkStyle", pen}).toUInt()).colorIndex;
    }
};

TEST_F(InkDrawing, AStrokeShowsAtOnceAndIsWrittenFiveSecondsLater) {
    EXPECT_FALSE(canUndo());
    press(onPad({100, 200}));
    advance(16);
    move(onPad({103, 198}));
    advance(24);
    move(onPad({110, 190}));
    advance(300);
    release(onPad({110, 190}));
    EXPECT_TRUE(inkOnPad().contains(QRect(100, 190, 10, 10)));
    EXPECT_TRUE(inkInMonth().contains(14, 26));
    EXPECT_TRUE(canUndo());

    // No time passes between the release and this wait, so the two steps pin the delay to exactly
    // 5000 ms from the end of the stroke. Counted from the last move, 300 ms earlier, the file
    // would already be there.
    advance(4999);
    EXPECT_FALSE(Platform::Files::exists(dayPath(Today)));
    advance(1);
    QByteArray bytes = Platform::Files::read(dayPath(Today)).bytes;
    // The first time stamp is the clock's.
    bytes.replace(56, 4, "\0\0\0\0", 4);
    // Compares the whole file, so a change of its format fails here even if the app could still
    // read its own files.
    EXPECT_EQ(bytes.toHex(), QByteArray("5445535400000002"
                                        "000000040000000900000000000009dd"
                                        "0000000c00000008000c0f0c006400c80af60000000009dd"
                                        "000000060000000a0000000028ff000009dd"
                                        "0000000000000003000009dd"));
    EXPECT_TRUE(isIdle());
}

TEST_F(InkDrawing, TapsJumpsAndStrokesOffTheEdgeComeBackAfterARestart) {
    tap(onPad({50, 50}));
    drag(onPad({100, 600}), onPad({700, 300}), 2);
    // It ends where it leaves the pad, and does not start again when it returns.
    press(onPad({300, 100}));
    move(onPad({300, -20}));
    move(onPad({400, 100}));
    release(onPad({400, 100}));
    const QRect drawn = inkOnPad();

    restart();
    const Strokes strokes = stored();
    ASSERT_EQ(strokes.size(), 3U);
    // A tap is kept as the same point twice, which gives the dot its full width when it is drawn
    // again.
    ASSERT_EQ(strokes[0].points.size(), 2U);
    EXPECT_EQ(strokes[0].points[1].x, 50);
    EXPECT_EQ(QPoint(strokes[1].points.back().x, strokes[1].points.back().y), QPoint(700, 300));
    EXPECT_EQ(strokes[2].points.back().y, -20);
    EXPECT_FALSE(inkInMonth().isEmpty());
    open();
    // The pad is redrawn from the stored points, so its corners may shift a little. A shift of 2
    // across and 1 down counts as 3 and passes.
    EXPECT_LT((inkOnPad().topLeft() - drawn.topLeft()).manhattanLength(), 4);
    EXPECT_LT((inkOnPad().bottomRight() - drawn.bottomRight()).manhattanLength(), 12);
}

TEST_F(InkDrawing, UndoneStrokesLeaveThePadTheMonthAndTheFile) {
    draw({100, 100}, {300, 100});
    const QRect first = inkOnPad();
    draw({200, 50}, {200, 400});
    const Strokes both = saved();
    // Header cell 2 undoes and cell 3 redoes. The test mixes them with undo() and redo() to show
    // that they share one history.
    tapHeader(2);
    EXPECT_EQ(inkOnPad(), first);
    undo();
    EXPECT_TRUE(inkOnPad().isEmpty() && inkInMonth().isEmpty());
    // Both strokes had been written, so saving a day without ink has to remove its file.
    advance(5000);
    EXPECT_FALSE(Platform::Files::exists(dayPath(Today)));

    // A stroke abandoned for a gesture does not take the place of those that wait.
    twoFingers({}, {});
    tapHeader(3);
    redo();
    EXPECT_EQ(saved(), both);

    undo();
    // A new stroke ends the chance to redo: the day keeps the first stroke and this one, and the
    // second is gone.
    draw({500, 500}, {600, 600});
    EXPECT_FALSE(canRedo());
    ASSERT_EQ(saved().size(), 2U);
    EXPECT_EQ(stored()[1].points[0].x, 500);
}

TEST_F(InkDrawing, FourPensKeepTheirColoursOverARestart) {
    for (int pen = 0; pen < 4; ++pen) {
        tapPen(pen);
        draw({100, 100.0 + 100 * pen}, {600, 100.0 + 100 * pen});
    }
    EXPECT_FALSE(findShown<C_ColorMenu>());
    // A tap merely chooses a pen, while holding it opens the colours. All the swatches below are
    // therefore given to pen 2.
    holdPen(2);
    // The colour index behind each place in the menu, which is not in plain order: place 4 holds
    // colour 5 and place 7 holds colour 4.
    const int order[] = {0,  1,  2,  3,  5,  6,  7,  4,  8,  9,  10, 11, 12, 13,
                         14, 17, 18, 19, 20, 15, 16, 21, 22, 23, 24, 25, 26};
    // Starts with the colours the four pens have by default; the 27 swatches follow, which makes
    // 31 strokes.
    std::vector<int> expected{15, 4, 16, 23};
    for (int position = 0; position < 27; ++position) {
        tapSwatch(position);
        draw({40.0 + 24 * position, 480}, {40.0 + 24 * position, 680});
        expected.push_back(order[position]);
    }
    saveShot("ink-colours");

    restart();
    std::vector<int> colors;
    for (const auto& stroke : stored())
        colors.push_back(stroke.style.colorIndex);
    EXPECT_EQ(colors, expected);
    EXPECT_EQ(storedSetting("selectedStyleIconIdx"), "2");
    open(Today.addDays(1));
    draw({100, 100}, {200, 200});
    // The last swatch chosen is still the pen's colour after a restart and on another day.
    EXPECT_EQ(saved(Today.addDays(1)).at(0).style.colorIndex, 26);
}

TEST_F(InkDrawing, UndoingAPenColourRestoresThatPen) {
    holdPen(0);
    tapSwatch(8);
    tapPen(2);
    // Pen 2 is the chosen one by now, yet the step belongs to pen 0. It must go back to 15 while
    // pen 2 keeps its 16.
    undo();
    EXPECT_EQ(colorOfPen(0), 15);
    EXPECT_EQ(colorOfPen(2), 16);
    redo();
    EXPECT_EQ(colorOfPen(0), 8);
}

TEST_F(InkDrawing, StoredPensOutOfRangeGiveWayToTheDefaults) {
    // Leaves the scene first, so that the changed settings are read when it opens again.
    key(Platform::KeyCode::Backspace);
    setSetting("selectedStyleIconIdx", "7");
    setSetting({"inkStyle", 0}, QString::number(InkStyle{0, 10, 200, 12}.id()));
    open();
    draw({100, 100}, {200, 200});
    // 15 is the default colour of pen 0, so neither the pen number 7 nor the stored style was
    // taken over.
    EXPECT_EQ(saved().at(0).style.colorIndex, 15);
}

TEST_F(InkDrawing, KeysDoNothingDuringAStroke) {
    press(onPad({100, 100}));
    for (const int code : {Platform::KeyCode::Backspace, Platform::KeyCode::Right, int('M'), int('X')})
        key(code);
    advance(100);
    release(onPad({300, 300}));
    EXPECT_EQ(scene(), "Ink");
    // The stroke runs on to its release, so the keys did not cut it short either.
    EXPECT_EQ(saved().at(0).points.back().x, 300);
}

TEST_F(InkDrawing, EveryWayOfLeavingSavesEvenTheStrokeInProgress) {
    draw({100, 100}, {200, 200});
    toBackground();
    EXPECT_EQ(stored().size(), 1U);
    toForeground();

    run([] { App::SaveModels(); });
    press(onPad({300, 300}));
    move(onPad({400, 300}));
    toBackground();
    EXPECT_EQ(stored().size(), 2U);
    toForeground();
    // The stroke ended when the app went to the background, and this late release adds nothing:
    // the count below is three, with the stroke drawn next.
    release(onPad({400, 300}));

    draw({100, 500}, {200, 600});
    tapHeader(0);
    EXPECT_EQ(scene(), "Main");
    EXPECT_EQ(stored().size(), 3U);
    EXPECT_TRUE(App::MainCalendarPanel->isShown() && !App::MainCalendarPanel->mask());
    // The main page needs its own touch mode and an unmasked calendar, so the ink scene has to
    // give both back.
    EXPECT_EQ(stage().touchMode(), Platform::TouchMode::Gestures);
}

// Reading the day again loses nothing: what is drawn is written first, and a day that could not be
// written, or whose undone strokes wait for a redo, stays as it is.
TEST_F(InkDrawing, ReadingTheDayAgainKeepsEveryStroke) {
    draw({100, 100}, {300, 100});
    const QRect drawn = inkOnPad();
    // No wait comes before this, so the stroke is in the file because Reload() writes it first.
    logic().Reload();
    EXPECT_EQ(inkOnPad(), drawn);
    EXPECT_EQ(stored().size(), 1U);

    draw({200, 50}, {200, 400});
    undo();
    logic().Reload();
    redo();
    EXPECT_EQ(saved().size(), 2U);

    // Returning true makes the write fail, here for today's file alone.
    failWrite = [this](const QString& path) { return path == dayPath(Today); };
    draw({500, 500}, {600, 600});
    const QRect three = inkOnPad();
    // The file still holds two strokes; reading it now would lose the third.
    logic().Reload();
    EXPECT_EQ(inkOnPad(), three);
    failWrite = {};
    EXPECT_EQ(saved().size(), 3U);
}

TEST(InkWindow, TodaysRowGivesTheWindowsFirstRow) {
    InkApp app;
    app.showMonth(2026, 5);
    app.open({2026, 5, 12});
    // May 2026 runs from Sunday 26 April, so its six week rows start on the 26th, 3rd, 10th, 17th, 24th and
    // 31st.
    const struct {
        int day;
        int firstRow;
    } cases[] = {{1, 0}, {5, 1}, {12, 2}, {20, 3}, {27, 3}, {31, 3}};
    // Moves the clock and leaves the 12th open, so the result follows today and not the selected
    // day. Row 2 gives 2 * the cell size. The 27th and 31st lie in rows 4 and 5 but stop at 3, the
    // largest first row.
    for (const auto& [day, firstRow] : cases) {
        app.setNow(Platform::localTime(2026, 5, day, 9, 0));
        const int pixels = logic().GetCalPosToday();
        EXPECT_EQ(pixels, firstRow * App::CellSize()) << day;
    }
}

TEST_F(InkDrawing, ADayThatCannotBeWrittenStaysPendingAndTheOthersGoOn) {
    const QDate next = Today.addDays(1);
    failWrite = [this](const QString& path) { return path == dayPath(Today); };
    draw({100, 100}, {200, 200});
    switchTo(next);
    draw({300, 300}, {400, 400});
    EXPECT_EQ(saved(next).size(), 1U);
    EXPECT_TRUE(stored().empty());
    // The unwritten day comes back from memory, since its file does not exist. It is written at
    // the restart, once writing works again.
    switchTo(Today);
    EXPECT_FALSE(inkOnPad().isEmpty());

    tapHeader(0);
    EXPECT_EQ(scene(), "Main");
    failWrite = {};
    restart();
    EXPECT_EQ(stored().size(), 1U);
}

TEST_F(InkDrawing, AResizeEndsTheStrokeAndKeepsTheDayAndItsUndoSteps) {
    draw({96, 96}, {240, 240});
    draw({600, 600}, {700, 700});
    undo();
    resize({960, 540});
    ASSERT_EQ(App::CellSize(), 72);
    EXPECT_EQ(dayLabel(), "18");
    EXPECT_EQ(cursorCentre(), dayCentre(Today));
    // From cells of 96 to cells of 72 the ink shrinks to three quarters: the corner at 240 moves
    // to 180. The undone stroke, now from 450 to 525, stays away until the redo.
    EXPECT_TRUE(inkOnPad().contains(180, 180) && !inkOnPad().contains(200, 200));
    tapHeader(3);
    EXPECT_TRUE(inkOnPad().contains(500, 500));

    // The second resize falls into the pause after the first.
    press(onPad({400, 100}));
    move(onPad({450, 100}));
    // Ends the stroke in progress. The release that follows must not add a fourth.
    resize({720, 1280});
    release({5, 5});
    advance(250);
    ASSERT_EQ(App::CellSize(), 96);
    EXPECT_EQ(App::InkBitmapData.width(), 7 * 96);
    EXPECT_EQ(cursorCentre(), dayCentre(Today));

    const Strokes strokes = saved();
    ASSERT_EQ(strokes.size(), 3U);
    // A stroke keeps the scale it was drawn at, whatever the size is now: 12 with cells of 96, 9
    // with cells of 72.
    EXPECT_EQ(strokes[1].style.scaleCode, 12);
    EXPECT_EQ(strokes[2].style.scaleCode, 9);
    undo(3);
    EXPECT_TRUE(saved().empty() && inkInMonth().isEmpty());
    // A day that was never drawn on must not get a file through the resizing.
    EXPECT_FALSE(Platform::Files::exists(dayPath({2026, 4, 11})));
}

TEST_F(InkDrawing, TheFooterOpensTheOtherInputScenesOnTheSameDay) {
    switchTo(Today.addDays(1));
    // Cell 1 is the ink scene itself, so this tap changes nothing; cell 3 leads to the text scene
    // and takes the day along.
    tapFooter(1, 4);
    EXPECT_EQ(scene(), "Ink");
    tapFooter(3, 4);
    EXPECT_EQ(scene(), "Text");
    EXPECT_EQ(setting(MyClass::Setting::InputMode), "text");
    EXPECT_EQ(App::SelectedDate->date(), Today.addDays(1));
    EXPECT_FALSE(findShown<C_DrawingPad>());
}

} // namespace

TEST_F(InkDrawing, AFastStrokeLooksTheSameWhenItIsReadAgain) {
    // One long step: the file splits it, and the stroke is drawn from the split points at once.
    press(onPad({50, 100}));
    advance(16);
    move(onPad({600, 650}));
    advance(400);
    release(onPad({600, 650}));
    const QImage drawn = padPicture();
    const QRect bounds = inkOnPad();
    // The stroke ends at x = 600, and its width may add less than 10 pixels.
    EXPECT_LT(bounds.right(), 600 + 10);

    restart();
    open();
    EXPECT_LE(std::abs(inkOnPad().right() - bounds.right()), 2);
    EXPECT_LE(std::abs(inkOnPad().bottom() - bounds.bottom()), 2);
    // Only the roughness of the edges, drawn anew from fewer samples, may differ.
    EXPECT_EQ(strayPixels(drawn, padPicture(), 2), 0);
    // Asked both ways, because one call finds ink that was lost and the other finds ink that was
    // added.
    EXPECT_EQ(strayPixels(padPicture(), drawn, 2), 0);
}

TEST_F(InkDrawing, ASinglePointOfAFileIsADotOfHalfAPixel) {
    restart();
    // Stored while the scene is closed, so that opening it reads these strokes. The first has one
    // point at 300, the second the same point twice at 400.
    store(Today, {{{0, 12, 5, 12}, {{300, 300, 0}}}, {{0, 12, 5, 12}, {{400, 400, 0}, {400, 400, 0}}}});
    open();
    // A tap that the app keeps twice is a round blob; a point kept once covers no more than its half pixel.
    EXPECT_TRUE(QRect(390, 390, 20, 20).contains(inkOnPad()));
    EXPECT_FALSE(inkInMonth().isEmpty());
}

TEST_F(InkDrawing, TheBackPanelFollowsTheStageAndStaysOffIt) {
    for (const QSize size : {QSize(720, 1280), QSize(1280, 720)}) {
        resize(size);
        const C_BackPanel& panel = Testing::findShown<View>()->BackPanel();
        EXPECT_FALSE(panel.isOnStage());
        const double s = App::CellSize();
        // Both sizes have cells of 96, so the panel is 384 high, as wide as the window, and starts
        // one cell down. It keeps these measures although it is not on the stage.
        EXPECT_EQ(panel.boundsIn(panel), QRectF(0, 0, size.width(), 4 * s));
        EXPECT_EQ(panel.position(), QPointF(0, s));
    }
}
