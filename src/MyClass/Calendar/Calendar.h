#pragma once

#include "MyClass/Storage/CalendarMonth.h"
#include "Platform/Display/BitmapData.h"

#include <QStringList>

namespace MyClass {

/// The month on the main page, composed as four transparent layers of 7 × 7 cells and a badge.
///
/// For each month: `ShowLabelsPlot`, `DrawCalendar`, `drawEventAsync`, each after the event of the one
/// before. An event may come before its call returns, so listen first. Every drawing makes new layers.
class Calendar : public CalendarMonth {
public:
    static constexpr Platform::EventType<> LABEL_COMPLETE{"labelComplete"};
    static constexpr Platform::EventType<> DRAW_COMPLETE{"drawComplete"};
    static constexpr Platform::EventType<> EVENT_DRAW_COMPLETE{"eventDrawComplete"};
    static constexpr Platform::EventType<> XML_LOADED{"xmlLoaded"};

    /// `Init` follows before any other call.
    Calendar(int year, int month) : CalendarMonth(year, month) {}

    /// Also reads region and language again, and makes the next drawing fetch its sheets.
    void Init() override;

    /// Has the item list select and draw the 42 days; answers `LABEL_COMPLETE`.
    void ShowLabelsPlot();
    /// Composes the layers, holidays included, and the badge; answers `DRAW_COMPLETE`. `scale` is
    /// `App::Scale`.
    void DrawCalendar(const QString& scale);
    /// Adds the region's almanac to the names layer; answers `EVENT_DRAW_COMPLETE`.
    void drawEventAsync();

    /// The month's dates.
    Platform::BitmapData getCal0() const { return dates_; }
    /// The dates of the months beside it.
    Platform::BitmapData getCal1() const { return adjacentDates_; }
    /// Weekday heads, holiday names and the almanac; ready at `EVENT_DRAW_COMPLETE`.
    Platform::BitmapData getCal2() const;
    /// The header strip and the cells' backgrounds.
    Platform::BitmapData getCal3() const { return background_; }
    Platform::BitmapData GetYearMonthBmpData() const;
    Platform::BitmapData GetLabelsBmpData() const;

    /// The composition step of `DrawCalendar`, from preloaded sheets: the month's digits, its neighbours'
    /// digits, the names and the backgrounds.
    void makeCal(const QStringList& sheets);
    void LoadXmlHoliday(const QString& fileName);
    void ClearMemorialdayDict();

private:
    void compose();
    void drawBadge();
    bool hasAlmanac() const;

    QString locale_;
    QString lang_;
    QString scale_;
    bool initialized_ = false;
    QStringList filepath_;
    Platform::BitmapData dates_;
    Platform::BitmapData adjacentDates_;
    Platform::BitmapData names_;
    Platform::BitmapData background_;
};

} // namespace MyClass
