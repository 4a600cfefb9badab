/*
 * Drives the whole app through TestApp with keys and taps, and reads the result off the stage, the
 * settings and the app's list of failures. doors() holds the ways from the main page into the
 * scenes; a test goes through them with a single app, so each turn has to end on the main page
 * before the next door is tried. One list of stages pairs window sizes with the cell size expected
 * of them, another holds windows too small for the layout. The month test starts one app per row
 * of regions() and picks its months and cell size by the row's index.
 */
#include "CONST/Identifiers.h"
#include "MyClass/Calendar/Calendar.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyInterface/IMainPage.h"
#include "MyRes/Locales.h"
#include "MyScene/Bar/G_GridBmpFromShape.h"
#include "MyScene/StatPanel/C_Period.h"
#include "MyScene/StatPanel/Controls.h"
#include "MyScene/YearPanel/Controls.h"
#include "MyScene/YearPanel/View.h"
#include "journeys/Checks.h"

#include <cmath>

// Every scene at every cell size and in both orientations, and every month in every region. By default the
// months are a few per region; BELLWICK_ALL_MONTHS=1 draws all of them.

using namespace Platform;
using namespace Testing;
using MyClass::App;
namespace SCENE = CONST::SCENE;

namespace {

// A scene's name with the action that opens it. The action works from the main page, so the tests
// return there between two doors.
struct Door {
    QString scene;
    std::function<void(TestApp&)> open;
    /// The restart tool, a developer's, leaves by Backspace alone.
    int backKey = KeyCode::Back;
};

const std::vector<Door>& doors() {
    const auto key = [](int code, Modifiers modifiers = {}) {
        // Captures by copy, as the returned function is kept in the static list and runs long
        // after key() has returned.
        return [=](TestApp& app) { app.key(code, modifiers); };
    };
    static const std::vector<Door> all{
        {SCENE::INK, key('I')},
        {SCENE::EMOJI, key('E')},
        {SCENE::TEXT, key('T')},
        {SCENE::MEMO, key('M')},
        {SCENE::STAT, key('G')},
        {SCENE::LABEL_NAME, key('L')},
        {SCENE::YEAR, key('Y')},
        {SCENE::RATEME, key('R')},
        {SCENE::LOCALE, key('R', {.ctrl = true, .shift = true}), KeyCode::Backspace},
        {SCENE::DELETE,
         [](TestApp& app) {
             // The one door without a key: two header taps, cell 5 and then cell 2, open the
             // scene.
             app.tapHeader(5);
             app.tapHeader(2);
         }},
    };
    return all;
}

// A window size with the cell size the app must choose for it; the tests compare `cell` with
// App::CellSize() after the resize.
struct Stage {
    QSize size;
    int cell;
};

// Lets GoogleTest print the parameter of a failed test as 480x800 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Stage& stage) {
    return out << stage.size.width() << "x" << stage.size.height();
}

/// The smallest upright stage of each cell size.
const std::vector<Stage>& upright() {
    // Each width is seven and a half cells, as 480 = 7.5 * 64 and 1920 = 7.5 * 256. The heights
    // follow no such fixed ratio.
    static const std::vector<Stage> all{{{480, 800}, 64},   {{540, 960}, 72},    {{720, 1280}, 96},
                                        {{960, 1500}, 128}, {{1080, 1700}, 144}, {{1440, 2210}, 192},
                                        {{1920, 2906}, 256}};
    return all;
}

/// Each of those each way round, and the smallest window of all.
std::vector<Stage> stages() {
    std::vector<Stage> all;
    for (const Stage& stage : upright()) {
        all.push_back(stage);
        // Turning the window must leave the cell size alone: 480x800 and 800x480 both expect 64.
        // With the square below, the seven sizes make fifteen stages.
        all.push_back({stage.size.transposed(), stage.cell});
    }
    // A square goes in once, since its turned twin would give two tests the same name, which
    // GoogleTest refuses.
    all.push_back({{320, 320}, 64});
    return all;
}

