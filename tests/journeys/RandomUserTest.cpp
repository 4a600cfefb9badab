// A user who does anything at all, anywhere, in any order. The seed decides every step, so a failure can be
// replayed: it prints the variables that replace each run's own language, zone, today's date, seed and number
// of steps, BELLWICK_RANDOM_LANGUAGE, _ZONE, _TODAY, _SEED and _EVENTS. Pick one run with --gtest_filter.

#include "MyScene/Bar/G_GridBmpFromShape.h"
#include "journeys/Checks.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <random>
#include <stdexcept>

using namespace Platform;
using namespace Testing;

namespace {

// The trials at the end of the file fill these fields by position, so a new field belongs after
// events or every trial must change. They leave out events, which then stays 300 unless the
// environment replaces it.
struct Trial {
    QString language;
    QString timeZone;
    QDate today;
    unsigned seed;
    int events = 300;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Trial.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Trial& trial, std::ostream* out) {
    *out << qPrintable(trial.language) << " in " << qPrintable(trial.timeZone) << ", seed " << trial.seed;
}

/// How to replay it.
std::string variables(const Trial& trial) {
    // Each later arg() fills the lowest marker still left, so the seed has to come before the
    // number of events. The first trial ends in "BELLWICK_RANDOM_TODAY=2026-03-07
    // BELLWICK_RANDOM_SEED=1 BELLWICK_RANDOM_EVENTS=300".
    return QString("BELLWICK_RANDOM_LANGUAGE=%1 BELLWICK_RANDOM_ZONE=%2 BELLWICK_RANDOM_TODAY=%3 "
                   "BELLWICK_RANDOM_SEED=%4 BELLWICK_RANDOM_EVENTS=%5")
        .arg(trial.language, trial.timeZone, trial.today.toString(Qt::ISODate))
        .arg(trial.seed)
        .arg(trial.events)
        .toStdString();
}

/// The trial with whatever the environment sets instead. A value that cannot be read is an error, or a
/// replay would quietly run something else.
Trial fromEnvironment(Trial trial) {
    const auto text = [](const char* name, QString& into) {
        if (qEnvironmentVariableIsSet(name))
            into = qEnvironmentVariable(name);
    };
    // Generic because the seed is unsigned and the number of events is an int; an unset variable
    // leaves the trial's own value.
    const auto number = [](const char* name, auto& into) {
        if (!qEnvironmentVariableIsSet(name))
            return;
        bool ok = false;
        // Text that is no number, or one too large for an int, clears ok. Zero is refused too, so
        // a seed that is to be replayed has to be at least 1.
        const int value = qEnvironmentVariableIntValue(name, &ok);
        if (!ok || value <= 0)
            throw std::invalid_argument(std::string(name) + " is no positive number");
        // decltype(into) is a reference type; taking the reference off makes this a plain
        // conversion to unsigned or int.
        into = static_cast<std::remove_reference_t<decltype(into)>>(value);
    };
    text("BELLWICK_RANDOM_LANGUAGE", trial.language);
    text("BELLWICK_RANDOM_ZONE", trial.timeZone);
    if (qEnvironmentVariableIsSet("BELLWICK_RANDOM_TODAY")) {
        // An impossible date such as 2026-02-30 comes back invalid, just like unreadable text, and
        // is caught below.
        trial.today = QDate::fromString(qEnvironmentVariable("BELLWICK_RANDOM_TODAY"), Qt::ISODate);
        if (!trial.today.isValid())
            throw std::invalid_argument("BELLWICK_RANDOM_TODAY is no date such as 2026-04-12");
    }
    // Tested after the replacement, so it covers the trial's own zone as well as one from the
    // environment. The language gets no such test.
    if (!QTimeZone(trial.timeZone.toUtf8()).isValid())
        throw std::invalid_argument("no such zone: " + trial.timeZone.toStdString());
    number("BELLWICK_RANDOM_SEED", trial.seed);
    number("BELLWICK_RANDOM_EVENTS", trial.events);
    return trial;
}

// Mostly signs that take several code units or code points, such as the family held together by
// zero-width joiners and the flag made of two regional indicators. Adding or moving an entry
// changes what a known seed types.
const QStringList Texts{"Gym 10:30", "#1 💛",     "❤️😄", "👨‍👩‍👧",
                        "🇯🇵",        "👍🏽", "日本語",     "ไทย",
                        "한글",      "x",        "\n",         ""};
// Upright, wide and square stages. As with the texts, a seed picks by position, so the order is
// part of a replay.
const std::vector<QSize> Sizes{{720, 1280}, {1280, 720},  {480, 800}, {540, 960},
                               {320, 320},  {1080, 1920}, {960, 540}};

// Every choice comes from the one generator, so each draw shifts all that follow: one more call of
// between() in any step makes old seeds play another story. The app is only referred to and has to
// outlive the user.
class User {
public:
    User(TestApp& app, unsigned seed) : app_(app), random_(seed) {}

