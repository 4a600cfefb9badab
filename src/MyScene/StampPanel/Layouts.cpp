/*
 * Works out the top-left corner of each part of the scene and moves the named part there. Set
 * takes fresh measures on every call, builds the table for the present orientation and looks the
 * name up in it; a part with an unknown name stays where it is. The arrow strip and the stamp
 * boards follow the size of the calendar window, so they need placing again when its rows or
 * columns change.
 */
#include "MyScene/StampPanel/Layouts.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyScene/Bar/IconLook.h"
#include "MyScene/Shared/Reach.h"
#include "Platform/Display/Stage.h"

#include <map>

using MyClass::App;

namespace MyScene::StampPanel {
namespace {

using Places = std::map<QString, QPointF>;

struct Measures {
    double s = App::CellSize();
    double shadow = Bar::shadowStrip(App::CellSize());
    double width = Platform::stage().stageWidth();
    double height = Platform::stage().stageHeight();
    double logo = MyClass::Layout::GetLogoSize();
};

// Where the stage is too small the spare is negative, and 0 keeps the boards from sliding back
// over the arrow strip.
double halfOfSpare(double spare) {
    return std::max(0.0, spare / 2);
}

Places L_Port(const Measures& m, double rows) {
    const double left = m.width / 2 - 3.5 * m.s;
    const double strip = (1 + rows) * m.s + m.shadow;
    // With cells of 50, three rows, a height of 800 and a logo of 50, the spare is 800 - 650 - 50
    // = 100, so the boards start at 250 + 50 = 300.
    const double boards = (2 + rows) * m.s + halfOfSpare(m.height - (10 + rows) * m.s - m.logo);
    return {{Part::Header, {0, 0}},
            {Part::Calendar, {left, 0}},
            {Part::Grid, {left, m.s}},
            {Part::Arrows, {0, strip}},
            {Part::AddBtn, {m.width - 3 * m.s, strip}},
            {Part::DelBtn, {m.width - 3 * m.s, strip}},
            {Part::Favourites, {left, boards}},
            {Part::Stamps, {left, boards + 1.5 * m.s}},
            {Part::Footer, {0, m.height - m.s - m.logo}},
            {Part::Logo, {0, m.height - m.logo}}};
}

Places L_Land(const Measures& m, double columns) {
    const double top = halfOfSpare(m.height - 6.5 * m.s - m.logo);
    const double strip = (1 + columns) * m.s + m.shadow;
    const double boards = (2 + columns) * m.s + halfOfSpare(m.width - (10 + columns) * m.s);
    return {{Part::Header, {0, 0}},
            {Part::Calendar, {m.s, top - 0.5 * m.s}},
            {Part::Grid, {m.s, top + 0.5 * m.s}},
            {Part::Arrows, {strip, 3 * m.s}},
            {Part::AddBtn, {strip, 0}},
            {Part::DelBtn, {strip, 0}},
            {Part::Favourites, {boards, top}},
            {Part::Stamps, {boards, top + 1.5 * m.s}},
            {Part::Footer, {Shared::keptWithin(std::max(m.width - m.s, 11.5 * m.s), m.s, 0, m.width), 0}},
            {Part::Logo, {m.s - m.shadow, m.height - m.logo}}};
}

} // namespace

void L::Set(const QString& name, const MyInterface::LayoutPart& part, std::optional<QPointF> origin) {
    // Without an origin the window counts as having no rows or columns, which moves the strip and
    // the boards up against the header side.
    const QPointF shown = origin.value_or(QPointF());
    const Places places = App::IsLandscape() ? L_Land({}, shown.x()) : L_Port({}, shown.y());
    if (const auto place = places.find(name); place != places.end())
        part.Move(place->second.x(), place->second.y());
}

} // namespace MyScene::StampPanel
