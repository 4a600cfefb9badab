/*
 * Plays through the memo scene from the user's side: a day is opened on the main page, the cursor
 * is moved, cards are edited, and the stored rows are compared. The fixture's helpers tie three
 * views of one day together, the date bar, the grid's cursor and the list of cards. Changes to the
 * list or editor take time, so the helpers advance the clock before they look. Edits follow the
 * path from card to editor to store, and the later tests interrupt it by resizing, quitting,
 * leaving or failing writes.
 */
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/Bar/G_GridBmpFromShape.h"
#include "MyScene/MemoPanel/View.h"
#include "Platform/Core/Dates.h"
#include "Platform/Text/TextInput.h"
#include "support/app/TestApp.h"

#include <gtest/gtest.h>

using namespace CONST;
using namespace Platform;
using namespace Testing;
using MyClass::App;
using MyScene::Bar::G_GridBmpFromShape;
using MyScene::MemoPanel::View;
using MyWidget::DateBar::W_DateBar;
using MyWidget::MemoCard::W_MemoCard;
using Rows = std::vector<QStringList>;

namespace {

constexpr int Settled = 3000;

QDate march(int day) {
    return {2026, 3, day};
}

class MemoScene : public testing::Test {
protected:
    // Without a memo the row holds NULL, which the tests keep apart from a text. The label follows
    // from the day, 10 % 6 = 4 for instance, so neighbouring days differ.
    void add(QDate day, std::optional<QString> memo = {}) {
        MyDataClass::MyData item;
        item.Label = day.day() % 6;
        item.Date = localTime(day);
        item.X = item.Y = 0.5;
        item.Memo = std::move(memo);
        app.addItem(item);
    }
    // Needs the main page on screen and memo as the input mode. A failed ASSERT ends only this
    // helper, and the test goes on after it.
    void open(QDate day) {
        app.tapDay(day);
        ASSERT_EQ(TestApp::scene(), SCENE::MEMO);
        app.advance(Settled);
    }

    /// The selected day, on which the date bar and the cursor's place on the calendar must agree.
    static QDate selected() {
        const QDate day = App::SelectedDate.value().date();
        EXPECT_EQ(findShown<W_DateBar>()->date().date(), day);
        const auto& grid = *findShown<MyScene::Shared::C_Grid>();
        // The day's centre is taken from the stage into the grid's own coordinates and turned into
        // an index, which must be the cursor's. A grid that is shifted or scaled wrongly fails
        // here even if the date is right.
        const QPointF centre = grid.globalToLocal(TestApp::dayCentre(day));
        EXPECT_EQ(grid.GetIndexFromPoint(centre.x(), centre.y()), grid.GetIndex());
        return day;
    }
    static W_MemoCard& card(int index) { return *findAll<W_MemoCard>(stage()).at(index); }
    /// The day of the card under the date bar, once the list has come to rest.
    QDate topCard() {
        app.advance(Settled);
        const QRectF bar = findShown<W_DateBar>()->boundsIn(stage());
        for (const auto* each : findAll<W_MemoCard>(stage())) {
            // Looks 30 below the middle of the date bar. With no card there the result is an
            // invalid date, which equals no real day.
            if (each->hitTestPoint({bar.center().x(), bar.bottom() + 30}))
                return each->GetData()->Date.date();
        }
        return {};
    }
    // Typing continues after the text already there, so "er" typed on "Old" gives "Older".
    void edit(int index, const QString& text) {
        app.tap(card(index));
        app.advance(Settled);
        ASSERT_TRUE(app.type(text));
    }
    // Call this only with the editor open, because the same header cell otherwise leaves the
    // scene.
    void closeEditor() {
        app.tapHeader(0);
        app.advance(Settled);
    }
    Rows memos() { return app.items("Memo"); }

