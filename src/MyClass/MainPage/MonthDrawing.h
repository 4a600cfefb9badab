#pragma once

#include "MyClass/Calendar/Calendar.h"
#include "MyClass/Calendar/CalendarMini.h"

namespace MyClass {

class C_InkBitmap;
struct CalendarSurface;
class Model;

/// The shown month with its two neighbours, and the chain of steps that draws them onto the surface.
///
/// The composers serve one request at a time, so there is never more than one chain: requests made before
/// it starts share it, and one made while it runs has it run once more. It touches nothing but the surface
/// and the loading bar, and so does not care who holds the calendar panel.
class MonthDrawing : public Platform::EventDispatcher {
public:
    /// The label sheet, the surface and the text renderer have the present cell size.
    static constexpr Platform::EventType<> Rescaled{"rescaled"};
    /// The month's items are being drawn, the first step of every drawing.
    static constexpr Platform::EventType<> Begun{"begun"};
    /// Only the ink is still missing.
    static constexpr Platform::EventType<> Composed{"composed"};
    static constexpr Platform::EventType<> Drawn{"drawn"};

    /// Starts on today's month, and publishes the three calendars in `App` until it goes.
    MonthDrawing(Model& model, CalendarSurface& surface, C_InkBitmap& ink);
    ~MonthDrawing() override;

    /// The first of the shown month.
    QDate Month() const { return {myCal_.GetYear(), myCal_.GetMonth(), 1}; }
    /// Back (-1) or forward (1); not at that end of the calendar.
    bool CanStep(int months) const;
    /// Moves the calendars and the date table at once, and draws.
    void MoveTo(QDate month);
    /// Draws the month again from its label sheet on.
    void Refit();

    bool IsBusy() const { return wanted_ || running_; }
    /// Whether the last drawing began at the present cell size.
    bool Fits() const;

    /// The item layer alone. `done` always runs.
    void RedrawLabels(std::function<void()> done);

private:
    void request();
    void start();
    void rescale();
    void drawLabels();
    void showLabels();
    void drawNextMonth();
    void drawPrevMonth();
    void drawGrid();
    void drawAlmanac();
    void drawInk();
    void finish();

    Model& model_;
    CalendarSurface& surface_;
    C_InkBitmap& ink_;
    Calendar myCal_;
    CalendarMini myCalPrev_;
    CalendarMini myCalNext_;

    QString scale_;
    bool wanted_ = false;
    bool refitWanted_ = false;
    bool running_ = false;
};

} // namespace MyClass
