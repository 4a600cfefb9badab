/*
 * Follows a label on the main page from the drag through its popup and memo editor into the
 * database, and back through undo and redo. The fixture starts a fresh app for every test; helpers
 * drop labels, write memos and make chosen SQL statements fail. Results are checked twice where it
 * matters, in the stored rows and in the pixels of the day's cell, because a label can be missing
 * from one and still present in the other. Dropping stores the row at once, and the popup that
 * follows only confirms it or takes it back.
 */
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/A_MemoMgr.h"
#include "MyClass/MainPage/C_ColorStamps.h"
#include "MyClass/MainPage/StampSprite.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyRes/SheetGeometry.h"
#include "MyScene/Credit/P_CreditURL.h"
#include "MyWidget/MemoDetail/B_NativeText.h"
#include "MyWidget/Popup/B_DateBar.h"
#include "MyWidget/Popup/W_Popup.h"
#include "Platform/Core/Dates.h"
#include "Platform/Text/TextInput.h"
#include "support/app/TestApp.h"

#include <gmock/gmock.h>

using namespace MyClass;
using namespace Platform;
using namespace Testing;
using Rows = std::vector<QStringList>;

namespace {

const QDate Day(2026, 3, 10);

class MainPageLabels : public testing::Test {
protected:
    /// The inside of a day's cell, as the window shows it.
    QImage look(QDate day) {
        // 60 pixels around the centre leave out 18 on every side of a 96-pixel cell, so the
        // borders and a cursor frame do not disturb the comparison.
        const QPoint centre = TestApp::dayCentre(day).toPoint();
        return app.picture().copy(centre.x() - 30, centre.y() - 30, 60, 60);
    }
    void place(int label, QDate day) {
        app.dropLabel(label, day);
        app.tapPopup("OK");
    }
    // Leaves the editor open with the text typed but not yet stored, so a test can choose how the
    // editor ends.
    void startMemo(const QString& text) {
        app.dropLabel(1, Day);
        app.tapPopup("+ MEMO");
        ASSERT_TRUE(app.type(text));
    }
    // The advance lets the editor finish sliding out, since the page takes no taps while it moves.
    void closeEditor() {
        app.tapHeader(0);
        app.advance(600);
    }
    // Makes write statements containing the verb fail until failWrite is set again. A second call
    // replaces the first, so only the latest verb fails.
    void failStatements(const QString& verb) {
        app.failWrite = [verb](const QString& what) { return what.contains(verb); };
    }
    Rows memos() { return app.items("Memo"); }

