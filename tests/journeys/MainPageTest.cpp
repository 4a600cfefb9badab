#include "CONST/Const.h"
#include "MyClass/Calendar/Calendar.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/C_ColorStamps.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/MainPage/CalendarSurface.h"
#include "MyClass/MainPage/VM_MainPage.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyScene/Credit/P_CreditURL.h"
#include "MyWidget/MemoCard/W_MemoCard.h"
#include "Platform/Core/Dates.h"
#include "support/FakeAds.h"
#include "support/app/TestApp.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gmock/gmock.h>

using namespace CONST;
using namespace MyClass;
using namespace Platform;
using namespace Testing;
using MyScene::Credit::P_CreditURL;

namespace {

/// Stands in for every scene, and borrows the calendar as the input scenes do.
class Borrower : public Sprite, public MyInterface::IPage {
public:
    // A new scene starts out resumed, so opening it for the first time already moves the panel off
    // the page.
    Borrower() { Borrower::Resume(); }

    // Adding the panel here takes it from the page, since it has one parent at a time. The place
    // (3, 4) differs from the page's own (24, 350.125), so a test can tell whether the page has
    // moved a panel that it lent. The mask is a member, so the scene has to live as long as the
    // panel uses it.
    void Resume() override {
        stage().addChild(*this);
        addChild(*App::MainCalendarPanel);
        App::MainCalendarPanel->setPosition(3, 4);
        App::MainCalendarPanel->setMask(&mask_);
        watcher_.listen();
    }
    // Stops the watcher too, so that a scene which has been left no longer fits the calendar on a
    // resize. AJumpFromAResizedSceneIsOneDrawing calls this directly for that effect.
    void Dispose() override {
        removeFromParent();
        watcher_.stop();
    }

    // Stays 0 until FitCalendar() has called back, so 672 or 1008 here shows that a resize was
    // followed through to its end.
    int fittedWidth = 0;

private:
    Shape mask_;
    // The layout is measured first, because the calendar is fitted to the sizes of the new stage.
    // The width is read in the callback and not after the call, so it is the width that
    // FitCalendar() reports as done.
    ResizeWatcher watcher_{[this] {
        Layout::Measure();
        App::mainPage->FitCalendar(this, [this] { fittedWidth = App::Cal->getCal0().width(); });
    }};
};

class MainPage : public testing::Test, public Object {
protected:
    // The member app is built before this body runs, so the names are registered with a running
    // app. LOCALE is left out, which is why the restart tool's tests meet the real scene.
    MainPage() {
        for (const auto name : {SCENE::INK, SCENE::DELETE, SCENE::YEAR, SCENE::EMOJI, SCENE::STAT,
                                SCENE::RATEME, SCENE::LABEL_NAME, SCENE::TEXT, SCENE::MEMO})
            A_Scene::Register<Borrower>(name);
    }

    // The cast is to a reference, so a page of another type throws std::bad_cast and does not
    // yield null. A reference kept across a restart would point to the page that the restart
    // frees, so call this again instead.
    static VM_MainPage& page() { return dynamic_cast<VM_MainPage&>(*App::mainPage); }
    static CalendarSurface& surface() { return page().surface(); }
    static bool infoShows() { return P_CreditURL::getInstance().isShown(); }
    // The scene to enter comes first and the one being left second. A_Scene::Cur fills in the open
    // scene, so back() need not know which one a test has opened.
    static void changeToMain() { X_ChangeScene({SCENE::MAIN, A_Scene::Cur}).Execute(); }
    void back() { app.run(changeToMain); }
    // Direction -1 drags from x 360 to 160 and brings the next month; 1 drags to 560 and brings
    // the previous one.
    void swipe(int direction) { app.drag({360, 600}, {360.0 + 200 * direction, 600}); }
    // Counts from the moment of the call, so call it after the steps whose drawings should not
    // count. It listens to the calendar that exists then, and a restart would need a new call.
    void countDrawings() {
        App::Cal->on(Calendar::DRAW_COMPLETE, this, [this] { ++drawings; });
    }