// False if any of the four numbers is infinite or not a number, as a division by a zero size can
// leave behind.
bool isFinite(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

/// The first shown object that has no size one can draw, or none.
const DisplayObject* notFinite(const Sprite& root) {
    // Goes depth first and tests a child before its own children, so the outermost bad object is
    // the one reported. The root itself is not tested, and a hidden child is passed over with all
    // it holds.
    for (const auto* child : root.children()) {
        if (!child->isVisible())
            continue;
        // Measured on the stage rather than in the child's own space, so that the place and scale
        // it is really shown at count.
        if (!isFinite(child->boundsIn(stage())))
            return child;
        if (const auto* container = dynamic_cast<const Sprite*>(child)) {
            if (const auto* found = notFinite(*container))
                return found;
        }
    }
    return nullptr;
}

// The stage's direct children alone, not what they hold. A list taken on the main page can be
// compared by address with one taken later, to tell a scene's own parts from those that were there
// before.
std::vector<const DisplayObject*> shownOnStage() {
    std::vector<const DisplayObject*> shown;
    for (const auto* child : stage().children()) {
        if (child->isVisible())
            shown.push_back(child);
    }
    return shown;
}

/// Of one colour throughout, or nothing at all.
bool isBlank(const QImage& picture) {
    // In this format each pixel is one QRgb with full alpha, which the cast of the scan line below
    // relies on, and which leaves nothing but colour to compare.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // Has to come before the first pixel is read, as a null picture has none. It counts as blank,
    // so a picture that could not be taken fails the test.
    if (pixels.isNull())
        return true;
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(line, line + pixels.width(), [first](QRgb pixel) { return pixel != first; }))
            return false;
    }
    return true;
}

// Instantiated as Stages/EveryScene, so the plain TEST that uses the same name further down is a
// suite of its own and has no parameter.
class EveryScene : public testing::TestWithParam<Stage> {};

// One app visits all the doors in turn, so what a scene leaves behind can also show up as a
// failure of the next one.
TEST_P(EveryScene, OpensWithinTheStageListensAndGoesBack) {
    TestApp app;
    app.resize(GetParam().size);
    app.advance(300);
    // Fatal, because at another cell size the checks below would be made on a different layout
    // than the one the test is named after.
    ASSERT_EQ(App::CellSize(), GetParam().cell);
    EXPECT_EQ(app.failures, QStringList());
    const QRectF whole({}, GetParam().size);
    // Taken before the first door opens and kept for the whole loop; a part that is not in this
    // list counts as the scene's own.
    const auto onMain = shownOnStage();

    for (const Door& door : doors()) {
        SCOPED_TRACE(door.scene.toStdString());
        ASSERT_EQ(TestApp::scene(), SCENE::MAIN);
        door.open(app);
        app.advance(600);
        EXPECT_EQ(TestApp::scene(), door.scene);
        EXPECT_TRUE(becomesAlive(app));
        EXPECT_EQ(app.failures, QStringList());

        // The scene's own parts are what it put on the stage over the main page.
        const auto parts = shownOnStage();
        int added = 0;
        for (const DisplayObject* part : parts) {
            const QRectF bounds = part->boundsIn(stage());
            // An empty holder shows nothing, wherever it stands.
            if (std::find(onMain.begin(), onMain.end(), part) != onMain.end() || bounds.isEmpty())
                continue;
            ++added;
            // A part may hang over the edge but not lie wholly outside. On a stage 480 wide, one
            // that starts at x = 470 passes and one that starts at x = 480 fails.
            EXPECT_TRUE(bounds.intersects(whole))
                << typeid(*part).name() << " at " << bounds.x() << "," << bounds.y() << " " << bounds.width()
                << "x" << bounds.height();
        }
        EXPECT_GT(added, 0) << "the scene shows nothing of its own";
        if (const auto* odd = notFinite(stage()))
            ADD_FAILURE() << "no finite size: " << qPrintable(odd->name());
        EXPECT_FALSE(isBlank(app.picture()));

        app.key(door.backKey);
        app.advance(600);
        // A scene that ignores its back key is reported, then left by a direct scene change, so
        // that the doors after it still get their turn.
        if (TestApp::scene() != SCENE::MAIN) {
            ADD_FAILURE() << "the back key stays in " << qPrintable(TestApp::scene());
            app.run([] { MyClass::X_ChangeScene({SCENE::MAIN, MyClass::A_Scene::Cur}).Execute(); });
        }
        EXPECT_TRUE(becomesAlive(app));
        EXPECT_TRUE(App::MainCalendarPanel->isShown()) << "the calendar did not come back";
        EXPECT_EQ(app.failures, QStringList());
        // Already reported above; left in the list, they would be blamed on the next door as well.
        app.failures.clear();
    }
}

