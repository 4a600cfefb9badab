/*
 * Plays touches, keys, resizes and restarts against the panel where a stamp is typed, then
 * compares the field, the saved list and the calendar's items with what the steps should leave.
 * The fixture gives each test its own app; most tests begin with startTyping and go on from an
 * open panel with text in it. A saved stamp is one string, the colour's digit followed by the
 * text, so "0Trip" is Trip in colour 0. The amounts given to advance decide whether the next step
 * meets a movement half way or finished.
 */
#include "Platform/Text/Clusters.h"
#include "support/app/StampApp.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using MyRes::StampList;
using MyScene::StampPanel::C_ColorMenu;
using Rows = std::vector<QStringList>;

namespace {

const QDate Today(2026, 3, 18);

class StampTyping : public testing::Test {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, so later checks still
    // run and can fail as a consequence.
    void startTyping(int scene, const QStringList& stamps, const QString& text) {
        app.enterWith(scene, stamps);
        app.openPanel();
        ASSERT_TRUE(app.type(text));
    }
    // The strip is cut into 11 equal columns, and the point is the middle of one: index 2 lies at
    // 2.5/11 of the width. The strip must be on screen, because the search result is dereferenced
    // unchecked.
    static QPointF swatch(int index) {
        const C_ColorMenu& strip = *findShown<C_ColorMenu>();
        return strip.localToGlobal({(index + 0.5) * strip.stripWidth() / 11, 48});
    }
    static QStringList numbered(int count) {
        QStringList stamps;
        for (int index = 0; index < count; ++index)
            stamps << "1No" + QString::number(index);
        return stamps;
    }
    static QStringList labels() { return StampApp::saved(StampList::Text); }

