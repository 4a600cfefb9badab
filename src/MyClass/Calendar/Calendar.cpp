/*
 * Composes one month from picture sheets onto four layers and adds a badge. DrawCalendar fetches
 * the sheets, makeCal sees to the year's holidays, compose paints the header, the ordinary days
 * and then the holidays, and drawBadge ends the chain with DRAW_COMPLETE. The steps that wait for
 * an event register their listener before they start the work, as the answer may come at once. The
 * almanac follows in drawEventAsync, which needs the names layer that compose left in names_.
 */
#include "MyClass/Calendar/Calendar.h"

#include "Managers/aBmpLyrMgr.h"
#include "Managers/aRsrcMgr.h"
#include "MyClass/Calendar/Holidays.h"
#include "MyClass/Calendar/MonthCells.h"
#include "MyClass/Calendar/MyKoyomi.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Calendar/MySprite.h"
#include "MyClass/Calendar/MyYearMonth.h"
#include "MyClass/Shell/MySettings.h"
#include "Platform/Core/Numbers.h"

using namespace Managers;
using namespace MyDataClass;
using namespace Platform;

namespace MyClass {
namespace {

constexpr int HeaderStripTile = 1;
// Added to a tint for days outside the month: tiles 0 to 2 serve the month itself, 3 to 5 its
// neighbours.
constexpr int FirstAdjacentTile = 3;
// Holidays with this id or a higher one colour their day but get no name drawn.
constexpr int FirstIdWithoutName = 98;

struct GridDrawing {
    MySprite dates;
    MySprite adjacentDates;
    MySprite names;
    MySprite background;
    MonthCells cells;
    QString region;

    void drawHeader() {
        for (int m = 0; m < GridColumns; ++m)
            background.drawBgTop(HeaderStripTile, m, 0);
        if (cells.isMondayFirst())
            names.drawDay_MonFirst();
        else
            names.drawDay();
    }

    void drawDays() {
        for (int index = 0; index < GridCells; ++index) {
            const auto cell = CalPosMN::fromIndex(index);
            drawDay(cells.dateAt(index), cell, DayColors::ofColumn(region, cell.m));
        }
    }

    // Paints over a cell that drawDays has already filled, so it must run after it. A holiday of a
    // neighbouring month that falls inside the grid gets its colours but no name.
    void drawHoliday(const MyHoliday& holiday) {
        const QDate date = dateOf(holiday);
        const auto cell = cells.cellOf(date);
        if (!cell)
            return;
        drawDay(date, *cell, DayColors::ofHoliday(region, holiday.ID));
        if (cells.isInMonth(date) && holiday.ID >= 0 && holiday.ID < FirstIdWithoutName)
            names.drawShukujitu(holiday.ID, cell->m, cell->n, region);
    }