// The generator names a test after its window, such as 480x800, so the sizes in stages() must
// differ from one another.
INSTANTIATE_TEST_SUITE_P(Stages, EveryScene, testing::ValuesIn(stages()),
                         [](const testing::TestParamInfo<Stage>& info) {
                             return std::to_string(info.param.size.width()) + "x" +
                                    std::to_string(info.param.size.height());
                         });

// A scene that borrows the logo band draws it for itself when it opens, as it does after a turn: in a wide
// window every scene but the month leaves room for a second bar.
TEST(EveryScene, DrawsTheBorrowedLogoBandAsATurnThereAndBackDraws) {
    TestApp app;
    app.resize({1280, 720});
    for (const Door& door : doors()) {
        SCOPED_TRACE(door.scene.toStdString());
        door.open(app);
        app.advance(600);
        const MyClass::C_Logo& band = App::mainPage->Logo();
        // Scenes that hide the band have nothing to compare and go straight to the way back.
        if (band.isShown()) {
            const QRectF opened = band.boundsIn(stage());
            // 720x1280 has the same cell size of 96 as 1280x720, so the turn changes the layout
            // and not the scale.
            app.resize({720, 1280});
            app.advance(600);
            app.resize({1280, 720});
            app.advance(600);
            EXPECT_EQ(band.boundsIn(stage()), opened);
            // Two bars of one cell each are taken off: 1280 - 192 + 16 = 1104. On the main page,
            // checked at the end, one bar goes and 1280 - 96 + 16 = 1200 remain.
            EXPECT_EQ(opened.width(), 1280 - 2 * 96 + 16);
        }
        app.key(door.backKey);
        app.advance(600);
        ASSERT_EQ(TestApp::scene(), SCENE::MAIN);
    }
    EXPECT_EQ(App::mainPage->Logo().boundsIn(stage()).width(), 1280 - 96 + 16);
}

/// Windows smaller than any layout: the stage is cut, but each scene keeps its way back and its controls.
std::vector<QSize> smallStages() {
    // Neither 480x800 nor 800x480, the smallest normal stages, fits into any of these.
    return {{320, 320}, {360, 330}, {400, 400}, {330, 600}, {600, 330}, {480, 320}};
}

// Walks up through the parents, the object itself included. A finger often meets a child of a
// control, and that counts as touching the control. With no object the answer is false.
bool isWithin(const DisplayObject* object, const DisplayObject& holder) {
    for (; object; object = object->parent()) {
        if (object == &holder)
            return true;
    }
    return false;
}

/// Taps the point, if it is on the stage and the object is what a finger would touch there.
testing::AssertionResult tapsIt(TestApp& app, QPointF point, const DisplayObject& object) {
    // Both checks come before the tap, so a failed result means that nothing was touched and the
    // app is as it was.
    if (!QRectF({}, stage().size()).contains(point))
        return testing::AssertionFailure() << "off the stage at " << point.x() << "," << point.y();
    if (const auto& target = stage().targetAt(point); !isWithin(&target, object))
        return testing::AssertionFailure() << "under " << typeid(target).name();
    app.tap(point);
    return testing::AssertionSuccess();
}