    TestApp app;
    int drawings = 0;
};

TEST_F(MainPage, OpensOnThisMonthWithTodayFramedAndThenRests) {
    EXPECT_EQ(TestApp::month(), QDate(2026, 3, 1));
    EXPECT_EQ(surface().TodayRect.boundsIn(stage()).center(), TestApp::dayCentre({2026, 3, 18}));
    // The stage is 720 wide and the calendar 7 cells of 96, which leaves (720 - 672) / 2 = 24 on
    // the left.
    EXPECT_EQ(surface().panel.position(), QPointF(24, 350.125));
    EXPECT_FALSE(App::CreditPanel->isOnStage());
    EXPECT_FALSE(TestApp::canUndo());
    EXPECT_TRUE(app.isIdle());

    app.showMonth(2026, 5);
    EXPECT_FALSE(surface().TodayRect.isShown());
    app.showMonth(2026, 3);
    // The date changes while the app is in the background, so coming to the foreground has to move
    // the frame. At 23:30 local time the day is still the 19th.
    app.toBackground();
    app.setNow(localTime(2026, 3, 19, 23, 30));
    app.toForeground();
    EXPECT_TRUE(surface().TodayRect.isShown());
    EXPECT_EQ(surface().TodayRect.boundsIn(stage()).center(), TestApp::dayCentre({2026, 3, 19}));
}

// March goes to April, May and June by arrow, mini calendar and key, while Right with Alt steps
// nowhere. The swipe then shows July but leaves no entry. Undo therefore takes back the step from
// May to June and lands on May, not on June, and redo returns to June.
TEST_F(MainPage, StepsAreUndoableAndSwipesAreNot) {
    app.tap(surface().btnNextArrow);
    app.tap(surface().NextMonth);
    app.key(KeyCode::Right);
    app.key(KeyCode::Right, {.alt = true});
    EXPECT_EQ(TestApp::month(), QDate(2026, 6, 1));
    swipe(-1);
    EXPECT_EQ(TestApp::month(), QDate(2026, 7, 1));

    app.tapHeader(2);
    EXPECT_EQ(TestApp::month(), QDate(2026, 5, 1));
    app.key('Y', Ctrl);
    EXPECT_EQ(TestApp::month(), QDate(2026, 6, 1));
    EXPECT_FALSE(TestApp::canRedo());

    app.tap(surface().btnPrevArrow);
    app.tap(surface().PrevMonth);
    app.key('A');
    swipe(1);
    EXPECT_EQ(TestApp::month(), QDate(2026, 2, 1));
}

// The listener runs when a month's labels are complete, and the bar must still be off the stage
// then. Two entries in the list also show that each of the two month changes completed its labels
// once.
TEST_F(MainPage, TheLabelBarIsOffWhileAMonthIsDrawn) {
    const auto* bar = findShown<C_ColorStamps>();
    std::vector<bool> shownWhileDrawn;
    App::Cal->on(Calendar::LABEL_COMPLETE, this, [&] { shownWhileDrawn.push_back(bar->isOnStage()); });
    app.key('D');
    app.tap(surface().btnPrevArrow);
    EXPECT_EQ(shownWhileDrawn, (std::vector<bool>{false, false}));
    EXPECT_TRUE(bar->isOnStage());
}

// Standing up, the label bar is wider and longer than its cells, so that it holds its names and last label.
TEST_F(MainPage, TheMiniCalendarsLinesStandOnTheirGridAndTheLabelBarHoldsItsLabels) {
    // At 720 wide the middle is 360, so the left border stands at 360 - 336 = 24, in line with the
    // calendar, and the right one at 360 + 144 = 504.
    EXPECT_EQ(surface().PrevCalBorder.x(), 360 - 3.5 * 96);
    EXPECT_EQ(surface().NextCalBorder.x(), 360 + 1.5 * 96);

    app.resize({1280, 720});
    const QPoint bar = findShown<C_ColorStamps>()->boundsIn(stage()).topLeft().toPoint();
    const QImage picture = app.picture();
    // Pixels are read relative to the bar's top left corner. The bar is 6.75 cells long and 1.25
    // wide, so its edges lie at 648 and 120; a pixel 3 before each edge has the bar's colour and
    // one 3 past it is white.
    const auto at = [&](double x, double y) { return picture.pixel(bar + QPoint(int(x), int(y))); };
    EXPECT_EQ(at(5, 6.75 * 96 - 3), 0xFFFCF9EB);
    EXPECT_EQ(at(5, 6.75 * 96 + 3), 0xFFFFFFFF);
    EXPECT_EQ(at(1.25 * 96 - 3, 48), 0xFFFCF9EB);
    EXPECT_EQ(at(1.25 * 96 + 3, 48), 0xFFFFFFFF);
}

// The range runs from January 2014 to December 2027. A key, a swipe and a tap beyond the end all
// do nothing, add no undo entry, and the arrow that would lead out is transparent. At the lower
// end the first A still moves from February to January, and only the second is refused.
TEST_F(MainPage, TheMonthStopsAtBothEndsOfTheCalendar) {
    app.showMonth(2027, 12);
    app.key('D');
    swipe(-1);
    app.tap(surface().btnNextArrow);
    EXPECT_EQ(TestApp::month(), QDate(2027, 12, 1));
    EXPECT_EQ(surface().btnNextArrow.alpha(), 0);
    EXPECT_FALSE(TestApp::canUndo());

    app.showMonth(2014, 2);
    app.key('A');
    app.key('A');
    swipe(1);
    EXPECT_EQ(TestApp::month(), QDate(2014, 1, 1));
    EXPECT_EQ(surface().btnPrevArrow.alpha(), 0);
    EXPECT_EQ(surface().btnNextArrow.alpha(), 1);
}

// The limits hold back steps out of the range, but a clock outside it is accepted as it is. In
// 1999 the page opens on January and A leads to December 1998, with no jump to the nearest allowed
// month.
TEST(MainPageClock, AMonthOutsideTheCalendarShowsAndSteps) {
    for (const int year : {1999, 2040}) {
        TestApp app({.language = "ja-JP", .today = {year, 1, 15}});
        app.key('A');
        EXPECT_EQ(TestApp::month(), QDate(year - 1, 12, 1));
        EXPECT_TRUE(App::MainCalendarPanel->isShown());
    }
}

// April 2 stands in the last days of the March grid, so a day of a neighbouring month can be
// picked as well.
TEST_F(MainPage, ADayOpensTheSceneOfTheInputMode) {
    app.tapDay({2026, 4, 2});
    EXPECT_EQ(TestApp::scene(), SCENE::MEMO);
    EXPECT_EQ(TestApp::setting(Setting::InputMode), "memo");
    EXPECT_EQ(App::SelectedDate, localTime(2026, 4, 2));

    for (const auto& [mode, scene] :
         {std::pair{"ink", SCENE::INK}, {"text", SCENE::TEXT}, {"", SCENE::EMOJI}}) {
        back();
        TestApp::setSetting(Setting::InputMode, mode);
        // March 4 is in the first row, and 70 above its centre is beyond half a cell, 48, so the
        // tap lands in the weekday row. It still opens the scene of the mode but chooses no day.
        // An empty mode opens EMOJI.
        app.tap(TestApp::dayCentre({2026, 3, 4}) - QPointF(0, 70));
        EXPECT_EQ(TestApp::scene(), scene);
        EXPECT_EQ(App::SelectedDate, std::nullopt) << "the weekday row is no day";
    }

    back();
    // A vertical drag of 50 counts neither as a tap on the day under it nor as a swipe.
    app.drag({360, 600}, {360, 650});
    EXPECT_EQ(TestApp::scene(), SCENE::MAIN);
}

TEST_F(MainPage, KeysAndBarsOpenTheirScenes) {
    const auto expectOpens = [this](const QString& scene) {
        EXPECT_EQ(TestApp::scene(), scene);
        back();
    };
    const std::map<char, QString> keys{{'I', SCENE::INK},  {'T', SCENE::TEXT},       {'E', SCENE::EMOJI},
                                       {'G', SCENE::STAT}, {'L', SCENE::LABEL_NAME}, {'M', SCENE::MEMO},
                                       {'Y', SCENE::YEAR}, {'R', SCENE::RATEME}};
    for (const auto& [key, scene] : keys) {
        app.key(key);
        expectOpens(scene);
    }
    // The dot menu reuses the header's cells: with the menu closed cell 2 undoes a step, and after
    // cell 5 has opened it the same cell leads to DELETE. The menu has to be opened again for each
    // case.
    for (const auto& [cell, scene] :
         {std::pair{2, SCENE::DELETE}, {3, SCENE::LABEL_NAME}, {4, SCENE::YEAR}}) {
        app.tapHeader(5);
        app.tapHeader(cell);
        expectOpens(scene);
    }
    app.tapHeader(5);
    app.tapHeader(1);
    app.tapHeader(5);
    app.tapHeader(1);
    expectOpens(SCENE::STAT);
    app.tapHeader(5);
    app.resize({800, 1280});
    app.tapHeader(1);
    EXPECT_EQ(TestApp::scene(), SCENE::STAT) << "a resize closes the dot menu";
    back();
    app.tap(surface().YearMonth);
    expectOpens(SCENE::YEAR);
}

// The closed menu is laid out only when it opens. It runs along the header, with a shadow beside it.
TEST_F(MainPage, TheDotMenuOpensAlongTheHeaderAfterAResizeThatFoundItClosed) {
    // Gives the far end of the header along its longer side and drops the other axis, because the
    // open menu's shadow widens the bar across it.
    const auto along = [] {
        const QRectF bar = TestApp::header().boundsIn(stage());
        return bar.width() > bar.height() ? QPointF(bar.right(), 0) : QPointF(0, bar.bottom());
    };
    for (const QSize size : {QSize(1280, 720), QSize(1080, 1920)}) {
        app.resize(size);
        const QPointF header = along();
        app.tapHeader(5);
        EXPECT_EQ(along(), header) << size.width();
        app.tapHeader(3);
        EXPECT_EQ(TestApp::scene(), SCENE::LABEL_NAME) << size.width();
        back();
    }
}

TEST_F(MainPage, ComingBackRestoresThePageWithNewLabelNamesAndNoUndo) {
    const QImage before = app.picture();
    // D and A cancel out in the month but leave steps behind. The whole picture is compared, so
    // anything they changed on the page has to be gone after the scene.
    app.key('D');
    app.key('A');
    app.key('L');
    back();
    EXPECT_EQ(app.picture(), before);

    app.key('L');
    TestApp::setSetting(Setting::labelName(0), "Swim");
    back();
    EXPECT_EQ(findAll<TextField>(*findShown<C_ColorStamps>()).front()->text(), "Swim");
}

// From 720 to 800 wide the cell stays 96, so the calendar is fitted at 672 without a drawing. At
// 1080 the cell is 144 and the width 1008. Through both resizes the page must leave the panel with
// the scene, stay empty itself and ignore the month keys.
TEST_F(MainPage, ALentCalendarIsRedrawnForItsBorrowerAndStaysWithIt) {
    app.key('M');
    auto& scene = *findShown<Borrower>();
    countDrawings();
    app.resize({800, 1280});
    EXPECT_EQ(scene.fittedWidth, 7 * 96);
    EXPECT_EQ(drawings, 0);

    app.resize({1080, 1920});
    EXPECT_EQ(scene.fittedWidth, 7 * 144);
    EXPECT_EQ(surface().panel.parent(), &scene);
    EXPECT_EQ(surface().panel.position(), QPointF(3, 4));
    EXPECT_EQ(page().numChildren(), 0);
    app.key('D');
    EXPECT_EQ(TestApp::month(), QDate(2026, 3, 1));
}

// Three routes lead to each size: a resize while a scene has the panel, a resize of the page
// itself, and a fresh start. Each round begins at 720 by 1280, so that the resize has something to
// change.
TEST_F(MainPage, LooksTheSameHoweverItCameToItsSize) {
    for (const QSize size : {QSize(800, 1280), QSize(1280, 720), QSize(480, 800), QSize(1080, 1920)}) {
        app.resize({720, 1280});
        app.key('M');
        app.resize(size);
        back();
        const QImage resumed = app.picture();

        app.resize({720, 1280});
        app.resize(size);
        EXPECT_EQ(app.picture(), resumed);
        app.restart();
        // The next round presses M again and expects the borrowing scene, so it is registered anew
        // after the restart.
        A_Scene::Register<Borrower>(SCENE::MEMO);
        app.resize(size);
        EXPECT_EQ(app.picture(), resumed);
    }
}

TEST_F(MainPage, AJumpFromAResizedSceneIsOneDrawing) {
    app.key('Y');
    // With its watcher stopped, the scene does not fit the calendar to the new stage, and the page
    // has to catch up on its return.
    findShown<Borrower>()->Dispose();
    app.resize({1920, 1080});
    countDrawings();
    // The jump and the scene change share one run, so no drawing can finish between them. One
    // drawing must cover both the new month and the new cell of 144.
    app.run([] {
        App::mainPage->MoveCalendar(2020, 7);
        changeToMain();
    });
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(surface().mainCalBg.width(), 7 * 144);
    app.key('D');
    EXPECT_EQ(TestApp::month(), QDate(2020, 8, 1));
}

TEST_F(MainPage, TheLogoBandNeedsRoomAndOpensTheSite) {
    app.tap(page().Logo());
    EXPECT_EQ(app.openedLinks, QStringList{_text::URL2});

    // The sizes come in pairs one unit apart, on either side of the height at which the band
    // appears. The scene hides the band, so coming back has to decide again from the stage size.
    for (const auto& [size, shown] :
         {std::pair{QSize(480, 793), false}, {{480, 794}, true}, {{800, 465}, false}, {{800, 466}, true}}) {
        app.resize(size);
        EXPECT_EQ(page().Logo().isShown(), shown) << size.height();
        app.key('M');
        page().HideAdAndLogo();
        back();
        EXPECT_EQ(page().Logo().isShown(), shown) << "after a scene, at " << size.height();
    }
    app.tap(page().Logo());
    EXPECT_EQ(app.openedLinks.size(), 2);
    app.resize({1920, 720});
    // The band ends at the stage's corner: 80 + 1840 = 1920 and 645 + 75 = 720.
    EXPECT_EQ(page().Logo().boundsIn(stage()), QRectF(80, 645, 1840, 75));
}

// D and Ctrl+Right lead to May, undo and redo go to April and back, and two drags to the right
// return to March. Later children are drawn on top, so infoOnTop() looks at the page's last child.
// Escape leaves the information page open, while a scene change closes it.
TEST_F(MainPage, UnderTheInformationPageKeysAndSwipesReachTheMonthButTapsDoNot) {
    const auto infoOnTop = [] { return page().children().back() == &P_CreditURL::getInstance(); };
    app.key(KeyCode::Backspace);
    ASSERT_TRUE(infoShows());
    app.key('D');
    app.key(KeyCode::Right, Ctrl);
    app.key('Z', Ctrl);
    EXPECT_EQ(TestApp::month(), QDate(2026, 4, 1));
    app.key('Y', Ctrl);
    EXPECT_EQ(TestApp::month(), QDate(2026, 5, 1));
    app.drag({100, 1150}, {300, 1150});
    app.drag({100, 1150}, {300, 1150});
    EXPECT_EQ(TestApp::month(), QDate(2026, 3, 1));
    app.key(KeyCode::Escape);
    EXPECT_TRUE(infoShows());
    EXPECT_TRUE(infoOnTop());
    app.tapDay({2026, 3, 1});
    app.tap(surface().btnNextArrow);
    EXPECT_EQ(TestApp::month(), QDate(2026, 3, 1));
    EXPECT_EQ(TestApp::scene(), SCENE::MAIN);

    app.key('M');
    EXPECT_EQ(TestApp::scene(), SCENE::MEMO);
    back();
    EXPECT_FALSE(infoShows());

    app.key('Q');
    app.tapHeader(0);
    EXPECT_FALSE(infoShows());
    // The first Back only shows the information page and the second one quits. Quitting has to
    // write the setting, which is then read from the store.
    TestApp::setSetting(Setting::InputMode, "ink");
    app.key(KeyCode::Back);
    EXPECT_FALSE(app.hasExited());
    app.key(KeyCode::Back);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(app.storedSetting(Setting::InputMode), "ink");
}

TEST_F(MainPage, CtrlQQuitsUnderTheInformationPage) {
    app.key('Q');
    TestApp::setSetting(Setting::InputMode, "ink");
    app.key('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(app.storedSetting(Setting::InputMode), "ink");
}

// The first press opens the information page, where one more press would quit. The events are sent
// straight to the window because the repeat flag has to be set on the second.
TEST_F(MainPage, HoldingBackspaceDoesNotQuit) {
    for (const bool isRepeat : {false, true}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, {}, isRepeat);
        QCoreApplication::sendEvent(QGuiApplication::topLevelWindows().constLast(), &key);
    }
    EXPECT_FALSE(app.hasExited());
    EXPECT_TRUE(infoShows());
}

// As an X display repeats a held key: a release and a press at one time stamp, which Qt does not flag.
TEST_F(MainPage, HoldingBackspaceOnADisplayThatRepeatsItDoesNotQuit) {
    app.holdKey(KeyCode::Backspace, 20);
    EXPECT_FALSE(app.hasExited());
    EXPECT_TRUE(infoShows());
}

TEST_F(MainPage, TheInformationPagesButtons) {
    using namespace MyScene::Credit;
    app.tapHeader(0);
    EXPECT_EQ(findShown<PrivacyButton>(), nullptr);
    app.tap(*findShown<SiteButton>());
    app.key('Q');
    app.tap(*findShown<StoreButton>());
    EXPECT_EQ(app.openedLinks, (QStringList{_text::URL2, _text::REVIEW_URL}));
    EXPECT_FALSE(infoShows());

    // A resize closes the information page, so it is opened again before its buttons are measured.
    app.key('Q');
    app.resize({2560, 1440});
    EXPECT_FALSE(infoShows());
    app.key('Q');
    EXPECT_EQ(findShown<SiteButton>()->width(), findShown<StoreButton>()->width()) << "the address fits";
    app.tap(*findShown<QuitButton>());
    EXPECT_TRUE(app.hasExited());
}

TEST(MainPageAds, ThePrivacyButtonIsThereWhenTheExtensionAsks) {
    const auto ads = std::make_shared<FakeAds>();
    ads->answer = true;
    TestApp app({.extensions = {{"AdBridge", ads}}});
    app.key('Q');
    // Calls made while the page opened are dropped, so that what is left comes from the tap. The
    // text searched for lacks its first letter and so matches either case. Unlike the site and
    // store buttons, this one leaves the page open.
    ads->calls.clear();
    auto* button = findShown<MyScene::Credit::PrivacyButton>();
    ASSERT_NE(button, nullptr);
    app.tap(*button);
    app.saveShot("info-privacy");
    EXPECT_THAT(ads->calls.join(u' ').toStdString(), testing::HasSubstr("rivacy"));
    EXPECT_TRUE(button->isShown());
}

TEST(MainPageAds, TheInformationPagesButtonsStandApartAndWithinTheStage) {
    using MyScene::Credit::FramedButton;
    const auto ads = std::make_shared<FakeAds>();
    ads->answer = true;
    TestApp app({.extensions = {{"AdBridge", ads}}});
    for (const QSize size : {QSize(480, 800), QSize(800, 480), QSize(1146, 720), QSize(1440, 2560)}) {
        app.resize(size);
        app.key('Q');
        // Collects the buttons' areas, and each new one must not meet those before it. A count of
        // four at the end shows that four buttons were found and that none has merged with a
        // neighbour.
        QRegion taken;
        for (const auto* button : findAll<FramedButton>(stage())) {
            const QRect area = button->boundsIn(stage()).toRect();
            EXPECT_FALSE(taken.intersects(area)) << size.width();
            EXPECT_TRUE(QRect({}, size).contains(area)) << size.width();
            taken += area;
        }
        EXPECT_EQ(taken.rectCount(), 4);
    }
}

TEST_F(MainPage, TheInformationPageKeepsItsButtonsAsTheCellGrows) {
    using namespace MyScene::Credit;
    // The line is 11 * 64 / 96, about 7.33, wide and half of it lies outside the frame, so about
    // 3.67 is taken off each side.
    const auto frameOf = [](const FramedButton* button) {
        // Less the outer half of the frame's line.
        const double line = 11 * 64 / 96.0;
        return button->boundsIn(stage()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    };
    app.resize({1080, 1674});
    app.key('Q');
    ASSERT_EQ(App::CellSize(), 144);
    const QRectF site = frameOf(findShown<SiteButton>());
    // The left edge is compared with itself, so only the top and the size are tested. The tops are
    // 180 apart: 612, 792 and 972.
    EXPECT_EQ(site, QRectF(site.left(), 612, 352, 96));
    EXPECT_EQ(frameOf(findShown<StoreButton>()), site.translated(0, 180));
    EXPECT_EQ(frameOf(findShown<QuitButton>()), QRectF(site.left(), 972, 352, 160));

    app.resize({1280, 720});
    app.key('Q');
    // Lines are keyed by their first seven characters, so the version number after the word does
    // not matter. A line that is missing gives an empty rectangle, whose right edge 0 fails the
    // test.
    QMap<QString, QRectF> lines;
    for (const TextField* line : findAll<TextField>(P_CreditURL::getInstance()))
        lines[line->text().left(7)] = line->boundsIn(stage());
    EXPECT_DOUBLE_EQ(lines.value("Version").right(), 640 - 1.75 * 96);
    EXPECT_DOUBLE_EQ(lines.value(_text::COPYRIGHT.left(7)).right(), 640 - 96);
    EXPECT_GE(lines.value(_text::COPYRIGHT.left(7)).left(), 0);
}

// A start counts when more than a day has passed since the stored last day: 86,400,000
// milliseconds are not enough and one more is. The count goes from 9 to 10 without a question, and
// the next counted start opens RATEME.
TEST(MainPageRating, TheEleventhCountedDayAsksForIt) {
    TestApp app;
    TestApp::setSetting(Setting::Counter, "9");
    // The stored day is read at each call, so the delay is measured from the day that counts at
    // that moment.
    const auto startAfter = [&app](qint64 milliseconds) {
        app.setNow(App::Db->getDate(Setting::LastDay)->addMSecs(milliseconds));
        app.restart();
    };
    startAfter(86'400'000);
    EXPECT_EQ(TestApp::setting(Setting::Counter), "9");
    startAfter(86'400'001);
    EXPECT_EQ(TestApp::setting(Setting::Counter), "10");
    EXPECT_EQ(TestApp::scene(), SCENE::MAIN);
    startAfter(86'400'001);
    EXPECT_EQ(TestApp::scene(), SCENE::RATEME);

    app.run([] { X_ChangeScene({SCENE::MAIN, SCENE::RATEME}).Execute(); });
    app.key('D');
    EXPECT_EQ(TestApp::scene(), SCENE::MAIN);
}

TEST_F(MainPage, TheRestartToolKeepsUnsavedSettingsAndLeavesOneOfEverything) {
    const auto restart = [this] {
        app.key('R', {.ctrl = true, .shift = true});
        EXPECT_EQ(TestApp::scene(), SCENE::LOCALE);
        app.key(KeyCode::Enter);
    };
    TestApp::setSetting(Setting::InputMode, "ink");
    app.key('D');
    // With each write refused, the setting exists only in memory, and the restart has to carry it
    // over. The second restart runs with writes allowed.
    app.failWrite = [](const QString&) { return true; };
    restart();
    EXPECT_EQ(TestApp::setting(Setting::InputMode), "ink");

    app.failWrite = {};
    restart();
    EXPECT_EQ(TestApp::setting(Setting::InputMode), "ink");
    EXPECT_EQ(TestApp::month(), QDate(2026, 3, 1));
    EXPECT_EQ(findAll<C_Logo>(stage()).size(), 1);

    // A drop handled twice, by something left from before the restarts, would show as a second
    // row.
    app.dropLabel(2, {2026, 3, 3});
    app.tapPopup("+ MEMO");
    app.type("again");
    app.closeWindow();
    EXPECT_EQ(app.items("Memo"), std::vector<QStringList>{{"again"}});
}

// Leaving the tool resizes the page, whose drawing is then under way when the restart frees it.
TEST_F(MainPage, TheRestartToolRebuildsThePageAtTheSizeGivenMeanwhile) {
    // The items give the page something to draw when the tool is left. They must also come through
    // the restart, as the count of two checks.
    app.addItem(
        {.Label = 10, .Date = localTime(2026, 3, 18), .X = 0.5, .Y = 0.375, .Layer = 1, .Text = "Gym"});
    app.addItem({.Label = 20, .Date = localTime(2026, 3, 19), .X = 0.5, .Y = 0.75, .Layer = 2, .Text = "😄"});
    app.key('R', {.ctrl = true, .shift = true});
    app.resize({1280, 720});
    app.key(KeyCode::Enter);
    ASSERT_TRUE(app.failures.isEmpty()) << qPrintable(app.failures.join('\n'));
    EXPECT_EQ(TestApp::scene(), SCENE::MAIN);
    EXPECT_TRUE(App::IsLandscape());
    EXPECT_EQ(App::plots->items().size(), 2);
    EXPECT_EQ(App::plots->dstBmp().width(), 8 * App::CellSize());
    EXPECT_TRUE(page().isVisible());

    app.dropLabel(2, {2026, 3, 3});
    app.tapPopup("OK");
    EXPECT_EQ(app.items("Label, date(_Date)").back(), (QStringList{"2", "2026-03-03"}));
}

// On the main page Backspace opens the information page, so a key passed on after leaving the tool
// would show it. Two visits check that the first leaves nothing behind that changes this.
TEST_F(MainPage, BackspaceLeavesTheRestartToolAndGoesNoFurther) {
    for (int visit = 0; visit < 2; ++visit) {
        app.key('R', {.ctrl = true, .shift = true});
        EXPECT_EQ(app.type("12"), visit == 0);
        app.key(KeyCode::Backspace);
        EXPECT_EQ(TestApp::scene(), SCENE::MAIN);
        EXPECT_FALSE(infoShows());
    }
}

TEST_F(MainPage, SlidesUpOverTheMonthsMemoCardsAndBack) {
    app.addItem({.Date = localTime(2026, 3, 18), .Memo = "note"});
    app.run([] { page().PageUp(); });
    app.advance(600);
    const auto* card = findShown<MyWidget::MemoCard::W_MemoCard>();
    ASSERT_NE(card, nullptr);
    // The page has moved up until the cards begin four cells above the bottom of the stage: 1280 -
    // 384 = 896, give or take 5.
    EXPECT_NEAR(card->localToGlobal({}).y(), 1280 - 4 * 96, 5);

    app.run([] { page().PageDown(); });
    app.advance(600);
    EXPECT_EQ(page().y(), 0);
    EXPECT_FALSE(card->isShown());
}

} // namespace