    TestApp app;
};

TEST_F(MainPageLabels, ADroppedLabelIsStoredShownAndThereAfterARestart) {
    const QImage empty = look(Day);
    app.dragLabel(4, TestApp::dayCentre(Day) + QPointF(-24, 12));
    app.saveShot("main-drag");
    app.release(app.stage().pointerPosition());
    EXPECT_TRUE(App::mainPage->IsOverlayOpen());
    app.tapPopup("OK");

    // The offsets of -24 and 12 from the centre of a 96-pixel cell give (48 - 24) / 96 = 0.25 and
    // (48 + 12) / 96 = 0.625, rounded to 0.6.
    EXPECT_EQ(app.items("Label, _Date, round(X, 2), round(Y, 1), Layer, Memo"),
              (Rows{{"4", "2026-03-10T00:00:00.000", "0.25", "0.6", "NULL", "NULL"}}));
    EXPECT_NE(look(Day), empty);
    EXPECT_TRUE(TestApp::canUndo());
    EXPECT_TRUE(app.isIdle());

    app.restart();
    // After a restart the label can only come from the stored row, no longer from the sprite that
    // was dropped.
    EXPECT_NE(look(Day), empty);
    EXPECT_THAT(app.failures, testing::IsEmpty());
}

// Wherever between two pixels it was let go, a label lies where the month will draw it again.
TEST_F(MainPageLabels, ADroppedLabelStaysOnItsPixelsWhenTheMonthIsDrawnAgain) {
    const double offsets[] = {0, 0.25, 0.5, 0.75};
    std::vector<QImage> dropped;
    for (int k = 0; k < 4; ++k) {
        const QDate day = Day.addDays(k);
        // Pairs a different fraction with x and y: the second day gets 0.25 across and 0.5 down,
        // the last 0.75 and 0.
        app.dragLabel(2, TestApp::dayCentre(day) + QPointF(offsets[k] - 10, offsets[(k + 1) % 4] + 5));
        app.release(app.stage().pointerPosition());
        app.tapPopup("OK");
        dropped.push_back(look(day));
    }
    app.restart();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(look(Day.addDays(k)), dropped[k]) << offsets[k];
}

// A label is a third of the cell to the nearest pixel, in the bar as on the day, and the month draws it again
// where it was pinned. At cell 128 the third is 42.67: the picture is 43 pixels, its place reckoned from 42.
TEST(MainPageLabelSizes, TheBarsPicturesAreAThirdOfTheCellAndTheMonthDrawsThemAsPinned) {
    const struct {
        QSize stage;
        int cell, side;
    } sizes[] = {{{480, 800}, 64, 21}, {{720, 1280}, 96, 32}, {{960, 1600}, 128, 43}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.cell);
        TestApp app({.size = c.stage});
        // The expected sides follow from the cell: 64 / 3 is 21.33 and gives 21, 96 / 3 is 32, and
        // 128 / 3 gives 43.
        ASSERT_EQ(App::CellSize(), c.cell);
        const auto& pictures = findShown<C_ColorStamps>()->ColorStampBmpList();
        for (int label = 0; label < MyRes::LabelSheet::Count; ++label)
            EXPECT_EQ(pictures.at(label).bitmapData().rect(), QRect(0, 0, c.side, c.side)) << label;

        std::vector<QImage> pinned;
        for (int k = 0; k < 3; ++k) {
            const QPointF centre = TestApp::dayCentre(Day.addDays(k)).toPoint();
            app.dragLabel(k + 3, centre + QPointF(0.25 * k - 9, 0.5 * k + 6));
            app.release(app.stage().pointerPosition());
            app.tapPopup("OK");
            // Taken before the next label is dropped. At cell 64 this square reaches 8 pixels into
            // the neighbouring days, but their labels begin more than 12 pixels inside their
            // cells, so later drops do not change it.
            pinned.push_back(app.picture().copy(QRect(centre.toPoint() - QPoint(40, 40), QSize(80, 80))));
        }
        app.restart();
        for (int k = 0; k < 3; ++k) {
            const QPoint centre = TestApp::dayCentre(Day.addDays(k)).toPoint();
            EXPECT_EQ(app.picture().copy(QRect(centre - QPoint(40, 40), QSize(80, 80))), pinned[k]) << k;
        }
    }
}

TEST_F(MainPageLabels, ThePicturesCentreDecidesTheDrop) {
    // 1 March 2026 is a Sunday and the first cell of the table, so half a cell back from its
    // centre is the table's corner.
    const QPointF corner = TestApp::dayCentre({2026, 3, 1}) - QPointF(48, 48);
    // One pixel above, one to the left and one past the seventh column, although most of the
    // picture still overlaps the table.
    for (const QPointF outside : {QPointF(10, -1), QPointF(-1, 10), QPointF(7 * 96 + 1, 10)}) {
        app.dragLabel(0, corner + outside);
        app.release(app.stage().pointerPosition());
        EXPECT_EQ(findShown<StampSprite>(), nullptr);
    }
    EXPECT_EQ(app.items(), Rows{});

    app.dragLabel(0, corner + QPointF(1, 1));
    app.release(app.stage().pointerPosition());
    // The row is there although the popup has not been answered yet.
    EXPECT_EQ(app.items("date(_Date)"), Rows{{"2026-03-01"}});
}

TEST_F(MainPageLabels, KeysWaitForADragAndAResizeCancelsIt) {
    app.dragLabel(0, TestApp::dayCentre(Day));
    // Would move to another month if it were not held back during the drag.
    app.key('D');
    app.resize({800, 1280});
    // The resize has already ended the drag, so this release must not drop anything.
    app.release(app.stage().pointerPosition());
    EXPECT_EQ(TestApp::month(), QDate(2026, 3, 1));
    EXPECT_EQ(app.items(), Rows{});

    place(0, Day);
    EXPECT_EQ(app.items("date(_Date)"), Rows{{"2026-03-10"}});
}

