/*
 * Plays through the scene in which emoji and text stamps are dragged onto days, pinned in
 * favourite slots or thrown in the trash. Each test opens the scene in a StampApp, acts by drops,
 * keys, taps and resizes, and then compares stored rows, saved lists, settings or pieces of the
 * picture. The stamp lists reach the settings with a delay, so the tests of storing steer the
 * clock or leave the app. Other tests follow the window of shown days, its cursor and the chosen
 * day, which go on into the neighbouring scenes.
 */
#include "support/app/StampApp.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using MyClass::App;
using MyRes::StampList;
using Rows = std::vector<QStringList>;

namespace {

// A Wednesday. It has to agree with the day the app takes for today, as the tests here set none of
// their own.
const QDate Today(2026, 3, 18);

QDate chosenDay() {
    // With no day chosen this is an invalid date, so a comparison fails instead of the test
    // crashing.
    return App::SelectedDate.value_or(QDateTime()).date();
}

// A square of 60 by 60 around the point, for telling whether what is drawn there has changed.
QImage lookAt(StampApp& app, QPointF centre) {
    return app.picture().copy(QRect(centre.toPoint() - QPoint(30, 30), QSize(60, 60)));
}

TEST(StampScene, AnEmojiStaysWhereItIsDroppedAndComesBackAsTheSameRow) {
    StampApp app;
    app.enterWith(StampApp::Emoji, {"0😄", "0🎂"});
    // A cell is 96 wide here, so 24 off the centre is a quarter of it: X becomes 0.5 + 0.25 = 0.75
    // and Y 0.5 - 0.25 = 0.25.
    const QPointF point = app.dayCentre(Today.addDays(1)) + QPointF(24, -24);
    const QImage empty = lookAt(app, point);

    app.place(app.stamp(1), point);
    app.place(app.stamp(0), point);
    // Two emoji on the very same spot both stay, in the order of their drops; neither replaces the
    // other as equal-placed labels do.
    EXPECT_EQ(app.items("Label, Layer, date(_Date), X, Y, Zindex, Text"),
              (Rows{{"20", "2", "2026-03-19", "0.75", "0.25", "0", "🎂"},
                    {"20", "2", "2026-03-19", "0.75", "0.25", "0", "😄"}}));
    EXPECT_NE(lookAt(app, point), empty);
    EXPECT_EQ(chosenDay(), Today);

    const Rows both = app.items();
    app.key('Z', Ctrl);
    app.key('Z', Ctrl);
    EXPECT_EQ(app.items(), Rows{});
    EXPECT_EQ(lookAt(app, point), empty);
    EXPECT_FALSE(app.canUndo());
    app.key('Y', Ctrl);
    app.key('Y', Ctrl);
    app.restart();
    EXPECT_EQ(app.items(), both);
}

TEST(StampScene, OnlyShownDaysAndSlotsAreFramedAndTakeADrop) {
    StampApp app;
    app.key(StampApp::Emoji);
    // The week before the shown one, the week after it (two cells left of Tuesday the 24th), a
    // place among the stamps, and a point off the stage.
    for (const QPointF nowhere :
         {app.dayCentre(Today.addDays(-7)), app.dayCentre(Today.addDays(6)) - QPointF(192, 0), app.stamp(20),
          QPointF(-50, 150)}) {
        app.carry(app.stamp(0), nowhere);
        EXPECT_FALSE(app.view().overRect.isShown());
        app.letGo();
    }
    EXPECT_EQ(app.items(), Rows{});
    EXPECT_FALSE(app.canUndo());

    for (const QPointF target : {app.slot(3), app.dayCentre(Today)}) {
        // 30 off the centre is still inside the cell, whose half is 48, and the frame has to sit
        // on the cell rather than under the finger.
        app.carry(app.stamp(0), target + QPointF(30, 30));
        EXPECT_TRUE(app.view().overRect.isShown());
        EXPECT_EQ(app.view().overRect.boundsIn(stage()).center(), target);
        app.letGo();
    }
}

TEST(StampScene, FavouritesArePinnedMovedPlacedAndTrashedWithUndo) {
    StampApp app;
    app.enterWith(StampApp::Text, {"1One", "aTwo"});
    const auto favourites = [] { return StampApp::saved(StampList::FavText).mid(0, 4).join('|'); };
    const QImage pin = lookAt(app, app.slot(0));

    app.drop(app.stamp(1), app.slot(0));
    EXPECT_NE(lookAt(app, app.slot(0)), pin);
    // Slot 0 is taken, so this drop changes nothing and leaves no step to undo. That is why five
    // drops give only four changes in the history below.
    app.drop(app.stamp(0), app.slot(0));
    app.drop(app.stamp(0), app.slot(1));
    app.drop(app.slot(0), app.slot(3));
    EXPECT_EQ(lookAt(app, app.slot(0)), pin);
    app.drop(app.slot(1), app.trash());
    const QStringList history{"|||", "aTwo|||", "aTwo|1One||", "|1One||aTwo", "|||aTwo"};
    // Walks from the last state back to the first, then forward again, so that the list ends as
    // "|||aTwo" for what follows.
    for (int step = 4; step > 0; --step) {
        EXPECT_EQ(favourites(), history[step]);
        app.undo();
    }
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(favourites(), history[step]);
        app.redo();
    }

