/*
 * Fills a diary to the measure of a `Contents` and offers the small steps that benchmarks repeat.
 * Items go through the app's database in one transaction, while ink is written straight to the day
 * files. The app is then restarted, so that it reads both from storage, and painted, so that
 * timing starts from a finished month. Fixed seeds and formulas keep the contents the same from
 * run to run.
 */
#include "support/Diary.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyDataClass/D_ChunkIO.h"
#include "Platform/Core/Dates.h"
#include "support/Figure.h"

#include <QDir>

#include <cmath>
#include <random>

using namespace MyDataClass;
using MyClass::App;
using MyClass::MySqlite;

namespace Bench {
namespace {

/// Few of the texts repeat within a month, so that no cache of captions makes a new month look cheap.
MyData itemOf(QDate day, int number, std::mt19937& random) {
    static const QStringList words{"Dentist", "Gym", "Lunch", "Piano", "Trip", "Call", "Shift", "Exam"};
    // Every call advances the shared generator, so adding or removing a pick changes all the items
    // after it.
    const auto pick = [&](qsizetype count) { return static_cast<int>(random() % count); };
    MyData item;
    item.Layer = number % 3;
    item.Label = item.Layer == ItemLayer::Color ? pick(6) : item.Layer * ItemLabel::Text;
    if (item.Layer == ItemLayer::Emoji) {
        const char32_t food = U'🍅' + pick(60);
        item.Text = QString::fromUcs4(&food, 1);
    } else if (item.Layer != ItemLayer::Color) {
        // 8 words with 24 numbers make 192 different texts.
        item.Text = words[pick(words.size())] + u' ' + QString::number(pick(24));
    }
    item.Date = item.Now = Platform::localTime(day);
    item.X = 0.2 + 0.1 * pick(7);
    item.Y = 0.2 + 0.15 * (number % 5);
    return item;
}

void storeItems(MySqlite::Edit& edit, const Contents& contents) {
    const QDate shown(2026, 3, 1);
    std::mt19937 random(1);
    for (QDate day(contents.firstYear, 1, 1); day.year() <= contents.lastYear; day = day.addDays(1)) {
        for (int number = 0; number < contents.itemsADay; ++number) {
            const int id = edit.insert2(itemOf(day, number, random));
            // Only days in the grid that starts on 1 March 2026 get memos; the id in the text
            // keeps them distinct.
            if (day >= shown && day < shown.addDays(GridCells))
                edit.updateMemo(id, QString("Lunch %1 with Ann 🍜, then the long way home by the river.\n"
                                            "Remember the tickets 🎫 and call the garage.")
                                        .arg(id));
        }
    }
}

// Not through the app, which would wait for the disk after each of a thousand files.
void storeInk(const Diary& app, const Contents& contents) {
    // Encoded once, as every ink day gets the same strokes.
    const QByteArray bytes = D_ChunkIO::WriteDay(handwritten(contents.strokesADay));
    for (QDate day(contents.firstYear, 1, 1); day.year() <= contents.lastYear; day = day.addDays(1)) {
        // Counts within the month: with `inkEvery` at 3, ink lies on the 3rd, 6th and so on up to
        // the 30th. It must not be 0.
        if (day.day() % contents.inkEvery != 0)
            continue;
        QFile file(app.dayPath(day));
        // Opening a file for writing does not create its directories.
        QDir().mkpath(QFileInfo(file).path());
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "ink can be stored");
    }
}

} // namespace

Diary::Diary(const Contents& contents, Testing::DeviceOptions options) : InkApp(std::move(options)) {
    run([&] { App::sqlite->transaction([&](MySqlite::Edit& edit) { storeItems(edit, contents); }); });
    if (contents.strokesADay > 0)
        storeInk(*this, contents);
    restart();
    paint();
}

void Diary::nextFrame() {
    advance(17);
    paint();
}

// Paints as well, so that the cost of showing the month does not fall into the next sample.
void Diary::goBack() {
    key(Platform::KeyCode::Back);
    paint();
}

QPointF handwriting(int stroke, int point) {
    // Adding the stroke number turns the phase, so strokes differ in shape as well as in place.
    const double phase = point * 0.55 + stroke;
    // Columns repeat after 7 strokes and rows after 12, so a place returns only after 84. Stroke 8
    // at point 0 has column 1 and row 8, which gives about (108, 522).
    return {40 + stroke % 7 * 70 + point * 5 + 14 * std::cos(phase),
            60 + stroke % 12 * 54 + 30 * std::sin(phase)};
}

Testing::InkApp::Strokes handwritten(int strokes) {
    Testing::InkApp::Strokes day;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        InkStroke ink{{0, 12, stroke % 4 * 5, 12}, {}};
        for (int point = 0; point < PointsPerStroke; ++point) {
            const QPoint place = handwriting(stroke, point).toPoint();
            // The third value grows by 12 a point, the same step by which the pen-lifting
            // benchmark advances the app between points.
            ink.points.push_back({place.x(), place.y(), 12 * point});
        }
        day.push_back(ink);
    }
    return day;
}

} // namespace Bench