TEST_F(MainPageLabels, CancelTakesBackOnlyTheNewLabelWhateverKeysArePressed) {
    const QDate other(2026, 3, 12);
    const QImage empty = look(other);
    place(0, Day);
    app.dropLabel(1, other);
    // Under the open popup this must not undo the first label, which is the next confirmed step in
    // the history.
    app.key('Z', Ctrl);
    for (const int key : {int{'D'}, int{'M'}, KeyCode::Backspace, KeyCode::Back})
        app.key(key);
    app.tapPopup("CANCEL");

    EXPECT_EQ(app.items("Label"), Rows{{"0"}});
    EXPECT_EQ(look(other), empty);
    EXPECT_EQ(TestApp::month(), QDate(2026, 3, 1));
    // Cancelling takes the drop back like an undo, so the label can still be redone.
    EXPECT_TRUE(TestApp::canRedo());
}

TEST_F(MainPageLabels, NeitherAMonthMoveNorARedoInAnotherMonthLeavesAGhost) {
    app.showMonth(2026, 6);
    // The reference picture of June, taken while no label exists; the two comparisons below are
    // made against it.
    const QImage june = app.picture().copy(0, 300, 720, 700);
    app.showMonth(2026, 3);
    place(0, Day);
    app.showMonth(2026, 6);
    EXPECT_EQ(app.picture().copy(0, 300, 720, 700), june);

    // Both run while June is on show. The row comes back for March, and nothing may be drawn on
    // the visible month.
    app.key('Z', Ctrl);
    app.key('Y', Ctrl);
    EXPECT_EQ(app.items("date(_Date)"), Rows{{"2026-03-10"}});
    EXPECT_EQ(app.picture().copy(0, 300, 720, 700), june);
}

TEST_F(MainPageLabels, AMemoSurvivesUndoingAndRedoingItsLabel) {
    startMemo("5 km 😄");
    closeEditor();
    const Rows written{{"1", "5 km 😄"}};
    EXPECT_EQ(app.items("Id, Memo"), written);

    app.tapHeader(2);
    // Writing the memo and dropping the label are separate steps: the first undo empties the memo,
    // the second removes the row.
    EXPECT_EQ(memos(), Rows{{"NULL"}});
    app.tapHeader(2);
    EXPECT_EQ(memos(), Rows{});
    app.tapHeader(3);
    app.tapHeader(3);
    // The redone row has its old Id as well; a new one would leave the memo step pointing at a row
    // that is not there.
    EXPECT_EQ(app.items("Id, Memo"), written);
    EXPECT_EQ(App::plots->itemWithId(1)->data->Memo, "5 km 😄");
    EXPECT_FALSE(TestApp::canRedo());
}

TEST_F(MainPageLabels, TheBackgroundSavesAMemoAndUndoReturnsToThatText) {
    app.key('D');
    app.key('A');
    startMemo("one");
    app.toBackground();
    // The editor is still open, and the text so far is stored already.
    EXPECT_EQ(memos(), Rows{{"one"}});

    app.toForeground();
    app.type(" two");
    closeEditor();
    EXPECT_EQ(memos(), Rows{{"one two"}});
    app.key('Z', Ctrl);
    // The save in the background counts as a step of its own, so this undo goes back to its text
    // and not to an empty memo.
    EXPECT_EQ(memos(), Rows{{"one"}});
}

