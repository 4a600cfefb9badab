#include "MyClass/MainPage/MonthDrawing.h"

#include "CONST/Const.h"
#include "C_LoadingBar.h"
#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Calendar/C_InkBitmap.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/CalendarSurface.h"
#include "MyClass/MainPage/Model.h"
#include "MyClass/Shell/App.h"

using namespace Platform;

namespace MyClass {
namespace {

void showProgress(double value) {
    if (App::LoadingBar && App::LoadingBar->parent())
        App::LoadingBar->SetValue(value);
}

} // namespace

MonthDrawing::MonthDrawing(Model& model, CalendarSurface& surface, C_InkBitmap& ink)
    : model_(model), surface_(surface), ink_(ink), calendar_(now().date().year(), now().date().month()),
      previous_(calendar_.GetYear(), calendar_.GetMonth(), "left"),
      next_(calendar_.GetYear(), calendar_.GetMonth(), "right") {
    App::Cal = &calendar_;
    App::prevCal = &previous_;
    App::nextCal = &next_;
    calendar_.Init();
    previous_.prevMonth();
    next_.nextMonth();
}

bool MonthDrawing::CanStep(int months) const {
    using namespace CONST::_const;
    return Month() != (months < 0 ? QDate(FirstYear, 1, 1) : QDate(YearLimit, MonthLimit, 1));
}

void MonthDrawing::MoveTo(QDate month) {
    calendar_.SetYearMonth(month.year(), month.month());
    previous_.SetYearMonth(month.year(), month.month());
    previous_.prevMonth();
    next_.SetYearMonth(month.year(), month.month());
    next_.nextMonth();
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
    MyPlot::getInstance().Replot([self = Weak<MonthDrawing>(this), done = std::move(done)](bool /*ok*/) {
        if (self)
            self->showLabels();
        done();
    });
}

void MonthDrawing::request() {
    if (!IsBusy())
        post(this, [this] { start(); });
    wanted_ = true;
}

void MonthDrawing::start() {
    wanted_ = false;
    running_ = true;
    if (!std::exchange(refitWanted_, false) && Fits()) {
        drawLabels();
        return;
    }
    scale_ = App::Scale;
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
    calendar_.once(Calendar::LABEL_COMPLETE, this, &MonthDrawing::drawNextMonth);
    calendar_.ShowLabelsPlot();
}

void MonthDrawing::showLabels() {
    surface_.mainCalLabels.setBitmapData(calendar_.GetLabelsBmpData());
    model_.ClearColorStampBitmap();
}

void MonthDrawing::drawNextMonth() {
    showLabels();
    next_.once(CalendarMini::DRAW_COMPLETE, this, &MonthDrawing::drawPrevMonth);
    next_.DrawCalendar(scale_);
}

void MonthDrawing::drawPrevMonth() {
    showProgress(0.48);
    surface_.NextMonth.setBitmapData(next_.GetCal());
    previous_.once(CalendarMini::DRAW_COMPLETE, this, &MonthDrawing::drawGrid);
    previous_.DrawCalendar(scale_);
}

void MonthDrawing::drawGrid() {
    showProgress(0.57);
    surface_.PrevMonth.setBitmapData(previous_.GetCal());
    calendar_.once(Calendar::DRAW_COMPLETE, this, &MonthDrawing::drawAlmanac);
    calendar_.DrawCalendar(scale_);
}

void MonthDrawing::drawAlmanac() {
    showProgress(0.77);
    surface_.mainCalendar3.setBitmapData(calendar_.getCal0());
    surface_.mainCalendar1.setBitmapData(calendar_.getCal1());
    surface_.mainCalBg.setBitmapData(calendar_.getCal3());
    surface_.YearMonth.setBitmapData(calendar_.GetYearMonthBmpData());
    calendar_.once(Calendar::EVENT_DRAW_COMPLETE, this, &MonthDrawing::drawInk);
    calendar_.drawEventAsync();
}

void MonthDrawing::drawInk() {
    showProgress(0.86);
    surface_.mainCalendar2.setBitmapData(calendar_.getCal2());
    ink_.Show();
    dispatch(Composed);
    ink_.once(C_InkBitmap::LOADED, this, &MonthDrawing::finish);
    ink_.LoadAsync();
}

void MonthDrawing::finish() {
    if (wanted_) {
        start();
        return;
    }
    running_ = false;
    showProgress(1);
    surface_.ShowToday();
    surface_.btnPrevArrow.setAlpha(CanStep(-1) ? 1 : 0);
    surface_.btnNextArrow.setAlpha(CanStep(1) ? 1 : 0);
    dispatch(Drawn);
}

} // namespace MyClass
