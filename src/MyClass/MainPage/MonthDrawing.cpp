/*
 * Draws the shown month and its neighbours as a chain in which a step listens once for a part's
 * completion event and then starts that part. A request posts start(), which begins at the label
 * sheet for a refit or a new size, and otherwise goes straight to drawLabels(). From there the
 * chain runs over items, next month, previous month, grid, day events and ink to finish(). The
 * flags wanted_ and running_ keep it to a single chain.
 */
#include "MyClass/MainPage/MonthDrawing.h"

#include "CONST/Const.h"
#include "C_LoadingBar.h"
#include "Managers/aBmpLyrMgr.h"
#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Calendar/C_InkBitmap.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/CalendarSurface.h"
#include "MyClass/MainPage/Model.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyClass/Storage/R.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace MyClass {
namespace {

void showProgress(double value) {
    if (App::LoadingBar && App::LoadingBar->parent())
        App::LoadingBar->SetValue(value);
}

} // namespace

MonthDrawing::MonthDrawing(Model& model, CalendarSurface& surface, C_InkBitmap& ink)
    : model_(model), surface_(surface), ink_(ink), myCal_(now().date().year(), now().date().month()),
      myCalPrev_(myCal_.GetYear(), myCal_.GetMonth(), "left"),
      myCalNext_(myCal_.GetYear(), myCal_.GetMonth(), "right") {
    App::Cal = &myCal_;
    App::prevCal = &myCalPrev_;
    App::nextCal = &myCalNext_;
    myCal_.Init();
    myCalPrev_.prevMonth();
    myCalNext_.nextMonth();
}

MonthDrawing::~MonthDrawing() {
    // Clears the published calendars only while they are still this object's own, so that a
    // successor's stay.
    if (App::prevCal == &myCalPrev_)
        App::Clear();
}

bool MonthDrawing::CanStep(int months) const {
    using namespace CONST::_const;
    // Only the end that lies in the asked direction counts: in January of FirstYear, -1 is refused
    // and 1 is allowed.
    return Month() != (months < 0 ? QDate(FirstYear, 1, 1) : QDate(YearLimit, MonthLimit, 1));
}

void MonthDrawing::MoveTo(QDate month) {
    myCal_.SetYearMonth(month.year(), month.month());
    // Both neighbours start from the shown month and are then stepped once, so they stay one month
    // to either side of it.
    myCalPrev_.SetYearMonth(month.year(), month.month());
    myCalPrev_.prevMonth();
    myCalNext_.SetYearMonth(month.year(), month.month());
    myCalNext_.nextMonth();
    surface_.HideToday();
    request();
}

void MonthDrawing::Refit() {
    refitWanted_ = true;
    request();
}

bool MonthDrawing::Fits() const {
    return scale_ == App::Scale;
}

void MonthDrawing::RedrawLabels(std::function<void()> done) {
    // The replot may outlast this object, hence the weak reference; done is called even then, and
    // whether or not the replot succeeded.
    MyPlot::getInstance().Replot([self = Weak<MonthDrawing>(this), done = std::move(done)](bool /*ok*/) {
        if (self)
            self->showLabels();
        done();
    });
}

void MonthDrawing::request() {
    // The first request posts the start, and later ones before it only set the flag again. While
    // the chain runs, nothing is posted and finish() picks the flag up.
    if (!IsBusy())
        post(this, [this] { start(); });
    wanted_ = true;
}