    StampApp app;
};

TEST_F(StampTyping, ClosingAddsTheTextInTheColourWhereTheTouchEnded) {
    startTyping(StampApp::Text, {"1A"}, "1,2 Gymm");
    app.key(KeyCode::Backspace);
    app.drag(swatch(2), swatch(10));
    app.closePanel();
    EXPECT_FALSE(app.view().inputPanel.isVisible());
    app.undo();
    EXPECT_EQ(labels(), QStringList{"1A"});
    app.redo();

    // The colour stays, the text does not, and the same stamp is not added twice in a row.
    app.openPanel();
    app.type("1,2 Gym");
    app.closePanel();
    app.restart();
    // The first list holds the lengths of the strings run together in the second: 2 for "1A", 8
    // for "a1,2 Gym". Text may therefore contain commas. The colour is one character, with a for
    // swatch 10.
    EXPECT_EQ(app.storedSetting("textLabelIndex_list"), "2,8,");
    EXPECT_EQ(app.storedSetting("textLabelValue_list"), "1Aa1,2 Gym");
}

// A swatch left before it has risen all the way sinks from the full height, as every other does.
TEST_F(StampTyping, EverySwatchSinksFromTheSameHeight) {
    startTyping(StampApp::Text, {"1A"}, "Gym");
    // Reads the positions afresh at each call. Up is negative, so a raised swatch has a y below 0.
    const auto heights = [] {
        std::vector<double> ys;
        for (const DisplayObject* swatch : findShown<C_ColorMenu>()->children())
            ys.push_back(swatch->y());
        return ys;
    };
    const double raised = -MyClass::App::CellSize() / 5.0;
    ASSERT_DOUBLE_EQ(heights()[0], raised);
    app.press(swatch(3));
    EXPECT_DOUBLE_EQ(heights()[0], raised);
    app.advance(100);
    ASSERT_GT(heights()[3], raised);
    ASSERT_LT(heights()[3], 0);
    // Swatch 3 is still part of the way up here. Moving on must put it at exactly the full height,
    // from where it sinks.
    app.move(swatch(5));
    EXPECT_EQ(heights()[0], 0);
    EXPECT_DOUBLE_EQ(heights()[3], raised);
    app.release(swatch(5));
    app.advance(500);
    std::vector<double> settled(11, 0);
    settled[5] = raised;
    EXPECT_EQ(heights(), settled);
}

// Back discards the text, whereas closePanel saves it. The second press comes 200 after the first
// and must not leave the scene as well; the third does.
TEST_F(StampTyping, BackDropsTheTextAndOnlyTheNextOneLeaves) {
    startTyping(StampApp::Text, {}, "Gone");
    app.key(KeyCode::Back);
    app.advance(200);
    app.key(KeyCode::Back);
    app.advance(StampApp::Slide);
    EXPECT_EQ(app.field().text(), "");
    EXPECT_EQ(app.scene(), "Text");
    app.key(KeyCode::Back);
    EXPECT_EQ(app.scene(), "Main");
    EXPECT_EQ(labels(), QStringList());
}

TEST_F(StampTyping, ClearingIsUndoable) {
    startTyping(StampApp::Emoji, {}, "🎂");
    app.tapButton("✖");
    EXPECT_EQ(app.field().text(), "");
    // With an empty field there is nothing to pick up, so pressing the preview must not show the
    // holder.
    app.press(app.preview());
    EXPECT_FALSE(app.view().holder.isShown());
    app.letGo();
    app.undo();
    EXPECT_EQ(app.field().text(), "🎂");
    app.redo();
    EXPECT_EQ(app.field().text(), "");
    app.undo();
    app.closePanel();
    EXPECT_EQ(app.saved(StampList::Emoji), QStringList{"0🎂"});
}

// The limit of 14 counts UTF-16 units, but the cut must fall between whole characters. The family
// emoji takes 8 units, so two would need 16 and one is kept; the flag takes 4, so at most three
// fit.
TEST_F(StampTyping, TextThatIsTooWideOrTooLongLosesWholeCharacters) {
    startTyping(StampApp::Emoji, {}, "😄");
    for (const QString character : {"😄", "👍🏽", "🇯🇵", "👨‍👩‍👧", "W"}) {
        app.tapButton("✖");
        app.field().assignFocus();
        app.type(character.repeated(12));
        const QString kept = app.field().text();
        EXPECT_THAT(clusters(kept), testing::Each(character));
        EXPECT_THAT(clusters(kept).size(), testing::AllOf(testing::Ge(1), testing::Le(4)));
        EXPECT_LE(kept.size(), 14);
    }
}

TEST_F(StampTyping, ADroppedTypedStampJoinsTheListOnceAndForGood) {
    startTyping(StampApp::Text, {}, "Trip");
    // Neither the list nor the trash accepts the preview, so these drops must leave no step to
    // undo.
    app.drop(app.preview(), app.slot(0));
    app.drop(app.preview(), app.trash());
    EXPECT_FALSE(app.canUndo());

    app.place(app.preview(), app.dayCentre(Today));
    app.place(app.preview(), app.dayCentre(Today.addDays(1)));
    EXPECT_EQ(app.items("Text, Zindex"), (Rows{{"Trip", "1"}, {"Trip", "3"}}));
    // The two undos take back the placed items, yet the stamp that the first placing added to the
    // list stays there.
    app.undo();
    app.undo();
    EXPECT_EQ(app.items(), Rows{});
    EXPECT_EQ(labels(), QStringList{"0Trip"});
}

TEST_F(StampTyping, TheFieldMakesWayForThePopUpAndTheMemoEditor) {
    startTyping(StampApp::Text, {}, "Trip");
    app.drop(app.preview(), app.dayCentre(Today));
    EXPECT_FALSE(app.field().isShown());
    EXPECT_FALSE(app.type("x"));
    app.tapPopup("+ MEMO");
    app.type("Passport");
    // Leaving the memo editor gives the keys back to the field, which still holds Trip; the next
    // letter therefore makes Trips.
    app.tapHeader(0);
    app.advance(600);
    EXPECT_EQ(app.items("Text, Memo"), (Rows{{"Trip", "Passport"}}));
    app.type("s");
    EXPECT_EQ(app.field().text(), "Trips");
}

// Back empties the field while the stamp is in the air, so the held stamp must carry its own text
// to the day.
TEST_F(StampTyping, AHeldStampKeepsItsTextWhenThePanelClosesUnderIt) {
    startTyping(StampApp::Text, {}, "Trip");
    app.carry(app.preview(), app.dayCentre(Today));
    app.key(KeyCode::Back);
    app.advance(StampApp::Slide);
    app.letGo();
    EXPECT_EQ(app.items("Text"), Rows{{"Trip"}});
}

TEST_F(StampTyping, TheLastSlideAskedForWins) {
    app.key(StampApp::Emoji);
    app.tap(app.view().addBtn);
    app.advance(100);
    app.key(KeyCode::Back);
    app.advance(1000);
    EXPECT_FALSE(app.view().inputPanel.isVisible());
    EXPECT_FALSE(app.type("x"));

    // In landscape the add button stays free.
    app.resize({1280, 720});
    app.advance(300);
    app.openPanel();
    app.key(KeyCode::Back);
    app.openPanel();
    EXPECT_EQ(app.view().inputPanel.y(), 0);
    EXPECT_TRUE(app.type("x"));
}

TEST_F(StampTyping, AResizeKeepsTheTextAndLeavingStopsEverything) {
    startTyping(StampApp::Text, {}, "Trip");
    app.tap(swatch(5));
    app.resize({1920, 1080});
    app.advance(300);
    app.type("s");
    app.place(app.preview(), app.dayCentre(Today));
    EXPECT_EQ(app.items("Value, Text"), (Rows{{"5", "Trips"}}));

    app.tapCell(app.view().footer.grid(), 2, 4);
    ASSERT_EQ(app.scene(), "Emoji");
    EXPECT_FALSE(app.type("x"));
    EXPECT_TRUE(app.isIdle());
}

// The 34 stamps and Added make 35; the trash takes one and Dropped fills the place again. Undoing
// the placing and then the deletion cannot bring the lost stamp back into a full list, so the list
// stays as it is.
TEST_F(StampTyping, AfterAFullListRefusedAnUndoNoOtherStampIsRemoved) {
    startTyping(StampApp::Text, numbered(34), "Added");
    app.closePanel();
    app.drop(app.stamp(3), app.trash());
    app.openPanel();
    app.type("Dropped");
    app.place(app.preview(), app.dayCentre(Today));
    app.closePanel();
    const QStringList full = labels();
    ASSERT_EQ(full.size(), 35);

    app.undo();
    app.undo();
    EXPECT_EQ(labels(), full);
    app.redo();
    EXPECT_EQ(labels(), full);

    // The first undo meets the full list again; the second takes back the adding of Added, which
    // now stands at index 33, before Dropped. Removing simply the last stamp would lose Dropped
    // instead.
    app.undo();
    app.undo();
    EXPECT_EQ(labels(), full.mid(0, 33) << "0Dropped");
}

TEST_F(StampTyping, StandingUpThePanelReachesTheLogoBandsWidthShortOfTheEdgeButNotOverTheFooter) {
    struct Case {
        QSize stage;
        double right;
    };
    // The band is 75 wide at 720 high and 100 at 1080, less than the footer's cell; 150 at 1300, more.
    for (const Case expected :
         {Case{{1280, 720}, 1280 - 96}, Case{{1920, 1080}, 1920 - 144}, Case{{2200, 1300}, 2200 - 150}}) {
        app.resize(expected.stage);
        app.enterWith(StampApp::Text, {"1A"});
        app.openPanel();
        EXPECT_EQ(app.view().inputPanel.boundsIn(Platform::stage()).right(), expected.right)
            << expected.stage.width();
        app.closePanel();
    }
}

} // namespace
