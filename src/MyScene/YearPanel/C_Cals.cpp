/*
 * Shows a year as twelve month pictures in a grid. Update empties the grid and starts twelve
 * drawings; each reports to onDrawComplete, and the last report fills in the pictures, adds the
 * months and has Rotate place them. A year notice or a resize takes the same path again, while the
 * pointer handlers are attached just once, in the constructor.
 */
#include "MyScene/YearPanel/C_Cals.h"

#include "CONST/Colors.h"
#include "CONST/Identifiers.h"
#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"

using namespace CONST;
using namespace Platform;
using MyClass::App;
using MyClass::CalendarMini;

namespace MyScene::YearPanel {

void C_Cals::Month::drawBackground(bool hovered) {
    const QRectF area = picture.localBounds();
    graphics().clear();
    if (hovered)
        graphics().lineStyle(6, 0xFFB74D);
    graphics().beginFill(hovered ? 0xFFECB3 : COLOR::OFFWHITE);
    // Half of the 6-wide outline falls outside the rectangle, so the inset of 3 keeps it within
    // the picture's bounds.
    graphics().drawRect(hovered ? area.adjusted(3, 3, -3, -3) : area);
    graphics().endFill();
}

C_Cals::C_Cals(const QString& name, const Model& model, MyInterface::IHub& hub) : model_(model) {
    Sprite::setName(name);
    int number = 0;
    for (Month& month : months_) {
        month.setName(QString::number(++number));
        month.addChild(month.picture);
        month.on(Events::PointerOver, this, [&month] { month.drawBackground(true); });
        month.on(Events::PointerOut, this, [&month] { month.drawBackground(false); });
        // The month number is copied into the handler, but the year is read at the click, so a
        // change of year needs no new handlers.
        month.on(Events::Click, this, [this, &hub, number] {
            hub.Send(EVENT::CmdType::btnClick, MyInterface::YearMonth{model_.Year(), number});
        });
    }
    Update();
}

void C_Cals::Update() {
    removeChildren();
    drawn_ = 0;
    int number = 0;
    for (Month& month : months_) {
        month.calendar = std::make_unique<CalendarMini>(model_.Year(), ++number, LAYOUT::LEFT);
        // Registered before the drawing starts, so that a completion reported during DrawCalendar
        // is counted too.
        month.calendar->once(CalendarMini::DRAW_COMPLETE, this, &C_Cals::onDrawComplete);
        month.calendar->DrawCalendar(App::Scale);
    }
}

void C_Cals::onDrawComplete() {
    // Eleven reports only count; the twelfth goes on.
    if (++drawn_ < months_.size())
        return;
    for (Month& month : months_) {
        // A month taken off the grid while hovered may still carry its highlight.
        month.graphics().clear();
        month.picture.setBitmapData(month.calendar->GetCal());
        addChild(month);
    }
    Rotate();
}

void C_Cals::OnNotified(const QString& name, const MyInterface::Notice& /*data*/) {
    if (name == Model::YearUpdated)
        Update();
}

void C_Cals::Rotate() {
    const int columns = App::IsLandscape() ? 4 : 3;
    int index = 0;
    for (Month& month : months_) {
        // Index 5, June, stands in column 1 of row 1 in landscape and in column 2 of row 1 in
        // portrait.
        const int column = index % columns;
        const int row = index / columns;
        month.setPosition(column * month.picture.width(), row * month.picture.height());
        ++index;
    }
}

void C_Cals::DrawFace(bool pressed) {
    const double s = App::CellSize();
    graphics().clear();
    graphics().lineStyle(5 * s / 96, 0xFEFEF4);
    graphics().beginFill(pressed ? COLOR::BUTTON_DOWN : 0xFF80C0);
    graphics().drawRoundRect(0, 0, 2 * s, 0.75 * s, s / 6);
    graphics().endFill();
}

void C_Cals::Centre(DisplayObject& part) const {
    part.setPosition((width() - part.width()) / 2, (height() - part.height()) / 2);
}

} // namespace MyScene::YearPanel