    void drawDay(QDate date, CalPosMN cell, DayColors::Look look) {
        const bool shown = cells.isInMonth(date);
        // A blue day, tint 2, takes tile 2 inside the month and tile 5 outside it.
        background.drawBg(static_cast<int>(look.tint) + (shown ? 0 : FirstAdjacentTile), cell.m, cell.n);
        (shown ? dates : adjacentDates).drawDate(date.day(), cell.m, cell.n, look.digits);
    }
};

} // namespace

void Calendar::Init() {
    CalendarMonth::Init();
    locale_ = MySettings::GetLocale();
    lang_ = MySettings::GetLang();
    // The path of the names sheet depends on region and language, so the paths kept from before no
    // longer count.
    initialized_ = false;
}

void Calendar::ShowLabelsPlot() {
    MyPlot::getInstance().Labels(GetDateTable(), [self = Weak<Calendar>(this)](bool) {
        if (self)
            self->dispatch(LABEL_COMPLETE);
    });
}

void Calendar::DrawCalendar(const QString& scale) {
    // With the sheets of this scale at hand, filepath_ still names them and the preloader is
    // skipped.
    if (initialized_ && scale == scale_) {
        makeCal(filepath_);
        return;
    }
    scale_ = scale;
    // Stays false until the sheets arrive, so a call in between cannot compose from the paths of
    // the previous scale.
    initialized_ = false;
    auto& preloader = aRsrcMgr::GetInstance();
    preloader.once(aRsrcMgr::Ready, this, [this] {
        initialized_ = true;
        makeCal(aRsrcMgr::GetInstance().GetFilePathArr());
    });
    namespace Sheets = MyRes::Pictures;
    const int s = toInt(scale);
    // The order counts: compose picks the sheets by position, 0 to 3.
    preloader.Preload(
        {Sheets::dayOn(s), Sheets::dayOff(s), Sheets::names(s, locale_, lang_), Sheets::backgrounds(s)});
}

void Calendar::makeCal(const QStringList& sheets) {
    filepath_ = sheets;
    // An empty list is not null, so a year without a table passes here and is not requested again.
    if (Holidays::ofYear(GetYear())) {
        compose();
        return;
    }
    once(XML_LOADED, this, &Calendar::compose);
    LoadXmlHoliday(Holidays::fileNameOf(GetYear()));
}

void Calendar::compose() {
    auto& layers = aBmpLyrMgr::GetInstance();
    layers.Init();
    dates_ = layers.GetById(LayerName::Dates);
    adjacentDates_ = layers.GetById(LayerName::AdjacentDates);
    names_ = layers.GetById(LayerName::Names);
    background_ = layers.GetById(LayerName::Background);

    const auto cutter = [this](int sheet, const BitmapData& layer) {
        return MySprite(aRsrcMgr::GetInstance().GetById(filepath_.value(sheet)), layer, toInt(scale_));
    };
    GridDrawing grid{.dates = cutter(0, dates_),
                     .adjacentDates = cutter(1, adjacentDates_),
                     .names = cutter(2, names_),
                     .background = cutter(3, background_),
                     .cells = MonthCells(GetYear(), GetMonth(), locale_),
                     .region = locale_};
    grid.drawHeader();
    grid.drawDays();
    // Null if the lists were cleared between the loading and this step; the month is then drawn
    // without holidays.
    if (const auto* holidays = Holidays::ofYear(GetYear())) {
        for (const MyHoliday& holiday : *holidays)
            grid.drawHoliday(holiday);
    }
    drawBadge();
}

void Calendar::drawBadge() {
    if (MyYearMonth::CheckBmpCache(GetYear(), GetMonth(), lang_, scale_)) {
        dispatch(DRAW_COMPLETE);
        return;
    }
    MyYearMonth::events().once(MyYearMonth::DRAW_COMPLETE, this, [this] { dispatch(DRAW_COMPLETE); });
    MyYearMonth::PrepareImgDataAsync();
}

void Calendar::drawEventAsync() {
    // CheckBmpCache does more than ask: it also sets the month, region and scale that DrawAsync
    // works with, so it has to come first.
    if (!hasAlmanac() || MyKoyomi::CheckBmpCache(GetYear(), GetMonth(), locale_, scale_)) {
        dispatch(EVENT_DRAW_COMPLETE);
        return;
    }
    MyKoyomi::events().once(MyKoyomi::DRAW_COMPLETE, this, [this] { dispatch(EVENT_DRAW_COMPLETE); });
    MyKoyomi::DrawAsync(names_);
}

bool Calendar::hasAlmanac() const {
    return MyRes::_locales::DrawEventAsync.contains(locale_);
}

BitmapData Calendar::getCal2() const {
    // After a cache hit names_ lacks the almanac, because nothing was drawn onto it; the finished
    // layer is the one MyKoyomi holds.
    return hasAlmanac() ? MyKoyomi::getImgData() : names_;
}

BitmapData Calendar::GetYearMonthBmpData() const {
    return MyYearMonth::getImgData();
}

BitmapData Calendar::GetLabelsBmpData() const {
    return MyPlot::getInstance().dstBmp();
}

void Calendar::LoadXmlHoliday(const QString& fileName) {
    Holidays::load(Holidays::yearOf(fileName), locale_, this, [this] { dispatch(XML_LOADED); });
}

void Calendar::ClearMemorialdayDict() {
    // The lists are shared, so the mini calendars lose theirs too, and the next drawing loads its
    // year again.
    Holidays::clear();
}

} // namespace MyClass