/// The same in the middle of what the stage shows of the object, or else of what it shows beside the header.
testing::AssertionResult tapsIt(TestApp& app, const DisplayObject& object) {
    // Cutting the object to the stage first puts the point in the part one can see, even when its
    // own middle lies beyond the edge.
    QRectF shown = object.boundsIn(stage()).intersected(QRectF({}, stage().size()));
    if (isWithin(&stage().targetAt(shown.center()), object))
        return tapsIt(app, shown.center(), object);
    const QRectF header = TestApp::header().boundsIn(stage());
    // A header higher than wide stands at the left, so the left edge moves; otherwise the top edge
    // does. With a header 64 wide over an object shown from 0 to 200, the middle goes from 100 to
    // 132. The other overload checks the new point again, so one that is still covered is reported
    // and not tapped.
    if (header.height() > header.width())
        shown.setLeft(std::max(shown.left(), header.right()));
    else
        shown.setTop(std::max(shown.top(), header.bottom()));
    return tapsIt(app, shown.center(), object);
}

// GoogleTest builds a new fixture, and with it a new app, for each test at each size, so no test
// sees the scene another one ended in.
class SmallStage : public testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        app.resize(GetParam());
        app.advance(300);
    }
    // Expects the main page, where the scene keys work, and lets the change of scene run its time.
    // It does not check which scene came up.
    void open(int key) {
        app.key(key);
        app.advance(600);
    }

    TestApp app;
};

TEST_P(SmallStage, EverySceneLeavesByItsBackArrow) {
    for (const Door& door : doors()) {
        // The rating request has no header, and the restart tool is a developer's.
        if (door.scene == SCENE::RATEME || door.scene == SCENE::LOCALE)
            continue;
        SCOPED_TRACE(door.scene.toStdString());
        door.open(app);
        app.advance(600);
        ASSERT_EQ(TestApp::scene(), door.scene);
        const auto& header = TestApp::header();
        EXPECT_TRUE(tapsIt(app, TestApp::cellCentre(header, 0), header));
        app.advance(600);
        // The missed arrow is already recorded; the key brings the app back for the next door.
        // Plain Back will do, as the one door with another key was skipped above.
        if (TestApp::scene() != SCENE::MAIN) {
            app.key(KeyCode::Back);
            app.advance(600);
        }
    }
}

TEST_P(SmallStage, TheStatisticsControlsTakeTaps) {
    using namespace MyScene::StatPanel;
    open('G');
    const auto& selector = *findShown<C_Selector>();
    // The second button may be partly cut off, so the tap goes to the middle of what is left of it
    // inside the window.
    const auto perPeriod =
        findAll<B_ShapeBtn>(selector).at(1)->boundsIn(stage()).intersected({{}, GetParam()});
    EXPECT_TRUE(tapsIt(app, perPeriod.center(), selector));
    EXPECT_EQ(TestApp::setting(MyClass::Setting::IsAccumulate), "F");

    // The first switch belongs to label 0, and a tap turns it off, which the setting keeps as "F".
    const auto& firstSwitch = *findAll<MyScene::Shared::B_ColorBtn>(*findShown<C_ColorStamps>()).at(0);
    EXPECT_TRUE(tapsIt(app, firstSwitch));
    EXPECT_EQ(TestApp::setting(MyClass::Setting::labelShown(0)), "F");

    // The list has to be opened before one of its items can be tapped. The sixth item then gives
    // the root its text, "12 W".
    EXPECT_TRUE(tapsIt(app, *findShown<B_ListRoot>()));
    const auto& weeks = *findAll<B_ListItem>(*findShown<C_Period>()).at(5);
    EXPECT_TRUE(tapsIt(app, weeks));
    EXPECT_EQ(findShown<B_ListRoot>()->text(), "12 W");
}

