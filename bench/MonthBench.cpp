/*
 * Times moves between months, and the dropping of a label on a day. `timeMove` is the shared step:
 * it samples one key press with its paint and then checks that the month changed. Most figures are
 * plain times, but `manyItemsAgainstFew` divides two medians, to show how far the amount of stored
 * data slows down the same move.
 */
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "support/Diary.h"
#include "support/Figure.h"

namespace Bench {
namespace {

constexpr QSize StageOfCell96(720, 1280);
constexpr QSize StageOfCell192(1440, 2560);

void timeMove(Diary& app, int months, Samples& samples) {
    // Worked out before the key is pressed, because `month()` follows the move. One press moves
    // one month, so `months` has to be 1 or -1.
    const QDate next = Diary::month().addMonths(months);
    samples.time([&] {
        app.key(months < 0 ? 'A' : 'D');
        app.paint();
    });
    require(Diary::month() == next, "the month moves");
}

/// Always to a month that has not been shown before, into other years too.
auto movesBack(const Contents& contents, const QString& language, QSize size, int moves) {
    // Captures copies, so the returned function does not depend on the arguments' lifetime.
    return [=](Samples& samples) {
        Diary app(contents, {.size = size, .language = language});
        for (int i = 0; i < moves; ++i)
            timeMove(app, -1, samples);
    };
}

double moveToMarch(Diary& app) {
    Samples away;
    Samples back;
    for (int i = 0; i < 40; ++i) {
        timeMove(app, -1, away);
        timeMove(app, 1, back);
    }
    // Only the way back counts: it ends in the same month each time, which makes two calls
    // comparable.
    return back.median();
}

void manyItemsAgainstFew(Samples& samples) {
    Diary app(FiftyThousand);
    const double many = moveToMarch(app);
    app.run([] {
        // Leaves 21 February to 11 April, 50 days; the 500 items required below are 10 for each.
        MyClass::App::sqlite->execute(
            "DELETE FROM MyData WHERE _Date < '2026-02-21' OR _Date >= '2026-04-12'", {});
        // SQLite keeps the pages of deleted rows in the file; this rebuilds it at the size of the
        // remaining data. It cannot run inside a transaction.
        MyClass::App::sqlite->execute("VACUUM", {});
    });
    require(app.items("Id").size() == 500, "500 items are left");
    samples.add(many / moveToMarch(app));
}

/// The row is committed to the disk before the pop-up shows.
void dropLabels(Samples& samples) {
    Diary app;
    for (int day = 1; day <= 20; ++day) {
        app.dragLabel(day % 6, Diary::dayCentre({2026, 3, day}));
        app.paint();
        // The drag and its picture are done by now, so the sample holds only the drop and what
        // follows from it.
        samples.time([&] {
            app.release(app.stage().pointerPosition());
            app.paint();
        });
        app.tapPopup("OK");
    }
}

} // namespace

void addMonthFigures() {
    for (const QString language : {"en-US", "ja-JP"}) {
        const QString name = "Month move, " + language.right(2);
        measure({name, 16}, movesBack(TenYears, language, StageOfCell96, 60));
        measure({name + ", cell 192", 40}, movesBack(TenYears, language, StageOfCell192, 60));
        measure({name + ", 10 items and 50 strokes every day", 100},
                movesBack(Crowded, language, StageOfCell96, 13));
    }
    measure({"Month move, 50,000 items stored against 500", 1.5, "times"}, manyItemsAgainstFew);
    measure({"Month: a label dropped, stored, and its pop-up shown"}, dropLabels);
}

} // namespace Bench