    TestApp app;
};

TEST_F(MemoScene, TheDateBarAndTheListFollowTheCursor) {
    // Items fall on the even days of March and, from April 1, on the odd days. The 13th has none,
    // so choosing it brings the card of the 14th to the top.
    for (QDate day = march(2); day < QDate(2026, 4, 12); day = day.addDays(2))
        add(day, day.toString("'Lunch with Ann 🍜 on' dddd"));
    add({2026, 4, 11});
    open(march(10));
    app.saveShot("memo-portrait");
    EXPECT_EQ(selected(), march(10));
    EXPECT_EQ(topCard(), march(10));

    app.tapDay(march(13));
    EXPECT_EQ(selected(), march(13));
    EXPECT_EQ(topCard(), march(14));

    // The cursor stops at the edges of the grid: from Friday the 13th one step right reaches
    // Saturday the 14th and a second stays there, and from the 7th, in the first row, there is no
    // way up. Cell 1 does not move it.
    const std::pair<int, int> headerSteps[] = {{3, 14}, {3, 14}, {4, 7}, {4, 7}, {2, 6}, {5, 13}, {1, 13}};
    for (const auto& [cell, day] : headerSteps) {
        app.tapHeader(cell);
        EXPECT_EQ(selected(), march(day));
    }
    // Down leads from the 13th to the 20th, the 27th, April 3 and April 10, the last row, where
    // the fifth press has no effect. Up gives April 3, three steps left March 31, and one right
    // April 1.
    for (const int key : {KeyCode::Down, KeyCode::Down, KeyCode::Down, KeyCode::Down, KeyCode::Down,
                          KeyCode::Up, KeyCode::Left, KeyCode::Left, KeyCode::Left, KeyCode::Right})
        app.key(key);
    EXPECT_EQ(selected(), QDate(2026, 4, 1));
    EXPECT_EQ(topCard(), QDate(2026, 4, 1));

    app.key('Z', Ctrl);
    EXPECT_EQ(selected(), QDate(2026, 4, 1)) << "Cursor moves are not undoable";
    app.advance(Settled);
    EXPECT_TRUE(app.isIdle());

    for (const QSize turned : {QSize(1280, 720), QSize(720, 1280)}) {
        app.resize(turned);
        EXPECT_EQ(selected(), QDate(2026, 4, 1));
        EXPECT_EQ(topCard(), QDate(2026, 4, 1)) << "The list still shows the chosen day";
    }
}

// Backspace, Escape and Enter must not leave the scene. A month without today in it opens on the
// 15th.
TEST_F(MemoScene, WithoutADayItOpensOnTodayOrInTheMiddleOfAnotherMonth) {
    app.setNow(localTime(march(18), QTime(23, 30)));
    app.key('M');
    EXPECT_EQ(selected(), march(18));
    for (const int key : {KeyCode::Backspace, KeyCode::Escape, KeyCode::Enter})
        app.key(key);
    ASSERT_EQ(TestApp::scene(), SCENE::MEMO);

    app.tapHeader(0);
    app.showMonth(2026, 7);
    app.key('M');
    EXPECT_EQ(selected(), QDate(2026, 7, 15));
}

TEST_F(MemoScene, EveryStageKeepsTheDayAndTapsTheDayThatItShows) {
    add(march(28), "Last Saturday 🎉");
    open(march(28));
    const struct {
        QSize stage;
        QSize cells;
        bool logo;
    } cases[] = {{{1280, 720}, {5, 6}, true}, {{540, 960}, {7, 1}, true},  {{720, 1500}, {7, 3}, true},
                 {{1920, 900}, {7, 6}, true}, {{480, 780}, {7, 1}, false}, {{800, 480}, {5, 6}, true},
                 {{1080, 1920}, {7, 1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage.width());
        app.resize(c.stage);
        app.advance(Settled);
        app.saveShot(QString("memo-%1").arg(c.stage.width()));
        const QRectF grid = findShown<MyScene::Shared::C_Grid>()->localBounds();
        EXPECT_EQ((grid.size() / App::CellSize()).toSize(), c.cells);
        EXPECT_EQ(App::mainPage->Logo().isShown(), c.logo);
        EXPECT_EQ(App::plots->GetScale(), App::Scale);
        EXPECT_EQ(selected(), march(28));
        // The 25th and the 28th are in the same week, so both can be tapped even on stages that
        // show a single row of the calendar.
        app.tapDay(march(25));
        EXPECT_EQ(selected(), march(25));
        app.tapDay(march(28));
    }
    app.key(KeyCode::Back);
    // The calendar goes back to the page without the scene's mask, which would otherwise go on
    // hiding part of the month there.
    EXPECT_EQ(App::MainCalendarPanel->mask(), nullptr);
    EXPECT_TRUE(App::mainPage->Logo().isShown());
    open(march(3));
    EXPECT_EQ(selected(), march(3));
}

// The stage changes twice before the memo scene opens, and the plots must have the scale of the
// last size, not of the one passed through.
TEST_F(MemoScene, ItMakesUpForAResizeThatTheSceneBeforeHadPutOff) {
    app.key('T');
    app.resize({1280, 720});
    app.resize({540, 960});
    app.run([] { MyClass::X_ChangeScene({SCENE::MEMO, SCENE::TEXT}).Execute(); });
    EXPECT_EQ(App::plots->GetScale(), "072");
    app.tapDay(march(20));
    EXPECT_EQ(selected(), march(20));
}

TEST_F(MemoScene, AnEditIsStoredOnClosingAndCanBeUndone) {
    add(march(10));
    add(march(11), "Old");
    open(march(10));
    // Opening and closing without typing must leave NULL in the row and not turn it into an empty
    // text.
    app.tap(card(0));
    app.advance(Settled);
    closeEditor();
    EXPECT_EQ(memos(), (Rows{{"NULL"}, {"Old"}}));

    edit(0, "Tea 🍵");
    closeEditor();
    EXPECT_EQ(memos(), (Rows{{"Tea 🍵"}, {"Old"}}));
    EXPECT_EQ(card(0).shownText(), "Tea 🍵");

    edit(1, "er");
    // The keys must not reach the undo stack even when the field has lost the keyboard.
    app.run([] { stage().clearFocus(); });
    app.key('Z', Ctrl);
    closeEditor();
    EXPECT_EQ(memos(), (Rows{{"Tea 🍵"}, {"Older"}}));

    // Edits are undone in reverse, "Older" first and then the tea, and one redo brings back the
    // tea alone. A card without a memo shows dots.
    app.key('Z', Ctrl);
    app.key('Z', Ctrl);
    EXPECT_EQ(memos(), (Rows{{"NULL"}, {"Old"}}));
    EXPECT_EQ(card(0).shownText(), ".........");
    app.key('Y', Ctrl);
    EXPECT_EQ(memos(), (Rows{{"Tea 🍵"}, {"Old"}}));
    EXPECT_EQ(card(0).shownText(), "Tea 🍵");
}

// The text is stored on going to the background while the editor stays open, so typing and closing
// still work afterwards. The resize in between must keep both the text and the keyboard.
TEST_F(MemoScene, TypedTextSurvivesAResizeTheBackgroundAndQuitting) {
    add(march(10));
    app.key('D');
    app.key('A');
    open(march(10));
    edit(0, "one");
    app.resize({960, 540});
    app.advance(Settled);
    ASSERT_TRUE(app.type(" two"));
    app.saveShot("memo-editor");
    app.toBackground();
    EXPECT_EQ(memos(), Rows{{"one two"}});

    app.toForeground();
    closeEditor();
    EXPECT_EQ(card(0).shownText(), "one two");
    EXPECT_EQ(selected(), march(10));
    edit(0, " three");
    app.key('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(memos(), Rows{{"one two three"}});
}

// Leaving stores the memo but drops its undo entry, so Ctrl+Z on the main page cannot take back an
// edit that is no longer in view.
TEST_F(MemoScene, LeavingWithTheEditorOpenStoresTheMemoAndNothingMore) {
    add(march(10));
    open(march(10));
    edit(0, "Kept");
    app.key(KeyCode::Back);
    EXPECT_EQ(TestApp::scene(), SCENE::MAIN);
    EXPECT_EQ(findShown<TextInput>(), nullptr);
    EXPECT_FALSE(TestApp::canUndo());
    app.key('Z', Ctrl);
    EXPECT_EQ(memos(), Rows{{"Kept"}});
    open(march(10));
    EXPECT_EQ(card(0).shownText(), "Kept");
}

TEST_F(MemoScene, AMemoThatCouldNotBeStoredOutlivesTheScene) {
    add(march(10));
    open(march(10));
    // Only updates fail, so the memo stays in memory. The second edit has to continue from "Disk",
    // which the store does not have, and closing the window writes the joined text once writes
    // work again.
    app.failWrite = [](const QString& what) { return what.contains("UPDATE"); };
    edit(0, "Disk");
    closeEditor();
    app.resize({540, 960});
    edit(0, " full");
    app.key(KeyCode::Back);
    EXPECT_EQ(memos(), Rows{{"NULL"}});

    app.failWrite = {};
    app.closeWindow();
    EXPECT_EQ(memos(), Rows{{"Disk full"}});
}

TEST_F(MemoScene, TheFooterLeadsToTheOtherInputScenesOnTheSameDay) {
    const struct {
        int cell;
        QString scene;
        const char* mode;
    } cases[] = {{1, SCENE::INK, "ink"}, {2, SCENE::EMOJI, "emoji"}, {3, SCENE::TEXT, "text"}};
    for (const auto& c : cases) {
        app.restart();
        // Each case leaves its own mode in the settings, and open() needs the memo scene.
        TestApp::setSetting(MyClass::Setting::InputMode, "memo");
        open(march(12));
        const auto bars = findAll<G_GridBmpFromShape>(*findShown<View>());
        // The view holds the header and the footer as bars of one type, in no assumed order, so
        // the footer is the one that is not the header.
        const auto& footer = *bars.at(bars[0] == &TestApp::header() ? 1 : 0);
        // The footer's first cell stands for the memo scene itself, and tapping it must change
        // nothing.
        app.tapCell(footer, 0, 4);
        ASSERT_EQ(TestApp::scene(), SCENE::MEMO);
        app.tapCell(footer, c.cell, 4);
        EXPECT_EQ(TestApp::scene(), c.scene);
        EXPECT_EQ(TestApp::setting(MyClass::Setting::InputMode), c.mode);
        EXPECT_EQ(App::SelectedDate.value().date(), march(12));
        EXPECT_EQ(findShown<View>(), nullptr);
    }
}

} // namespace
