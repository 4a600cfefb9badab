/*
 * Computes where each part of the scene stands, in cell sizes, for portrait and for landscape.
 * Each call builds the whole table of positions from the stage size and the size of the calendar
 * window, then moves the one part whose name was given.
 */
#include "MyScene/InkPanel/Layouts.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyScene/Bar/IconLook.h"
#include "MyScene/Shared/Reach.h"
#include "Platform/Display/Stage.h"

using MyClass::App;
using MyInterface::LayoutPart;
using Platform::stage;

namespace MyScene::InkPanel {
namespace {

struct Place {
    QLatin1String name;
    QPointF point;
};

// A name that is missing from the table leaves its part where it is, as happens to the logo in
// landscape.
void place(const QString& name, const LayoutPart& part, std::initializer_list<Place> table) {
    for (const Place& entry : table) {
        if (entry.name == name)
            part.Move(entry.point.x(), entry.point.y());
    }
}

/// What lies on either side of something centred in a space; 0 when it does not fit.
double spare(double space, double needed) {
    return std::max(0.0, (space - needed) / 2);
}

} // namespace

void L_Port::Set(const QString& name, const LayoutPart& part, std::optional<QPointF> origin) {
    const double s = App::CellSize();
    const double rows = origin.value_or(QPointF()).y();
    // Half of the seven calendar columns. The pad is 7.5 cells wide, so it starts a quarter cell
    // further left to share the same middle.
    const double left = stage().stageWidth() / 2.0 - 3.5 * s;
    const double bottom = stage().stageHeight() - MyClass::Layout::GetLogoSize();
    // Header, window rows and toolbar take 2 + rows cells, pad and footer another 8.5. With s =
    // 40, two rows and bottom = 600, 500 pixels are needed, 50 are spare on either side, and the
    // pad starts at 160 + 50 = 210.
    const QPointF pad(left - s / 4, (2 + rows) * s + spare(bottom, (10.5 + rows) * s));
    place(name, part,
          {{Part::Header, {0, 0}},
           {Part::Calendar, {left, 0}},
           {Part::GridBitmap, {left, s}},
           {Part::Menu2, {0, (1 + rows) * s + Bar::shadowStrip(App::CellSize())}},
           {Part::DrawingPad, pad},
           {Part::DateLabel, pad + QPointF(s, s) / 4},
           {Part::ColorMenu, {0, bottom - s}},
           {Part::Footer, {0, bottom - s}},
           {Part::Footer2, {0, bottom - s}},
           {Part::Logo, {0, bottom}}});
}

void L_Land::Set(const QString& name, const LayoutPart& part, std::optional<QPointF> origin) {
    const double s = App::CellSize();
    const double columns = origin.value_or(QPointF()).x();
    const double width = stage().stageWidth();
    const double top = spare(stage().stageHeight(), 7.5 * s);
    const QPointF pad((2 + columns) * s + spare(width, (10.5 + columns) * s), top);
    // The footer wants the right edge, but no less than 11.5 cells, which is where the pad ends
    // with two columns and nothing spare.
    const QPointF footer(Shared::keptWithin(std::max(width - s, 11.5 * s), s, 0, width), 0);
    place(name, part,
          {{Part::Header, {0, 0}},
           {Part::Calendar, {s, top}},
           {Part::GridBitmap, {s, s + top}},
           {Part::Menu2, {(1 + columns) * s + Bar::shadowStrip(App::CellSize()), 0}},
           {Part::DrawingPad, pad},
           {Part::DateLabel, pad + QPointF(s, s) / 4},
           {Part::ColorMenu, {width - s, 0}},
           {Part::Footer, footer},
           {Part::Footer2, footer}});
}

} // namespace MyScene::InkPanel
