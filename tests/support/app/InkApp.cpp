/*
 * Turns a user's actions in the ink scene into pointer, touch and key input, and reads the
 * resulting ink back from the pad, the month's bitmap or the day's file. Gestures look their
 * targets up among the objects shown at that moment, so `open` has to come first, and a missing
 * target throws. The day's file is read and written directly in the device's storage, so it trails
 * the pad until the delayed save has run.
 */
#include "support/app/InkApp.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "MyDataClass/D_ChunkIO.h"
#include "MyScene/Bar/G_GridBmpFromShape.h"
#include "MyScene/InkPanel/Grid/GridOverlays.h"
#include "MyScene/InkPanel/Pad/C_DateLabel.h"
#include "MyScene/InkPanel/Pad/C_DrawingPad.h"
#include "MyScene/InkPanel/Tools/C_ColorMenu.h"
#include "MyScene/Shared/C_SelectArrow.h"
#include "Platform/Core/Dates.h"
#include "Platform/Storage/Files.h"

#include <stdexcept>

using namespace MyScene::InkPanel;
using MyClass::App;
using MyDataClass::D_ChunkIO;

namespace Testing {
namespace {

template <class T>
T& shown() {
    T* object = findShown<T>();
    if (!object)
        throw std::runtime_error(std::string("Not shown: ") + typeid(T).name());
    return *object;
}

/// The middle of one of the equal parts of a bar, whichever way it lies.
QPointF partOf(const Platform::DisplayObject& bar, int part, int parts) {
    const QRectF bounds = bar.boundsIn(Platform::stage());
    // The half puts the point in the middle of its part: part 1 of 4 lies at 0.375 of the length,
    // part 0 of 1 at the centre.
    const double along = (part + 0.5) / parts;
    return App::IsLandscape() ? QPointF(bounds.center().x(), bounds.top() + along * bounds.height())
                              : QPointF(bounds.left() + along * bounds.width(), bounds.center().y());
}

QPointF penCentre(int pen) {
    return partOf(*findAll<B_MenuBtn>(shown<C_Menu2>()).at(static_cast<std::size_t>(pen)), 0, 1);
}

} // namespace

void InkApp::open(QDate day) {
    setSetting(MyClass::Setting::InputMode, "ink");
    tapDay(day);
    // The result is dropped; the call is there to throw if the tap did not bring up the pad.
    shown<C_DrawingPad>();
}

void InkApp::switchTo(QDate day) {
    tapDay(day);
    advance(50);
}

void InkApp::undo(int times) {
    for (int i = 0; i < times; ++i)
        key('Z', Ctrl);
}

void InkApp::redo(int times) {
    for (int i = 0; i < times; ++i)
        key('Y', Ctrl);
}

QPointF InkApp::onPad(QPointF point) {
    return shown<C_DrawingPad>().localToGlobal(point);
}

void InkApp::pickAt(QPointF point) {
    const QPointF arrow = shown<MyScene::Shared::C_SelectArrow>().position();
    // A hundred moves 16 ms apart take 1.6 seconds, so a way of 500 stage pixels is covered in
    // steps of 5.
    drag(onPad(arrow), onPad(point), 100);
    tap(onPad(point));
}

void InkApp::twoFingers(QPointF firstMove, QPointF secondMove) {
    const QPointF middle = onPad(QPointF(GridMax(), GridMax()) / 2);
    // The 100 pixels are added after the conversion, so the fingers start 200 stage pixels apart
    // whatever the pad's scale. Moves of (-50, 0) and (50, 0) spread them to 300; equal moves keep
    // the distance.
    const QPointF first = middle - QPointF(100, 0);
    const QPointF second = middle + QPointF(100, 0);
    touchBegin(1, first);
    touchBegin(2, second);
    touchMove(1, first + firstMove);
    touchMove(2, second + secondMove);
    touchEnd(1, first + firstMove);
    touchEnd(2, second + secondMove);
    advance(50);
}

void InkApp::tapPen(int pen) {
    tap(penCentre(pen));
}

void InkApp::holdPen(int pen) {
    press(penCentre(pen));
    // The clock moves while the button is still down, so a timer for the hold fires before the
    // release.
    advance(C_Menu2::HoldMilliseconds);
    release(penCentre(pen));
}

void InkApp::tapTool(Tool tool) {
    tap(partOf(*findAll<MyScene::Bar::C_BmpTilesFromShape>(shown<C_Menu2>()).at(0), tool, Tool::ToolCount));
}

void InkApp::tapSwatch(int position) {
    tap(partOf(shown<C_ColorMenu>(), position, C_ColorMenu::SwatchCount));
}

void InkApp::tapFooter(int cell, int cells) {
    for (const auto* bar : findAll<MyScene::Bar::G_GridBmpFromShape>(stage())) {
        // The header is a bar of the same class and has to be passed over.
        if (bar->isShown() && bar != &header())
            return tapCell(*bar, cell, cells);
    }
    throw std::runtime_error("No footer is shown");
}

QString InkApp::dayPath(QDate day) const {
    return storagePath("InkData/" + day.toString("yyyy/MM/dd") + ".ink");
}

InkApp::Strokes InkApp::stored(QDate day) const {
    const auto file = Platform::Files::read(dayPath(day));
    // A file that cannot be read gives the same empty result as a day without one.
    return file.ok() ? D_ChunkIO::ReadDay(file.bytes).GetLastData().Strokes : Strokes();
}

InkApp::Strokes InkApp::saved(QDate day) {
    advance(D_BitFlag::DELAY);
    return stored(day);
}

void InkApp::store(QDate day, const Strokes& strokes) {
    if (!Platform::Files::write(dayPath(day), D_ChunkIO::WriteDay(strokes)))
        throw std::runtime_error("Cannot write the day's file");
    showMonth(day.year(), day.month());
}

QRect InkApp::inkOnPad() {
    return shown<C_DrawingPad>().CanvasData().visibleBounds();
}

QImage InkApp::padPicture() {
    return shown<C_DrawingPad>().CanvasData().image().copy();
}

QRect InkApp::inkInMonth(QDate day) {
    const auto cell = MyClass::aUtil::GetMNfromDate(Platform::localTime(day)).value();
    const int s = App::CellSize();
    // The copy begins at the tile's corner, so the bounds are relative to the tile. With m 3 and n
    // 2 at cell size 96, it takes the square at (288, 192).
    return App::InkBitmapData.copy({cell.m * s, cell.n * s, s, s}).visibleBounds();
}

QString InkApp::dayLabel() {
    return shown<C_DateLabel>().text();
}

QPointF InkApp::cursorCentre() {
    const auto& grid = *findAll<MyScene::Shared::C_Grid>(Platform::stage()).at(0);
    return grid.localToGlobal(grid.GetPointFromGridIndex(grid.GetIndex()) +
                              QPointF(0.5, 0.5) * App::CellSize());
}

} // namespace Testing