    /// One step; returns its name, for the record of a failure.
    const char* step() {
        // The limits add up, so the share of a step is the gap to the limit before it: tap has 18
        // in 100, key 66 - 50 = 16, restart the 1 that is left. A 67 passes "< 66" and becomes an
        // undo burst. Moving one limit changes the shares on both sides of it.
        const int dice = between(0, 99);
        if (dice < 18)
            return tap();
        if (dice < 28)
            return tapBar();
        if (dice < 40)
            return drag();
        if (dice < 50)
            return stroke();
        if (dice < 66)
            return key();
        if (dice < 71)
            return undoBurst();
        if (dice < 79)
            return type();
        if (dice < 82)
            return wheel();
        if (dice < 86)
            return resize();
        if (dice < 89)
            return background();
        if (dice < 91)
            return twoFingers();
        if (dice < 99)
            return wait();
        return restart();
    }

private:
    // Both ends can be drawn, so callers that index a list pass its size minus one, and low must
    // not exceed high.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // chance(25) is true for the draws 0 to 24, which is 25 of 100.
    bool chance(int percent) { return between(0, 99) < percent; }

    QPointF anywhere() {
        const QSize size = stage().size();
        // The half puts the point in the middle of a pixel: on a stage 720 wide x runs from 0.5 to
        // 719.5 and so stays inside.
        return {between(0, size.width() - 1) + 0.5, between(0, size.height() - 1) + 0.5};
    }

    const char* tap() {
        app_.tap(anywhere());
        return "tap";
    }

    /// The header, or whatever bar stands in its place, leads to the other scenes.
    const char* tapBar() {
        // When the tap on the bar throws, the step becomes an ordinary tap and is named so, which
        // keeps the record of a failure true to what was done.
        try {
            app_.tapCell(TestApp::header(), between(0, 5));
        } catch (const std::runtime_error&) {
            return tap();
        }
        return "bar tap";
    }

    const char* drag() {
        // Often from the bottom, where labels and stamps wait to be carried.
        QPointF from = anywhere();
        // Only y is drawn again, from the lowest quarter: at a height of 1280 that is 1280 - 320 =
        // 960 up to 1279.
        if (chance(50))
            from.setY(stage().stageHeight() - between(1, stage().stageHeight() / 4));
        app_.drag(from, anywhere(), between(1, 20));
        return "drag";
    }

    // A wandering line of 1 to 40 moves with some time between them. The point is not held to the
    // stage, so a stroke may run off it and be released outside.
    const char* stroke() {
        QPointF point = anywhere();
        app_.press(point);
        for (int moves = between(1, 40); moves > 0; --moves) {
            point += QPointF(between(-30, 30), between(-30, 30));
            app_.move(point);
            app_.advance(between(1, 20));
        }
        app_.release(point);
        return "stroke";
    }

    const char* key() {
        static const std::vector<int> keys{KeyCode::Backspace,
                                           KeyCode::Back,
                                           KeyCode::Escape,
                                           KeyCode::Enter,
                                           KeyCode::Left,
                                           KeyCode::Right,
                                           KeyCode::Up,
                                           KeyCode::Down,
                                           KeyCode::Delete,
                                           KeyCode::Space,
                                           'A',
                                           'D',
                                           'E',
                                           'G',
                                           'I',
                                           'L',
                                           'M',
                                           'Q',
                                           'R',
                                           'T',
                                           'W',
                                           'S',
                                           'Y',
                                           '1'};
        // Keys are chosen by position and all are equally likely. 'Z' is not among them; it comes
        // from undoBurst().
        const int code = keys[std::size_t(between(0, int(keys.size()) - 1))];
        // Ctrl+Q quits, and the run goes on after a restart.
        app_.key(code, {.ctrl = chance(25), .shift = chance(5), .alt = chance(5)});
        return "key";
    }

    // Undo is drawn more often than redo, 60 to 40, so a burst tends to go back while still
    // turning round in between. The pause may be 0, which sends two keys with no time between
    // them.
    const char* undoBurst() {
        for (int count = between(2, 8); count > 0; --count) {
            app_.key(chance(60) ? 'Z' : 'Y', Ctrl);
            app_.advance(between(0, 30));
        }
        return "undo burst";
    }

    const char* type() {
        // The result is ignored, because a random step cannot know whether anything is ready to
        // take text.
        app_.type(Texts[between(0, int(Texts.size()) - 1)]);
        return "type";
    }