TEST_P(SmallStage, EveryLabelToBeNamedTakesATap) {
    open('L');
    const auto buttons = findAll<MyScene::Shared::B_ColorBtn>(stage());
    // Fatal, as at() would throw on a shorter list.
    ASSERT_EQ(buttons.size(), 6U);
    for (const int label : {5, 4, 3, 2, 1, 0}) {
        EXPECT_TRUE(tapsIt(app, *buttons.at(label))) << label;
        EXPECT_TRUE(buttons.at(label)->IsOn()) << label;
    }
}

TEST_P(SmallStage, TheYearButtonsStayWhollyOnTheStageAndTurnTheYear) {
    using namespace MyScene::YearPanel;
    open('Y');
    const auto& view = *findShown<View>();
    const int year = findShown<C_Label>()->GetText().toInt();
    // `step` is the distance from the year at the start, not from the tap before. Starting in
    // 2026, the first button gives 2025 and the second leads back to 2026, hence 0.
    for (const auto& [button, step] : {std::pair{L::PrevButton, -1}, std::pair{L::NextButton, 0}}) {
        const auto& part = *view.childByName(button);
        // A hundredth of a pixel on each side forgives the rounding of scaled positions.
        const QRectF whole = QRectF({}, GetParam()).adjusted(-0.01, -0.01, 0.01, 0.01);
        EXPECT_TRUE(whole.contains(part.boundsIn(stage()))) << qPrintable(button);
        EXPECT_TRUE(tapsIt(app, part));
        EXPECT_EQ(findShown<C_Label>()->GetText().toInt(), year + step);
    }
}

