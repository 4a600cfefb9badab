/*
 * Times the way into each scene and back out, on diaries of different sizes. The `Scenes` table
 * drives most of it: `timeEntry` opens a scene by its key or through the menu, samples up to the
 * first frame and checks that the right scene came up. Every visit must end with `goBack`, since
 * the next entry starts from the main page. The year and statistics scenes have further figures
 * for their own steps.
 */
#include "CONST/Identifiers.h"
#include "MyScene/StatPanel/C_LineChart.h"
#include "MyScene/StatPanel/Counting.h"
#include "MyScene/YearPanel/View.h"
#include "support/Diary.h"
#include "support/Figure.h"

using namespace CONST;
using namespace MyScene;
using Testing::findShown;

namespace Bench {
namespace {

constexpr int Visits = 12;

struct Scene {
    QString title;
    QLatin1String name;
    /// The key on the main page, or 0 for the one scene that only the menu leads to.
    int key;
};
// These three stand apart because single figures use them by name. They must come before `Scenes`,
// which copies them as it is initialised.
const Scene Memos{"memos", SCENE::MEMO, 'M'};
const Scene Year{"year", SCENE::YEAR, 'Y'};
const Scene Statistics{"statistics", SCENE::STAT, 'G'};
const Scene Scenes[] = {Memos,
                        {"emoji", SCENE::EMOJI, 'E'},
                        {"text", SCENE::TEXT, 'T'},
                        {"ink", SCENE::INK, 'I'},
                        {"deletion", SCENE::DELETE, 0},
                        {"label names", SCENE::LABEL_NAME, 'L'},
                        Year,
                        Statistics,
                        {"rating", SCENE::RATEME, 'R'}};

/// From the key or the tap to the scene's first frame.
void timeEntry(Diary& app, const Scene& scene, Samples& samples) {
    constexpr int MenuCell = 5;
    constexpr int DeletionCell = 2;
    // The menu is opened and painted beforehand, so that the deletion scene is timed from one tap,
    // as the others are from one key.
    if (scene.key == 0) {
        app.tapHeader(MenuCell);
        app.paint();
    }
    samples.time([&] {
        if (scene.key == 0)
            app.tapHeader(DeletionCell);
        else
            app.key(scene.key);
        app.nextFrame();
    });
    require(Diary::scene() == scene.name, "the scene opens");
}

auto visits(const Contents& contents, const Scene& scene) {
    // The diary is shared by all visits, so whatever the app loads on the first one is there for
    // the later ones.
    return [=](Samples& samples) {
        Diary app(contents);
        for (int i = 0; i < Visits; ++i) {
            timeEntry(app, scene, samples);
            app.goBack();
        }
    };
}

void returnToMonth(Samples& samples) {
    Diary app;
    // Needed only because `timeEntry` takes somewhere to put its samples; these are dropped. The
    // figure gets one sample per scene, from `goBack` with its paint.
    Samples entries;
    for (const Scene& scene : Scenes) {
        timeEntry(app, scene, entries);
        samples.time([&] { app.goBack(); });
        require(Diary::scene() == SCENE::MAIN, "the scene closes");
    }
}

/// From 2026 down to 2014, so that the steps have holiday tables to read.
void stepYears(Samples& samples) {
    Diary app(FiftyThousand);
    app.key(Year.key);
    app.paint();
    // Looked up once and tapped for each step, so the button has to outlive the change of year.
    // The grid of months is looked up afresh after each step.
    const auto& earlier = *findShown<YearPanel::View>()->childByName(YearPanel::L::PrevButton);
    for (int i = 0; i < 12; ++i) {
        samples.time([&] {
            app.tap(earlier);
            app.paint();
        });
        require(findShown<YearPanel::C_Cals>()->numChildren() == 12, "twelve months are shown");
    }
}

void openEachPeriod(Samples& samples) {
    Diary app(FiftyThousand);
    for (std::size_t period = 0; period < StatPanel::Periods.size(); ++period) {
        // Set on the main page, before the scene opens. Each period is entered once and gives one
        // sample.
        Diary::setSetting(MyClass::Setting::PeriodIdx, QString::number(period));
        timeEntry(app, Statistics, samples);
        require(findShown<StatPanel::C_LineChart>()->chart().collection().HasFrame(), "the chart rises");
        app.goBack();
    }
}

} // namespace

void addSceneFigures() {
    // The same scenes are measured with ten years of data and with none, which separates the cost
    // of a scene from that of its contents.
    for (const Scene& scene : Scenes)
        measure({"Entering " + scene.title, 50}, visits(TenYears, scene));
    // A month without items has loaded no font, so the first entry pays for that.
    for (const Scene& scene : Scenes)
        measure({"Entering " + scene.title + ", empty diary", 50}, visits(Nothing, scene));
    measure({"Entering the main page from each scene", 50}, returnToMonth);

    measure({"With 50,000 items: memos, 420 cards", 100}, visits(FiftyThousand, Memos));
    measure({"With 50,000 items: year", 100}, visits(FiftyThousand, Year));
    measure({"With 50,000 items: another year", 100}, stepYears);
    measure({"With 50,000 items: statistics, each period", 100}, openEachPeriod);
}

} // namespace Bench