void MonthDrawing::start() {
    wanted_ = false;
    running_ = true;
    R::ReadInkAhead();
    // The exchange stands first so that the refit wish is used up in either case. A mere change of
    // month at the same size skips the sheet and the rescaling.
    if (!std::exchange(refitWanted_, false) && Fits()) {
        drawLabels();
        return;
    }
    // Kept for the whole chain. If the size changes midway, the remaining steps still use this one
    // and Fits() turns false.
    scale_ = App::Scale;
    const int cellSize = toInt(scale_);
    Pictures::decodeAhead(MyRes::Pictures::monthSheets(
        cellSize, MySettings::GetLocale(), MySettings::GetLang(), myCal_.GetYear(), myCal_.GetMonth()));
    // The drawing's large bitmaps are new at a new size, and fresh pages are slow to come by.
    Managers::aBmpLyrMgr::ReadyLayers(cellSize);
    MyPlot::ReadyBitmap(cellSize);
    C_InkBitmap::ReadyBitmap(cellSize);
    // Made on other threads while this one rescales the rest.
    MyPlot::getInstance().Foresee(myCal_.GetDateTable());
    // The listener is set before the call, as in the steps below, so that an answer cannot come
    // too early to be heard.
    model_.once(Model::LOADED, this, &MonthDrawing::rescale);
    model_.Resize();
}

void MonthDrawing::rescale() {
    surface_.Rescale();
    App::TextLabelRender->Resize();
    dispatch(Rescaled);
    showProgress(0.17);
    MyPlot::getInstance().once(MyPlot::INIT_COMPLETE, this, &MonthDrawing::drawLabels);
    MyPlot::getInstance().init(scale_);
}

void MonthDrawing::drawLabels() {
    showProgress(0.38);
    dispatch(Begun);
    myCal_.once(Calendar::LABEL_COMPLETE, this, &MonthDrawing::drawNextMonth);
    myCal_.ShowLabelsPlot();
}

void MonthDrawing::showLabels() {
    surface_.mainCalLabels.setBitmapData(myCal_.GetLabelsBmpData());
    // The pinned labels go only after the layer that shows the real items is in place.
    model_.ClearColorStampBitmap();
}

void MonthDrawing::drawNextMonth() {
    showLabels();
    myCalNext_.once(CalendarMini::DRAW_COMPLETE, this, &MonthDrawing::drawPrevMonth);
    myCalNext_.DrawCalendar(scale_);
}

void MonthDrawing::drawPrevMonth() {
    showProgress(0.48);
    surface_.NextMonth.setBitmapData(myCalNext_.GetCal());
    myCalPrev_.once(CalendarMini::DRAW_COMPLETE, this, &MonthDrawing::drawGrid);
    myCalPrev_.DrawCalendar(scale_);
}

void MonthDrawing::drawGrid() {
    showProgress(0.57);
    surface_.PrevMonth.setBitmapData(myCalPrev_.GetCal());
    myCal_.once(Calendar::DRAW_COMPLETE, this, &MonthDrawing::drawAlmanac);
    myCal_.DrawCalendar(scale_);
}

void MonthDrawing::drawAlmanac() {
    showProgress(0.77);
    surface_.mainCalendar3.setBitmapData(myCal_.getCal0());
    surface_.mainCalendar1.setBitmapData(myCal_.getCal1());
    surface_.mainCalBg.setBitmapData(myCal_.getCal3());
    surface_.YearMonth.setBitmapData(myCal_.GetYearMonthBmpData());
    myCal_.once(Calendar::EVENT_DRAW_COMPLETE, this, &MonthDrawing::drawInk);
    myCal_.drawEventAsync();
}

void MonthDrawing::drawInk() {
    showProgress(0.86);
    surface_.mainCalendar2.setBitmapData(myCal_.getCal2());
    ink_.Show();
    dispatch(Composed);
    ink_.once(C_InkBitmap::LOADED, this, &MonthDrawing::finish);
    ink_.LoadAsync();
}

void MonthDrawing::finish() {
    // Tested before running_ is cleared, so IsBusy() stays true across the repeat and Drawn is
    // sent only for the last run.
    if (wanted_) {
        start();
        return;
    }
    running_ = false;
    showProgress(1);
    surface_.ShowToday();
    // Alpha 0 hides the arrow at an end of the calendar.
    surface_.btnPrevArrow.setAlpha(CanStep(-1) ? 1 : 0);
    surface_.btnNextArrow.setAlpha(CanStep(1) ? 1 : 0);
    dispatch(Drawn);
}

} // namespace MyClass