TEST_P(SmallStage, TheFooterLeadsFromEachInputSceneToTheNext) {
    // The four footer cells stand for memo, ink, emoji and text, in that order. Each step opens
    // one scene by key and taps the cell of the next, with text leading round to memo.
    const struct {
        int key;
        int cell;
        QString next;
    } steps[] = {{'M', 1, SCENE::INK}, {'I', 2, SCENE::EMOJI}, {'E', 3, SCENE::TEXT}, {'T', 0, SCENE::MEMO}};
    for (const auto& step : steps) {
        open(step.key);
        SCOPED_TRACE(TestApp::scene().toStdString());
        const auto bars = findAll<MyScene::Bar::G_GridBmpFromShape>(stage());
        // The header is a bar of the same type, so the footer is the first shown bar that is not
        // the header.
        const auto footer = std::find_if(bars.begin(), bars.end(), [](const auto* bar) {
            return bar->isShown() && bar != &TestApp::header();
        });
        ASSERT_NE(footer, bars.end());
        EXPECT_TRUE(tapsIt(app, TestApp::cellCentre(**footer, step.cell, 4), **footer));
        app.advance(600);
        EXPECT_EQ(TestApp::scene(), step.next);
        // Back to the main page, where the key of the next step is understood.
        app.key(KeyCode::Back);
        app.advance(600);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, SmallStage, testing::ValuesIn(smallStages()),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// The app is started with `language` and `timeZone` and must then settle on `code` by itself.
struct Region {
    QString code;
    QString language;
    QString timeZone;
};

/// Each region with a language tag that names it, in its own languages where the app has them.
std::vector<Region> regions() {
    // A row's index is the parameter of the month test and decides its months and cell size. The
    // language tags must be unique, because they become test names; codes may repeat.
    return {
        {"GB", "en-GB", "Europe/London"},
        {"US", "en-US", "America/New_York"},
        {"JP", "ja-JP", "Asia/Tokyo"},
        {"TH", "th-TH", "Asia/Bangkok"},
        {"TW", "zh-TW", "Asia/Taipei"},
        {"FR", "fr-FR", "Europe/Paris"},
        {"BR", "pt-BR", "America/Sao_Paulo"},
        {"DE", "de-DE", "Europe/Berlin"},
        {"HK", "zh-HK", "Asia/Hong_Kong"},
        {"CN", "zh-CN", "Asia/Shanghai"},
        {"KR", "ko-KR", "Asia/Seoul"},
        {"MX", "es-MX", "America/Mexico_City"},
        {"ES", "es-ES", "Europe/Madrid"},
        {"IT", "it-IT", "Europe/Rome"},
        {"RU", "ru-RU", "Europe/Moscow"},
        {"PL", "pl-PL", "Europe/Warsaw"},
        {"ID", "id-ID", "Asia/Jakarta"},
        {"VN", "vi-VN", "Asia/Ho_Chi_Minh"},
        {"HU", "hu-HU", "Europe/Budapest"},
        {"UA", "uk-UA", "Europe/Kiev"},
        {"CA", "en-CA", "America/Toronto"},
        {"AU", "en-AU", "Australia/Sydney"},
        {"SG", "en-SG", "Asia/Singapore"},
        {"MY", "ms-MY", "Asia/Kuala_Lumpur"},
        {"CA-fr", "fr-CA", "America/Montreal"},
        {"IN", "en-IN", "Asia/Kolkata"},
        {"GR", "el-GR", "Europe/Athens"},
        {"TR", "tr-TR", "Europe/Istanbul"},
        {"NO", "nb-NO", "Europe/Oslo"},
        {"FI", "fi-FI", "Europe/Helsinki"},
        {"SE", "sv-SE", "Europe/Stockholm"},
        {"AT", "de-AT", "Europe/Vienna"},
        {"NL", "nl-NL", "Europe/Amsterdam"},
        {"PH", "fil-PH", "Asia/Manila"},
        {"NZ", "en-NZ", "Pacific/Auckland"},
        {"CO", "es-CO", "America/Bogota"},
        {"AR", "es-AR", "America/Argentina/Buenos_Aires"},
        {"CL", "es-CL", "America/Santiago"},
        {"PE", "es-PE", "America/Lima"},
        {"CR", "es-CR", "America/Costa_Rica"},
        {"VE", "es-VE", "America/Caracas"},
        {"UY", "es-UY", "America/Montevideo"},
        {"PY", "es-PY", "America/Asuncion"},
        {"PA", "es-PA", "America/Panama"},
        {"PT", "pt-PT", "Europe/Lisbon"},
        {"CH", "de-CH", "Europe/Zurich"},
        {"CZ", "cs-CZ", "Europe/Prague"},
        {"RO", "ro-RO", "Europe/Bucharest"},
        {"SK", "sk-SK", "Europe/Bratislava"},
        {"DK", "da-DK", "Europe/Copenhagen"},
        {"IE", "en-IE", "Europe/Dublin"},
        {"BE", "fr-BE", "Europe/Brussels"},
        {"DEFAULT", "en-ZA", "Africa/Johannesburg"},
        // Where a region's names or the names of a language without a region of its own come in several
        // languages, each of them.
        {"US", "es-US", "America/Los_Angeles"},
        {"SG", "zh-SG", "Asia/Singapore"},
        {"CH", "fr-CH", "Europe/Zurich"},
        {"CH", "it-CH", "Europe/Zurich"},
        {"BE", "nl-BE", "Europe/Brussels"},
        {"DEFAULT", "fr-SN", "Africa/Dakar"},
        {"DEFAULT", "de-LI", "Europe/Vaduz"},
        {"DEFAULT", "es-BO", "America/La_Paz"},
        {"DEFAULT", "pt-AO", "Africa/Luanda"},
        {"DEFAULT", "zh-MO", "Asia/Macau"},
    };
}

// Holds the table and the app's own list together: a region added to one and not to the other
// fails here. Repeated codes and the order of the rows make no difference.
TEST(EveryRegion, HasALanguageTagThatNamesIt) {
    QStringList named;
    for (const Region& region : regions())
        named.push_back(region.code);
    QStringList known = MyRes::_locales::Regions;
    known.removeDuplicates();
    known.push_back("DEFAULT");
    named.removeDuplicates();
    named.sort();
    known.sort();
    EXPECT_EQ(named, known);
}

constexpr int FirstYear = 2014;
// 14 years, 168 months. A month is a number from 0, January 2014, to 167, December 2027.
constexpr int Months = 12 * (2027 - FirstYear + 1);

// The function gives 0 when the variable is unset or not a number, so nothing but 1 asks for all
// months.
bool allMonths() {
    return qEnvironmentVariableIntValue("BELLWICK_ALL_MONTHS") == 1;
}

/// Every month; or December 2026 and four more, which move on from region to region so that the regions
/// together draw every month.
std::vector<int> monthsFor(int regionIndex) {
    std::vector<int> months;
    if (allMonths()) {
        for (int month = 0; month < Months; ++month)
            months.push_back(month);
        return months;
    }
    // 12 * 12 + 11 = 155, which is December 2026.
    months.push_back(12 * (2026 - FirstYear) + 11);
    // With 63 regions, region 0 draws months 0, 63, 126 and 189 % 168 = 21. Four rounds reach 4 *
    // 63 = 252 numbers in a row, enough for all 168; below 42 regions some months would be left
    // out.
    for (int round = 0; round < 4; ++round)
        months.push_back((regionIndex + static_cast<int>(regions().size()) * round) % Months);
    return months;
}

/// Every cell size, whose pictures come from sheets of their own; or one, which moves on from region to
/// region.
std::vector<Stage> cellsFor(int regionIndex) {
    if (allMonths())
        return upright();
    // Region 9 gets 9 % 7 = 2, the stage with cells of 96.
    return {upright().at(regionIndex % upright().size())};
}

class EveryMonth : public testing::TestWithParam<int> {};

TEST_P(EveryMonth, DrawsInItsRegionWithoutAFailure) {
    // A copy, since regions() returns a new list that is gone at the end of this line.
    const Region region = regions().at(GetParam());
    TestApp app({.language = region.language, .timeZone = region.timeZone});
    ASSERT_EQ(MyClass::MySettings::GetLocale(), region.code);
    EXPECT_EQ(app.failures, QStringList());

    int drawings = 0;
    Object counter;
    // Counting completed drawings shows a month that was chosen but never finished, which the date
    // alone would not.
    App::Cal->on(MyClass::Calendar::DRAW_COMPLETE, &counter, [&drawings] { ++drawings; });
    for (const Stage& cells : cellsFor(GetParam())) {
        app.resize(cells.size);
        app.advance(300);
        ASSERT_EQ(App::CellSize(), cells.cell);
        for (const int month : monthsFor(GetParam())) {
            // Month 155 gives 2014 + 12 and 11 + 1, the first of December 2026.
            const QDate first(FirstYear + month / 12, month % 12 + 1, 1);
            SCOPED_TRACE(first.toString("yyyy-MM").toStdString() + " at cell " + std::to_string(cells.cell));
            const int before = drawings;
            app.showMonth(first.year(), first.month());
            EXPECT_EQ(TestApp::month(), first);
            EXPECT_GT(drawings, before) << "the drawing did not complete";
            // Fourteen days after the first is the 15th, a day that no month lacks.
            EXPECT_NO_THROW(TestApp::dayCentre(first.addDays(14)));
            EXPECT_EQ(app.failures, QStringList());
            app.failures.clear();
        }
    }
    EXPECT_TRUE(becomesAlive(app));
}

// The end of the range is left out, so the indexes fit regions(). Test names allow no hyphen, so
// en-GB becomes en_GB.
INSTANTIATE_TEST_SUITE_P(Regions, EveryMonth, testing::Range(0, static_cast<int>(regions().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             return regions().at(info.param).language.replace('-', '_').toStdString();
                         });

} // namespace
