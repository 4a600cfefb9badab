/*
 * Builds a test app over a diary of fixed contents, for benchmarks to act on. The constructor
 * stores all rows in one transaction, has the main page redraw its labels and paints, so that
 * timing starts from a finished month. The rows follow from the loop index alone, which gives
 * every run the same data.
 */
#pragma once

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Core/Dates.h"
#include "support/app/TestApp.h"

namespace Bench {

/// The app with fourteen years of items, of which `Cards` lie in the month shown, all of those with memos.
class Diary : public Testing::TestApp {
public:
    static constexpr int AllItems = 50000;
    static constexpr int Cards = 400;

    Diary() {
        run([] {
            MyClass::App::sqlite->transaction(fill);
            MyClass::App::mainPage->RedrawLabels();
        });
        paint();
    }

private:
    static void fill(MyClass::MySqlite::Edit& edit) {
        const QDate shown(2026, 3, 1);
        const QDate first(2014, 1, 1);
        const qint64 otherDays = first.daysTo({2028, 1, 1}) - MyDataClass::GridCells;
        for (int i = 0; i < AllItems; ++i) {
            QDate day = i < Cards ? shown.addDays(i % MyDataClass::GridCells) : first.addDays(i % otherDays);
            // Jumps over the shown days, which only the first `Cards` items may fill. As
            // `otherDays` is short by `GridCells`, the last shifted day is 31 December 2027.
            if (i >= Cards && day >= shown)
                day = day.addDays(MyDataClass::GridCells);

            MyDataClass::MyData item;
            item.Layer = i % 3;
            // Here `i` is a multiple of 3, so `i % 6` would give only 0 and 3, while `i / 3 % 6`
            // runs through 0 to 5.
            item.Label = item.Layer == 0 ? i / 3 % 6 : item.Layer * MyDataClass::ItemLabel::Text;
            item.Text = item.Layer == MyDataClass::ItemLayer::Emoji ? "🎂" : "Dentist";
            item.Date = item.Now = Platform::localTime(day);
            item.X = 0.5;
            item.Y = 0.2 + 0.15 * (i % 5);
            const int id = edit.insert2(item);
            if (i < Cards)
                edit.updateMemo(id, QString("Lunch %1 with Ann 🍜, then the long way home by the river.\n"
                                            "Remember the tickets 🎫 and call the garage.")
                                        .arg(i));
        }
    }
};

} // namespace Bench