    // The favourite keeps its own copy of the text and still works once the stamp is gone from the
    // list. Its leading 'a' is stored as Value 10.
    app.drop(app.stamp(1), app.trash());
    app.place(app.slot(3), app.dayCentre(Today));
    EXPECT_EQ(app.items("Value, Text"), (Rows{{"10", "Two"}}));
    app.restart();
    // One list holds the lengths, the other the joined texts: "aTwo" has 4 characters and stands
    // in the fourth slot.
    EXPECT_EQ(app.storedSetting("favTextLabelIndex_list"), "0,0,0,4,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(app.storedSetting("textLabelValue_list"), "1One");
}

TEST(StampScene, ATrashedStampClosesTheGapAndAnEmptiedListStaysEmpty) {
    StampApp app;
    app.enterWith(StampApp::Emoji, {"0😄", "0🎂"});
    const QImage first = lookAt(app, app.stamp(0));
    const QImage second = lookAt(app, app.stamp(1));
    app.drop(app.stamp(0), app.trash());
    EXPECT_EQ(lookAt(app, app.stamp(0)), second);
    app.undo();
    EXPECT_EQ(lookAt(app, app.stamp(0)), first);
    EXPECT_EQ(lookAt(app, app.stamp(1)), second);

    app.redo();
    app.drop(app.stamp(0), app.trash());
    // An emptied list has to come back empty, not filled with stamps again; pressing where the
    // first one stood lifts nothing.
    app.restart();
    app.key(StampApp::Emoji);
    app.press(app.stamp(0));
    EXPECT_FALSE(app.view().holder.isShown());
    EXPECT_EQ(app.saved(StampList::Emoji), QStringList());
}

TEST(StampScene, AChangeIsStoredHoweverSoonTheAppIsLeft) {
    const std::vector<std::function<void(StampApp&)>> ways{
        [](StampApp& app) { app.key('Q', Ctrl); },
        [](StampApp& app) { app.closeWindow(); },
        [](StampApp& app) { app.toBackground(); },
        [](StampApp& app) {
            app.key(KeyCode::Backspace);
            app.toBackground();
        },
    };
    for (const auto& leave : ways) {
        StampApp app;
        app.enterWith(StampApp::Emoji, {"0😄", "0🎂"});
        // Going to the background stores what the set-up changed, so the drop that follows is the
        // only change still waiting.
        app.toBackground();
        app.toForeground();
        app.drop(app.stamp(0), app.slot(2));
        leave(app);
        // The length counts UTF-16 units: the digit and the two halves of the emoji make 3.
        EXPECT_EQ(app.storedSetting("favEmojiLabelIndex_list"), "0,0,3,0,0,0,0,");
    }
}

TEST(StampScene, ChangesReachTheSettingsFiveSecondsAfterTheLast) {
    StampApp app;
    app.enterWith(StampApp::Text, {"1One"});
    app.drop(app.stamp(0), app.slot(0));
    app.advance(3000);
    app.drop(app.stamp(0), app.slot(1));
    // This is 7900 after the first drop but 4900 after the second, so the second must have started
    // the wait anew. The next 200 pass the five seconds.
    app.advance(4900);
    EXPECT_EQ(app.setting("favTextLabelValue_list"), "");
    app.advance(200);
    EXPECT_EQ(app.setting("favTextLabelValue_list"), "1One1One");
}

TEST(StampScene, DamagedListsOpenAndNeverPlaceAnEmptyText) {
    StampApp app;
    // The lengths cut the text into nothing, "1", nothing for the unreadable x, and "?Z". Only the
    // last has a text after its first character, and as '?' is no value it is stored as 0. The
    // many 99s reach far past the end of the text.
    app.setSetting("textLabelIndex_list", "0,1,x,2," + QString("99,").repeated(50));
    app.setSetting("textLabelValue_list", "1?Zrest");
    app.setSetting("favTextLabelIndex_list", QString("1,").repeated(40));
    app.key(StampApp::Text);
    for (const int blank : {0, 1, 2, 34})
        app.drop(app.stamp(blank), app.dayCentre(Today));
    app.place(app.stamp(3), app.dayCentre(Today));
    EXPECT_EQ(app.items("Value, Text"), (Rows{{"0", "Z"}}));
    app.drop(app.stamp(0), app.trash());
    // The damaged list was held to 35 entries, so one trashed leaves 34, and 34 was the last index
    // tried above.
    EXPECT_EQ(app.saved(StampList::Text).size(), 34);
}

TEST(StampScene, ATapOnAFavouriteThatLiftsItOverTheTrashKeepsIt) {
    StampApp app({.size = {720, 1200}});
    app.enterWith(StampApp::Emoji, {"0😄"});
    app.drop(app.stamp(0), app.slot(6));
    app.press(app.slot(6));
    // Makes sure of the awkward case: the lifted stamp hangs over the trash although the finger is
    // still on the slot.
    ASSERT_TRUE(app.view().delBtn.area().contains(app.view().holder.DropPoint()));
    app.release(app.slot(6) + QPointF(1, 1));
    EXPECT_EQ(app.saved(StampList::FavEmoji)[6], "0😄");
}

TEST(StampScene, UndoIsIgnoredWhileAStampIsHeld) {
    StampApp app;
    app.enterWith(StampApp::Text, {"1A", "1B", "1C"});
    app.drop(app.stamp(0), app.trash());
    app.carry(app.stamp(0), app.trash());
    app.key('Z', Ctrl);
    app.letGo();
    // B was held during Ctrl+Z and then trashed, so only C is left. Had the undo gone through, A
    // would be back.
    EXPECT_EQ(app.saved(StampList::Text), QStringList{"1C"});
}

TEST(StampScene, LeavingOrResizingPutsAHeldStampAway) {
    StampApp app;
    app.key(StampApp::Emoji);
    app.carry(app.stamp(0), app.dayCentre(Today));
    app.resize({720, 1290});
    EXPECT_FALSE(app.view().holder.isShown());
    EXPECT_TRUE(app.view().addBtn.isShown());
    // The stamp was already put away by the resize, so letting go must place nothing; the empty
    // rows at the end cover both this and leaving by Back.
    app.letGo();
    app.advance(300);

    app.carry(app.stamp(0), app.dayCentre(Today));
    app.key(KeyCode::Back);
    app.letGo();
    EXPECT_EQ(app.scene(), "Main");
    EXPECT_EQ(app.items(), Rows{});
}

TEST(StampScene, UnderThePopUpOnlyQuittingActs) {
    StampApp app;
    app.enterWith(StampApp::Emoji, {"0😄", "0🎂"});
    app.place(app.stamp(0), app.dayCentre(Today));
    app.drop(app.stamp(1), app.dayCentre(Today));
    // If any of these keys reached the scene, the first emoji would be undone, the chosen day
    // would move or the scene would be left.
    app.key('Z', Ctrl);
    app.key(KeyCode::Down);
    app.key(KeyCode::Backspace);
    app.tapPopup("CANCEL");
    EXPECT_EQ(app.items("Text"), Rows{{"😄"}});
    EXPECT_EQ(chosenDay(), Today);

    app.drop(app.stamp(1), app.dayCentre(Today));
    app.key('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
}

TEST(StampScene, TheLastOfQuickResizesIsLaidOutAndDropsLandOnTheDayShown) {
    StampApp app;
    app.enterWith(StampApp::Text, {"1A"});
    app.resize({540, 960});
    // Less than the pause the scene waits before it lays itself out, so the second size replaces
    // the first.
    app.advance(100);
    app.resize({1920, 1080});
    app.advance(600);
    ASSERT_EQ(app.cell(), 144);
    EXPECT_EQ(app.view().stamps.boundsIn(stage()), QRectF(672, 238, 7 * 144, 5 * 144));
    EXPECT_NEAR(App::MainCalendarPanel->height(), 7 * 144, 10);

    // Two columns, from today's on: the second holds the Thursdays.
    app.place(app.stamp(0), app.view().cursor.grid().localToGlobal({1.5 * 144, 0.5 * 144}));
    EXPECT_EQ(app.items("date(_Date)"), Rows{{"2026-03-05"}});
}

TEST(StampScene, LeavingInAResizePauseHandsTheResizeOn) {
    StampApp app;
    app.key(StampApp::Emoji);
    app.resize({720, 1290});
    // Two resizes with no time in between, and the scene is left at once; the next scene has to be
    // laid out for 1080, seven cells of 144.
    app.resize({1080, 1920});
    app.tapCell(app.view().footer.grid(), 3, 4);
    EXPECT_EQ(app.scene(), "Text");
    EXPECT_EQ(app.view().stamps.size().width(), 7 * 144);
}

TEST(StampScene, TheWindowShowsAsManyDaysAsFit) {
    // The stage size, then the days across and down that fit. The pair 1349 and 1350 marks the
    // height at which a second week appears.
    const std::vector<std::pair<QSize, QSize>> cases{
        {{720, 1280}, {7, 1}}, {{720, 1349}, {7, 1}},  {{720, 1350}, {7, 2}}, {{720, 1800}, {7, 6}},
        {{320, 480}, {7, 1}},  {{1920, 1080}, {2, 6}}, {{1199, 720}, {1, 6}}, {{1900, 720}, {7, 6}}};
    StampApp app;
    app.key(StampApp::Emoji);
    for (const auto& [size, days] : cases) {
        app.resize(size);
        app.advance(300);
        const auto& window = app.view().cursor.window();
        EXPECT_EQ(QSize(window.NumColShown(), window.NumRowShown()), days) << size.width() << size.height();
    }
}

TEST(StampScene, TheCursorScrollsTheWindowAtItsEdgeAndStopsAtTheMonths) {
    StampApp app({.size = {720, 1500}});
    app.setSetting("input_mode", "emoji");
    app.tapDay({2026, 4, 11});
    const auto& window = app.view().cursor.window();
    ASSERT_EQ(window.NumRowShown(), 3);

    struct Step {
        int key;
        QDate day;
        int firstWeek;
    };
    // 11 April is the last cell of March's grid, so Down and Right stay there. The window shows
    // weeks 3 to 5, counted from 0, and moves only when 21 March, in week 2, is reached.
    for (const Step& step : {Step{KeyCode::Down, {2026, 4, 11}, 3}, Step{KeyCode::Right, {2026, 4, 11}, 3},
                             Step{KeyCode::Up, {2026, 4, 4}, 3}, Step{KeyCode::Up, {2026, 3, 28}, 3},
                             Step{KeyCode::Up, {2026, 3, 21}, 2}, Step{KeyCode::Left, {2026, 3, 20}, 2}}) {
        app.key(step.key);
        EXPECT_EQ(chosenDay(), step.day);
        EXPECT_EQ(App::MainCalendarPanel->y(), -96 * step.firstWeek);
    }
    app.tap(app.view().arrows.localToGlobal({1.5 * 96, 40}));
    EXPECT_EQ(chosenDay(), QDate(2026, 3, 13));
    EXPECT_EQ(window.CalShiftY(), 1);
    EXPECT_FALSE(app.canUndo());
}

TEST(StampScene, TheFooterKeepsTheDayAndTheMainPageGetsItsCalendarBack) {
    StampApp app;
    app.showMonth(2026, 7);
    const QImage mainPage = app.picture();
    app.key(StampApp::Emoji);
    // July 2026 does not hold today, and the scene opens on the 15th.
    EXPECT_EQ(chosenDay(), QDate(2026, 7, 15));
    app.key(KeyCode::Down);
    // This is the button of the scene already open, so it stores no input mode.
    app.tapCell(app.view().footer.grid(), 2, 4);
    EXPECT_EQ(app.setting("input_mode"), "");

    for (const auto& [cell, scene] : {std::pair(3, "Text"), std::pair(2, "Emoji")}) {
        app.tapCell(app.view().footer.grid(), cell, 4);
        EXPECT_EQ(app.scene(), scene);
        EXPECT_EQ(app.setting("input_mode"), QString(scene).toLower());
        EXPECT_EQ(chosenDay(), QDate(2026, 7, 22));
    }
    app.key(KeyCode::Backspace);
    EXPECT_EQ(app.scene(), "Main");
    // The top 96 rows, the header, are left out; 1280 - 96 = 1184 remain.
    EXPECT_EQ(app.picture().copy(0, 96, 720, 1184), mainPage.copy(0, 96, 720, 1184));
}

TEST(StampScene, TheOtherInputScenesAndDeletionAreOneTapAway) {
    StampApp app;
    for (const auto& [cell, scene] : {std::pair(0, "Memo"), std::pair(1, "Ink")}) {
        app.key(StampApp::Text);
        app.key(KeyCode::Up);
        app.tapCell(app.view().footer.grid(), cell, 4);
        EXPECT_EQ(app.scene(), scene);
        EXPECT_EQ(app.setting("input_mode"), QString(scene).toLower());
        EXPECT_EQ(chosenDay(), Today.addDays(-7));
        app.key(KeyCode::Back);
    }
    app.key(StampApp::Emoji);
    app.tapHeader(5);
    EXPECT_EQ(app.scene(), "Delete");
    // Still "ink" from the last round of the loop, because the scene for deleting is no input mode
    // to come back to.
    EXPECT_EQ(app.setting("input_mode"), "ink");
}

} // namespace