TEST_F(MainPageLabels, QuittingFromTheEditorSavesTheMemo) {
    startMemo("last words");
    // None of these keys may quit the app or open the credits while a memo is being written.
    for (const int key : {KeyCode::Back, KeyCode::Back, KeyCode::Escape})
        app.key(key);
    EXPECT_FALSE(app.hasExited());
    EXPECT_FALSE(MyScene::Credit::P_CreditURL::getInstance().isShown());
    app.key('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(memos(), Rows{{"last words"}});
}

// Before 2020 the clocks went back in the first week of November, and the later cells of that month's
// table start at eleven the night before.
TEST_F(MainPageLabels, ThePopupShowsTheDayOfEachItem) {
    const auto strip = [] { return findShown<MyWidget::Popup::B_DateBar>()->text(); };
    app.showMonth(2018, 11);
    place(0, {2018, 11, 1});
    app.dropLabel(1, {2018, 11, 15});
    // This cell starts at 23:00 on the 14th, as the stored rows below show; formatting that time
    // directly would name the day before.
    EXPECT_EQ(strip(), "Thu Nov 15 2018");
    app.tapPopup("OK");
    app.dropLabel(2, {2018, 11, 20});
    EXPECT_EQ(strip(), "Tue Nov 20 2018");
    app.tapPopup("OK");
    EXPECT_EQ(app.items("_Date"),
              (Rows{{"2018-11-01T00:00:00.000"}, {"2018-11-14T23:00:00.000"}, {"2018-11-19T23:00:00.000"}}));
}

TEST_F(MainPageLabels, ThePageTakesNoTapWhileTheEditorSlidesIn) {
    app.dropLabel(1, Day);
    app.advance(600);
    // The memo button is tapped by its position in the popup, and the test advances no time before
    // it presses the page.
    const QRectF popup = findShown<MyWidget::Popup::W_Popup>()->children().back()->boundsIn(app.stage());
    app.tap(QPointF(popup.center().x(), popup.bottom() - 180));
    ASSERT_EQ(findShown<MyWidget::Popup::W_Popup>(), nullptr);
    app.press(TestApp::dayCentre({2026, 3, 1}));
    app.release(TestApp::dayCentre({2026, 3, 1}));
    // A press that got through to the day would have opened another scene.
    EXPECT_EQ(TestApp::scene(), "Main");
}

TEST_F(MainPageLabels, PopupAndEditorFollowTheStageAndKeepTheText) {
    app.dropLabel(1, Day);
    app.resize({1920, 1080});
    app.tapPopup("+ MEMO");
    app.type("ac");
    // Puts the caret between the two letters. Only if the resize keeps both caret and focus does
    // the "b" complete "abc".
    app.key(KeyCode::Left);
    app.resize({480, 800});
    ASSERT_TRUE(app.type("b"));
    EXPECT_LT(findShown<TextInput>()->boundsIn(app.stage()).right(), 480);
    closeEditor();
    EXPECT_EQ(memos(), Rows{{"abc"}});
    EXPECT_FALSE(App::mainPage->IsOverlayOpen());
}

// A turn changes the field's font and so its height, and keeps its number of lines where they fit.
TEST_F(MainPageLabels, TheEditorKeepsItsLinesThroughTurns) {
    using MyWidget::MemoDetail::B_NativeText;
    struct Turn {
        QSize size;
        int lines;
    };
    const struct {
        QSize made;
        std::vector<Turn> turns;
    } starts[] = {
        {{800, 1280}, {{{800, 1280}, 12}, {{1280, 800}, 12}, {{480, 800}, 12}, {{1280, 720}, 12}}},
        // Turned, the lines of a tall portrait would run past the stage's bottom.
        {{720, 1900}, {{{720, 1900}, 19}, {{1900, 720}, 18}, {{720, 1900}, 19}}},
    };
    for (const auto& start : starts) {
        app.resize(start.made);
        app.dropLabel(1, Day);
        app.tapPopup("+ MEMO");
        const B_NativeText* field = findShown<B_NativeText>();
        ASSERT_NE(field, nullptr);
        // In the second series 19 lines shrink to 18 on the low stage and return to 19, so the
        // count first chosen has to be remembered, not taken over from the last layout.
        for (const auto& [size, lines] : start.turns) {
            app.resize(size);
            // The same field must survive the turn, as its text and focus belong to it; this also
            // shows the pointer is still good to use.
            ASSERT_EQ(findShown<B_NativeText>(), field);
            EXPECT_EQ(field->numberOfLines(), lines) << size.width();
            EXPECT_LT(field->boundsIn(app.stage()).bottom(), size.height()) << size.width();
        }
        ASSERT_TRUE(app.type("kept"));
        closeEditor();
        EXPECT_EQ(memos(), Rows{{"kept"}});
        // Takes back the memo and then the label, so that the next series starts without rows and
        // expects just one.
        app.key('Z', Ctrl);
        app.key('Z', Ctrl);
        app.restart();
    }
}

TEST_F(MainPageLabels, FailedStatementsChangeNothingAndLeaveThePageUsable) {
    const QImage empty = look(Day);
    failStatements("INSERT");
    app.dropLabel(0, Day);
    // Without a stored row there is nothing to confirm: no popup, no undo step and no picture may
    // remain.
    EXPECT_FALSE(App::mainPage->IsOverlayOpen());
    EXPECT_FALSE(TestApp::canUndo());
    EXPECT_EQ(look(Day), empty);

    failStatements("DELETE");
    place(0, Day);
    // The row could not be deleted, so the step has to stay undoable; otherwise the history and
    // the database would disagree.
    app.key('Z', Ctrl);
    EXPECT_EQ(app.items("Label"), Rows{{"0"}});
    EXPECT_TRUE(TestApp::canUndo());

    failStatements("REPLACE");
    // DELETE works again by now, so this undo succeeds, and it is the redo after it that fails and
    // has to stay available.
    app.key('Z', Ctrl);
    app.key('Y', Ctrl);
    EXPECT_EQ(app.items(), Rows{});
    EXPECT_TRUE(TestApp::canRedo());
}

TEST_F(MainPageLabels, AMemoThatCouldNotBeStoredOutlastsItsEditor) {
    failStatements("UPDATE");
    startMemo("first");
    closeEditor();
    startMemo("second");
    closeEditor();
    // Both rows exist with empty memos: the labels were inserted, and only the updates failed.
    EXPECT_EQ(memos(), (Rows{{"NULL"}, {"NULL"}}));

    app.failWrite = {};
    // Both texts were kept after their editors closed, and this next chance to save writes them to
    // their own rows.
    app.toBackground();
    EXPECT_EQ(memos(), (Rows{{"first"}, {"second"}}));
}

TEST_F(MainPageLabels, CancelSparesAMemoThatWasStoredLate) {
    failStatements("UPDATE");
    startMemo("first");
    closeEditor();
    app.failWrite = {};
    app.dropLabel(2, Day);
    // Stores the older memo while the popup of the new label is open, so the label's drop is no
    // longer the latest write. Cancel has to remove label 2 and not simply take back what happened
    // last.
    app.toBackground();
    app.toForeground();
    app.tapPopup("CANCEL");
    EXPECT_EQ(app.items("Label, Memo"), (Rows{{"1", "first"}}));
}

TEST_F(MainPageLabels, ALabelLetGoOverTheHeaderIsPutAway) {
    app.tapHeader(2);
    app.dragLabel(0, TestApp::dayCentre(Day));
    // Letting go over the undo cell must neither press it nor leave the sprite hanging.
    app.release(TestApp::cellCentre(TestApp::header(), 2));
    EXPECT_EQ(findShown<StampSprite>(), nullptr);
    EXPECT_FALSE(TestApp::canUndo());

    place(0, Day);
    EXPECT_EQ(app.items("date(_Date)"), Rows{{"2026-03-10"}});
}

TEST_F(MainPageLabels, TheMemoIndexComparesWholeDays) {
    // With no items at all the index is -1, so callers have to check before they use it.
    EXPECT_EQ(A_MemoMgr::getInstance().LatestIdx(), -1);
    for (const QDate day : {QDate(2026, 3, 5), QDate(2026, 3, 18), QDate(2026, 4, 2), QDate(2026, 4, 9)})
        app.addItem({.Date = localTime(day)});

    EXPECT_EQ(A_MemoMgr::getInstance().LatestIdx(), 1);
    // From 30 March the result is 2 April, three days ahead, and not 18 March, twelve days back.
    // Days before the first item or after the last give the item at that end.
    for (const auto& [day, index] :
         {std::pair{QDate(2026, 3, 30), 2}, {{2026, 3, 1}, 0}, {{2026, 4, 11}, 3}}) {
        App::SelectedDate = localTime(day);
        EXPECT_EQ(A_MemoMgr::getInstance().LatestIdx(), index);
    }
}

} // namespace
