/*
 * Works out where the memo scene's parts stand and how large the date bar and list are, from the
 * cell, the stage and its orientation. `L::Set` builds the whole table for the current orientation
 * and moves the one part named. The size methods repeat the table's offsets, so both must change
 * together.
 */
#include "MyScene/MemoPanel/L.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyScene/Shared/Reach.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"

#include <map>

using namespace Platform;
using MyClass::App;

namespace MyScene::MemoPanel {
namespace {

using Places = std::map<QString, QPointF>;

constexpr double DateBarCells = 0.75;

double logoTop() {
    return stage().stageHeight() - MyClass::Layout::GetLogoSize();
}

Places portrait(double rows) {
    const double s = App::CellSize();
    // Centres seven columns: at a cell of 96 on a stage 800 wide, 400 - 336 = 64.
    const double left = stage().stageWidth() / 2.0 - 3.5 * s;
    // With 5 rows the date bar starts at 6.25 cells and, being 0.75 high, ends at 7, where the
    // list begins.
    return {{Part::Header, {0, 0}},
            {Part::Calendar, {left, 0}},
            {Part::Grid, {left, s}},
            {Part::DateBar, {0, (1.25 + rows) * s}},
            {Part::ItemHolder, {0, (2 + rows) * s}},
            {Part::Footer, {0, logoTop() - s}},
            {Part::Logo, {0, logoTop()}}};
}

Places landscape(double columns) {
    const double s = App::CellSize();
    const int headerWidth = App::CellSize() - App::CellSize() / 6;
    // Centres 6.5 cells above the logo, never below zero: at a cell of 96 and a logo top of 800 it
    // is 88.
    const double top = std::max(0.0, (logoTop() - 6.5 * s) / 2);
    const double width = stage().stageWidth();
    return {{Part::Header, {0, 0}},
            {Part::Calendar, {s, top - 0.5 * s}},
            {Part::Grid, {s, top + 0.5 * s}},
            {Part::DateBar, {(1.25 + columns) * s, 0}},
            {Part::ItemHolder, {(1.25 + columns) * s, DateBarCells * s}},
            {Part::Footer, {Shared::keptWithin(std::max(width - s, 11.5 * s), s, 0, width), 0}},
            {Part::Logo, QPointF(headerWidth, logoTop())}};
}

int listWidth(int columns) {
    // Takes the 1.25 cells and the columns left of the list, and one more cell on its right. With
    // 7 columns at a cell of 96 that is 888, which leaves 392 of 1280.
    const double taken = App::IsLandscape() ? (2.25 + columns) * App::CellSize() : 0;
    return std::max(1, toInt(stage().stageWidth() - taken));
}

} // namespace

void L::Set(const QString& name, const MyInterface::LayoutPart& part, std::optional<QPointF> origin) {
    // Without an origin the window counts as empty. Only the date bar and the item holder depend
    // on it; a name not in the table leaves the part where it is.
    const QPointF window = origin.value_or(QPointF());
    const Places places = App::IsLandscape() ? landscape(window.x()) : portrait(window.y());
    if (const auto place = places.find(name); place != places.end())
        part.Move(place->second.x(), place->second.y());
}

QSize L::DateBarSize(QPoint window) {
    return {listWidth(window.x()), toInt(DateBarCells * App::CellSize())};
}

QSize L::ListSize(QPoint window) {
    // In portrait the list starts at 2 + rows cells and ends at the footer, one cell above the
    // logo: 5 rows, a cell of 96 and a logo top of 1000 give 1000 - 768 = 232.
    const double cellsTaken = App::IsLandscape() ? DateBarCells : 3 + window.y();
    return {listWidth(window.x()), std::max(1, toInt(logoTop() - cellsTaken * App::CellSize()))};
}

} // namespace MyScene::MemoPanel