    const char* wheel() {
        app_.wheel(anywhere(), between(-5, 5));
        return "wheel";
    }

    const char* resize() {
        app_.resize(Sizes[std::size_t(between(0, int(Sizes.size()) - 1))]);
        return "resize";
    }

    // The app is back in the foreground before the step ends, so the checks after each step never
    // meet it in the background.
    const char* background() {
        app_.toBackground();
        app_.advance(between(0, 500));
        app_.toForeground();
        return "background";
    }

    const char* twoFingers() {
        QPointF first = anywhere(), second = anywhere();
        app_.touchBegin(0, first);
        app_.touchBegin(1, second);
        for (int moves = between(1, 10); moves > 0; --moves) {
            first += QPointF(between(-40, 40), between(-40, 40));
            second += QPointF(between(-40, 40), between(-40, 40));
            app_.touchMove(0, first);
            app_.touchMove(1, second);
            app_.advance(16);
        }
        // One finger, drawn by chance, is lifted first, and then both are ended, so one of them
        // ends twice: the order is 0, 1, 0 or 1, 1, 0. Either way both have had their end when the
        // step is over.
        app_.touchEnd(chance(50) ? 0 : 1, first);
        app_.touchEnd(1, second);
        app_.touchEnd(0, first);
        return "two fingers";
    }

    const char* wait() {
        app_.advance(between(0, 3000));
        return "wait";
    }

    const char* restart() {
        // Seven in ten restarts are orderly, the others follow a crash.
        if (chance(70))
            app_.restart();
        else
            app_.crashAndRestart();
        return "restart";
    }

    TestApp& app_;
    std::mt19937 random_;
};

class RandomUser : public testing::TestWithParam<Trial> {};

TEST_P(RandomUser, NeverLosesInputCorruptsAStoreOrShowsWhatARestartWouldNot) {
    // With the variables set, every trial of the suite takes the same values, which is why a
    // replay picks one run. An exception from here fails the test before an app exists.
    const Trial trial = fromEnvironment(GetParam());
    SCOPED_TRACE("replay with " + variables(trial));

    TestApp app({.language = trial.language, .timeZone = trial.timeZone, .today = trial.today});
    User user(app, trial.seed);
    std::map<QString, int> visits;
    for (int event = 1; event <= trial.events; ++event) {
        const char* what = user.step();
        // Counted before the restart below, so a scene in which the app quit is counted as well.
        ++visits[app.scene()];
        // Ctrl+Q ends the app. It has to run again before the checks and the next step.
        if (app.hasExited())
            app.restart();
        ASSERT_TRUE(becomesAlive(app)) << "after step " << event << ", a " << what;
        ASSERT_TRUE(app.failures.isEmpty())
            << "after step " << event << ", a " << what << ": " << qPrintable(app.failures.join('\n'));
        // The costlier look at the stores comes at every hundredth step and after the last: 250
        // events give 100, 200 and 250.
        if (event % 100 == 0 || event == trial.events) {
            // A fatal failure inside a helper only leaves that helper; this macro makes it end the
            // test too.
            ASSERT_NO_FATAL_FAILURE(expectWholeStores(app)) << "after step " << event;
            expectRestartShowsTheSame(app);
            // Ends the run if the restart check left a failure that was not fatal, so later steps
            // do not bury it.
            ASSERT_FALSE(HasFailure()) << "after step " << event << ", a " << what;
        }
    }
    QStringList seen;
    for (const auto& [scene, steps] : visits)
        seen << QString("%1 %2").arg(scene).arg(steps);
    // Goes to the XML or JSON report and shows which scenes the seed reached, and for how many
    // steps.
    RecordProperty("scenes", seen.join(", ").toStdString());
}

// Three of the dates are the eve of a clock change: New York on 8 March, Berlin on 25 October and
// Sydney on 5 April 2026. Long waits and later steps can carry a run across it. Others stand near
// the end of a year or a month.
INSTANTIATE_TEST_SUITE_P(RegionsAndZones, RandomUser,
                         testing::Values(Trial{"en-US", "America/New_York", {2026, 3, 7}, 1},
                                         Trial{"ja-JP", "Asia/Tokyo", {2026, 12, 29}, 2},
                                         Trial{"th-TH", "Asia/Bangkok", {2027, 1, 31}, 3},
                                         Trial{"de-DE", "Europe/Berlin", {2026, 10, 24}, 4},
                                         Trial{"pt-BR", "America/Sao_Paulo", {2026, 2, 14}, 5},
                                         Trial{"en-AU", "Australia/Sydney", {2026, 4, 4}, 6}));

} // namespace
