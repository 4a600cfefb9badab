/*
 * Lays out and paints the page from the stage's size and the cell size, and reports edits of the
 * field to the model. `layOut` paints the background, picks the places for the orientation,
 * redraws the item and styles the field; `fitLines` then trims the field's lines to the stage. The
 * constructor and `Resize` share both steps, but only the constructor keeps the line count, in
 * `madeLines_`. The item's part is skipped until `Render` has brought one.
 */
#include "MyWidget/MemoDetail/W_MemoDetail.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "MyWidget/DateRender.h"
#include "MyWidget/ItemIcon.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"
#include "TILE/F_BmpData.h"

using namespace Platform;
using MyClass::App;

namespace MyWidget::MemoDetail {
namespace {

constexpr Rgb FrameColor = 0x90CAF9;

struct Places {
    QPointF iconFrame;
    QPointF date;
    int dateWidth = 0;
    QPointF field;
    int fieldWidth = 0;
    int fieldHeight = 0;
};

// A page of 480 by 800 and a cell of 96 give a date width of 240, a field width of 360 and a field
// height of (800 - 144) / 3, cut to 218.
Places portraitPlaces(QSize page, double s) {
    return {.iconFrame = {0.625 * s, 1.125 * s},
            .date = {1.75 * s, 1.375 * s},
            .dateWidth = toInt(page.width() - 2.5 * s),
            .field = {0.625 * s, 2.25 * s},
            .fieldWidth = toInt(page.width() - 1.25 * s),
            .fieldHeight = toInt((page.height() - 1.5 * s) / 3)};
}

Places landscapePlaces(QSize page, double s, double iconFrameWidth) {
    const int half = page.width() / 2;
    const int row = toInt(iconFrameWidth + half + 0.125 * s);
    // Centres the icon frame and the half-page date as one row: a page 800 wide, a cell of 96 and
    // a frame of 99 give a row of 511 and a left edge of 144.
    const double left = toInt((page.width() - row) / 2.0);
    return {.iconFrame = {left, 0.125 * s},
            .date = {left + 1.05 * s, 0.375 * s},
            .dateWidth = half,
            .field = {left, 1.25 * s},
            .fieldWidth = toInt(half + s),
            .fieldHeight = toInt((page.height() - 1.5 * s) / 2)};
}

} // namespace

W_MemoDetail::W_MemoDetail(MyInterface::IModel& model) : model_(&model) {
    SetChanged(false);
    field_.input().setSettings({.autoCorrect = true});
    HideEditor();
    addChild(iconFrame_);
    addChild(icon_);
    addChild(date_);
    addChild(field_);
    madeLines_ = layOut();
    fitLines();
    // Connected last, so that nothing done while building counts as an edit.
    field_.on(Events::Change, this, [this] { SetChanged(true); });
}

void W_MemoDetail::Render(const MyDataClass::MyDataPtr& item) {
    if (!item)
        return;
    item_ = *item;
    drawItem();
    field_.input().setText(item->Memo.value_or(QString()));
}

void W_MemoDetail::ShowEditor() {
    field_.input().setVisible(true);
    field_.input().assignFocus();
}

void W_MemoDetail::HideEditor() {
    field_.input().setVisible(false);
}

void W_MemoDetail::SetChanged(bool changed) {
    changed_ = changed;
    // The model is held weakly and may be gone; `changed_` is kept regardless.
    if (model_)
        model_->SetByName(MyInterface::Entry::IsChanged, changed);
}

void W_MemoDetail::Resize() {
    layOut();
    fitLines();
}

// The field keeps the number of lines it was made with: a turn changes only its font and so its height.
// Only where those lines would run past the stage's bottom, as after a turn from a tall portrait, does it
// take as many as fit.
void W_MemoDetail::fitLines() {
    const double room = stage().stageHeight() - field_.y() - App::CellSize() / 32.0;
    int lines = madeLines_;
    // Starts from `madeLines_` each time, so that lines lost in a turn come back when there is
    // room again. One line stays even if it does not fit.
    field_.setNumberOfLines(lines);
    while (lines > 1 && field_.frameHeight() > room)
        field_.setNumberOfLines(--lines);
}

int W_MemoDetail::layOut() {
    const int cell = App::CellSize();
    const double r = cell / 96.0;
    // Must come before the places: in landscape they use the width of `iconFrame_`, which is drawn
    // here.
    drawBackground();

    const QSize page = stage().size();
    const Places places =
        App::IsLandscape() ? landscapePlaces(page, cell, iconFrame_.width()) : portraitPlaces(page, cell);
    iconFrame_.setPosition(places.iconFrame);
    icon_.setPosition(places.iconFrame + QPointF(toInt((iconFrame_.width() - cell) / 2), 0.25 * cell));
    date_.setPosition(places.date);
    dateWidth_ = places.dateWidth;
    // Needs the new `dateWidth_`, from which the date's bitmap is made.
    drawItem();

    const double fontSize = toInt(cell / 3.75);
    field_.setStyle({.size = fontSize, .color = 0x333333, .bold = true});
    field_.setBorder({.thickness = toInt(3 * r), .color = FrameColor, .cornerSize = toInt(15 * r)});
    field_.setWidth(places.fieldWidth);
    field_.setPosition(places.field);
    // At a cell of 96 the font size is 25; a place 218 high then holds 218 / 30, cut to 7 lines.
    return toInt(places.fieldHeight / (1.2 * fontSize));
}

void W_MemoDetail::Dispose() {
    removeFromParent();
    stage().clearFocus();
}

void W_MemoDetail::drawBackground() {
    const int cell = App::CellSize();
    const double r = cell / 96.0;
    const int line = roundToInt(2 * r);
    const double half = line / 2.0;
    graphics().clear();
    graphics().lineStyle(line, 0xCCCCCC, 1, Caps::Square, Joins::Miter);
    graphics().beginBitmapFill(TILE::tintedDots(0xDAD3C2));
    // Drawn half a stroke inside the stage, whose edge would otherwise cut the outline to half its
    // width.
    graphics().drawRect(QRectF({}, stage().size()).adjusted(half, half, -half, -half));
    graphics().endFill();

    Graphics& frame = iconFrame_.graphics();
    frame.clear();
    frame.lineStyle(3 * r, FrameColor);
    frame.beginFill(CONST::COLOR::OFFWHITE);
    frame.drawRoundRect(0, 0, cell, cell, 15 * r);
    frame.endFill();
}

void W_MemoDetail::drawItem() {
    if (!item_)
        return;
    const int cell = App::CellSize();
    icon_.setBitmapData(DrawItemIcon(*item_, {.dot = cell / 12, .textLabel = cell / 8}));
    BitmapData date(dateWidth_, cell);
    A_DateRender::getInstance().Render(date, item_->Date);
    date_.setBitmapData(date);
}

} // namespace MyWidget::MemoDetail
