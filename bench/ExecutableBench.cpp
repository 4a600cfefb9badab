// The real executable in a real window, watched from outside.

#include "support/Diary.h"
#include "support/Figure.h"
#include "support/Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

namespace Bench {
namespace {

constexpr int Starts = 11;
/// Longer than any pause within a start, or within an animation.
constexpr int Stillness = 400;
constexpr int AllMonths = 168;
/// Memos, emoji, text, ink, label names, year, statistics, rating.
constexpr std::string_view SceneKeys = "metilygr";

/// Ten years of data, and the start-up picture of an earlier run.
class Installation {
public:
    explicit Installation(const QString& language = "en-US") : diary_(TenYears, {.language = language}) {
        diary_.closeWindow();
        require(QFile::link(diary_.storagePath(), data_.filePath("bellwick")), "the storage can be linked");
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
        qputenv("LANGUAGE", language.toLatin1().replace('-', '_'));
        launch("bellwick").awaitLastPaint(Stillness);
    }

    static Program launch(const QString& name) {
        return Program((QCoreApplication::applicationDirPath() + u'/' + name).toStdString());
    }

private:
    Diary diary_;
    QTemporaryDir data_;
};

struct RunningApp : Installation {
    explicit RunningApp(const QString& language = "en-US") : Installation(language) {
        program.awaitLastPaint(Stillness);
    }

    Program program = launch("bellwick");
};

double startEmptyWindow() {
    return Installation::launch("empty-window").awaitPaint();
}

/// The last thing painted is the finished month, and the step that paints it turns input on.
double startApp() {
    Program app = Installation::launch("bellwick");
    const double finished = app.awaitLastPaint(Stillness);
    app.key('a');
    require(app.awaitPaint() >= 0, "the month takes input");
    return finished;
}

void addStartFigures() {
    const auto repeat = [](const QString& language, double (*start)()) {
        return [=](Samples& samples) {
            const Installation installation(language);
            for (int i = 0; i < Starts; ++i)
                samples.add(start());
        };
    };
    const auto ratio = [] { return startApp() / startEmptyWindow(); };
    measure({"Executable: first paint of an empty Qt window"}, repeat("en-US", startEmptyWindow));
    measure({"Executable: start to a finished month"}, repeat("en-US", startApp));
    measure({"Executable: start against the empty window's, US", 2.5, "times"}, repeat("en-US", ratio));
    measure({"Executable: start against the empty window's, JP", 2.5, "times"}, repeat("ja-JP", ratio));
}

void moveMonths(Samples& samples) {
    RunningApp app;
    for (int i = 0; i < 36; ++i) {
        app.program.key('a');
        samples.add(app.program.awaitLastPaint(100));
    }
}

void leave(Samples& samples, void (*how)(Program&)) {
    const Installation installation;
    for (int i = 0; i < 5; ++i) {
        Program app = Installation::launch("bellwick");
        app.awaitLastPaint(Stillness);
        how(app);
        samples.add(app.awaitExit());
    }
}

void visitScene(Program& app, char key) {
    app.key(key);
    app.awaitLastPaint(5);
    app.backButton();
    app.awaitLastPaint(5);
}

void visitAllScenes(Program& app, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        for (const char key : SceneKeys)
            visitScene(app, key);
    }
}

/// What a counter gains in three seconds on the main page, after every scene has had its chance to leave a
/// timer running.
double whileIdle(double (Program::*counter)() const) {
    RunningApp app;
    visitAllScenes(app.program, 1);
    QThread::sleep(2);
    const double before = (app.program.*counter)();
    QThread::sleep(3);
    return (app.program.*counter)() - before;
}

/// To the calendar's end in that direction; returns the number of moves.
int pageToEnd(Program& app, char key) {
    int moves = 0;
    for (app.key(key); app.awaitPaint(1000) >= 0; app.key(key)) {
        while (app.awaitPaint(5) >= 0) {
        }
        ++moves;
    }
    return moves;
}

void growthOverAllMonths(Samples& samples) {
    RunningApp app("ja-JP");
    const double before = app.program.residentMiB();
    pageToEnd(app.program, 'a');
    require(pageToEnd(app.program, 'd') == AllMonths - 1, "every month is shown");
    samples.add(app.program.residentMiB() - before);
}

/// The first visits load fonts and fill bounded caches, so they are not counted.
void growthOverSceneChanges(Samples& samples) {
    RunningApp app;
    visitAllScenes(app.program, 10);
    const double before = app.program.residentMiB();
    visitAllScenes(app.program, 1000 / (2 * SceneKeys.size()) + 1);
    samples.add(app.program.residentMiB() - before);
}

void addMemoryFigures() {
    measure({"Executable: resident memory of the empty window", {}, "MiB"}, [](Samples& samples) {
        const Installation installation;
        Program window = Installation::launch("empty-window");
        window.awaitLastPaint(Stillness);
        samples.add(window.residentMiB());
    });
    for (const QString language : {"en-US", "ja-JP"}) {
        measure({"Executable: resident memory after start, " + language.right(2), 80, "MiB"},
                [=](Samples& samples) { samples.add(RunningApp(language).program.residentMiB()); });
    }
    measure({"Executable: more memory after all 168 months, JP", 40, "MiB"}, growthOverAllMonths);
    // None, to within what the allocator holds back from one moment to the next.
    measure({"Executable: more memory after 1,000 scene changes", 1, "MiB"}, growthOverSceneChanges);
}

} // namespace

void addExecutableFigures() {
    addStartFigures();
    measure({"Executable: month move, key to pixels on the X server", 16}, moveMonths);
    measure({"Executable: Ctrl-Q to the end of the process"},
            [](Samples& samples) { leave(samples, [](Program& app) { app.key('q', true); }); });
    measure({"Executable: closing to the end of the process"},
            [](Samples& samples) { leave(samples, [](Program& app) { app.terminate(); }); });
    measure({"Executable: wake-ups in 3 idle seconds", 0, ""},
            [](Samples& samples) { samples.add(whileIdle(&Program::wakeUps)); });
    measure({"Executable: CPU time in 3 idle seconds", 0},
            [](Samples& samples) { samples.add(whileIdle(&Program::cpuMilliseconds)); });
    addMemoryFigures();
}

} // namespace Bench
