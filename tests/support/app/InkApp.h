#pragma once

#include "MyDataClass/Ink.h"
#include "MyScene/InkPanel/Tools/C_Menu2.h"
#include "support/app/TestApp.h"

namespace Testing {

/// The whole app, with what it takes to draw in the ink scene. Points are in pad pixels.
class InkApp : public TestApp {
public:
    using Strokes = std::vector<MyDataClass::InkStroke>;
    using Tool = MyScene::InkPanel::C_Menu2::Tool;
    /// 18 March 2026.
    static constexpr QDate Today = QDate::fromJulianDay(2461118);

    explicit InkApp(DeviceOptions options = {}) : TestApp(std::move(options)) {}

    /// Taps the day on the main page, with ink as the input mode.
    void open(QDate day = Today);
    /// Taps a day of the calendar window and waits for the switch.
    void switchTo(QDate day);
    void undo(int times = 1);
    void redo(int times = 1);

    static QPointF onPad(QPointF point);
    /// Eight moves, 16 ms apart: a stroke, or a selection rectangle.
    void draw(QPointF from, QPointF to) { drag(onPad(from), onPad(to)); }
    /// Moves the selection arrow there, slowly enough not to glide, and taps.
    void pickAt(QPointF point);
    /// Both fingers start side by side in the middle of the pad.
    void twoFingers(QPointF firstMove, QPointF secondMove);

    void tapPen(int pen);
    void holdPen(int pen);
    void tapTool(Tool tool);
    /// By its place along the colour strip.
    void tapSwatch(int position);
    /// Whichever footer is shown.
    void tapFooter(int cell, int cells);

    QString dayPath(QDate day) const;
    /// What the day's file holds; nothing when there is none.
    Strokes stored(QDate day = Today) const;
    /// The same, after waiting for the delayed save.
    Strokes saved(QDate day = Today);
    /// Writes the day's file behind the app's back and draws its month.
    void store(QDate day, const Strokes& strokes);

    /// The bounds of the ink on the pad, and within a day's tile of the month.
    static QRect inkOnPad();
    /// The ink on the pad, as it shows.
    static QImage padPicture();
    static QRect inkInMonth(QDate day = Today);
    /// The number on the pad, and the middle of the focus cursor on the stage.
    static QString dayLabel();
    static QPointF cursorCentre();
};

} // namespace Testing
