/*
 * Draws a board of stamps and turns presses into hub commands, either for the stamp list or for
 * one row of favourites. The tiles are one repeated bitmap, and pictures_ has a slot for each
 * cell. Model notices arrive after the model has changed, so a handler builds the one new picture
 * from the present state and just moves the others. A new cell size rebuilds all of them.
 */
#include "MyScene/StampPanel/StampBoards.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyShape/ToolIcons.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::StampPanel {
namespace {

BitmapData makeTile(double s, bool pinned) {
    const Rgb color = pinned ? 0xF48FB1 : 0xF8BBD0;
    Shape square;
    square.graphics().lineStyle(1, color, 0.5);
    square.graphics().beginFill(color, 0.5);
    // The inset of 2 on each side leaves a gap of 4 between neighbouring tiles when the bitmap
    // repeats.
    square.graphics().drawRoundRect(2, 2, s - 4, s - 4, s / 5);
    square.graphics().endFill();
    if (pinned)
        MyShape::S_Pin().DrawOn(square.graphics(), {s / 4, s / 4}, s / 2);
    square.setFilters({BevelFilter{.highlightColor = pinned ? 0xF8BBD0U : 0xFCE4ECU,
                                   .highlightAlpha = 0.8,
                                   .shadowColor = 0xF06292,
                                   .shadowAlpha = 0.8}});
    BitmapData tile(s, s, 0xFFFCE4EC);
    tile.draw(square);
    return tile;
}

} // namespace

StampBoard::StampBoard(Model& model, MyInterface::IHub& hub, bool isFav)
    : model_(model), hub_(hub), isFav_(isFav),
      look_(isFav ? model.kind().row : model.kind().grid), cells_{{},
                                                                  Columns,
                                                                  isFav ? 1 : MyRes::MaxStamps / Columns} {
    // cellSize_ is still 0, so this first call gets past the test in Resize and fills pictures_.
    StampBoard::Resize();
    RegisterEvents();
}

void StampBoard::Resize() {
    if (cellSize_ == App::CellSize())
        return;
    cellSize_ = App::CellSize();
    cells_.size = QSizeF(cells_.columns, cells_.rows) * cellSize_;
    pictures_.clear();
    for (int index = 0; cells_.has(index); ++index)
        pictures_.push_back(makePicture(index));
    StampBoard::Redraw();
}

void StampBoard::Redraw() {
    graphics().clear();
    graphics().beginBitmapFill(makeTile(cellSize_, isFav_));
    graphics().drawRect({{}, cells_.size});
    graphics().endFill();
    requestLayout();
}

// Registering and removing both go by this list, so they stay matched.
QStringList StampBoard::notifications() const {
    return isFav_ ? QStringList{Changed::Favourite} : QStringList{Changed::StampAdded, Changed::StampRemoved};
}

void StampBoard::RegisterEvents() {
    on(Events::PointerDown, this, &StampBoard::onPress);
    for (const QString& notification : notifications())
        model_.AddListener(this, notification);
}

void StampBoard::RemoveEvents() {
    off(Events::PointerDown, this);
    for (const QString& notification : notifications())
        model_.RemoveListener(this, notification);
}

std::optional<QRectF> StampBoard::GetBtnRect(QPointF point) const {
    const int index = GetBtnIndex(point);
    return index < 0 ? std::nullopt : std::optional(cells_.cell(index));
}

std::unique_ptr<Bitmap> StampBoard::makePicture(int index) {
    const BitmapData stamp = isFav_ ? model_.GetFavStampBitmapData(index) : model_.GetStampBitmapData(index);
    if (!stamp)
        return nullptr;
    BitmapData scaled(stamp.width() * look_.scale, stamp.height() * look_.scale);
    scaled.draw(stamp, scaleThenMove(look_.scale, look_.scale), {.smooth = look_.smooth});
    auto picture = std::make_unique<Bitmap>(scaled);
    // The child is the object on the heap, so moving its pointer within pictures_ does not disturb
    // it.
    addChild(*picture);
    return picture;
}

void StampBoard::insertAt(int index) {
    // The last slot is empty here, because the model refuses a stamp once MaxStamps are listed;
    // this needs MaxStamps to be a multiple of Columns. Dropping the slot before the insertion
    // keeps one for each cell.
    pictures_.pop_back();
    pictures_.insert(pictures_.begin() + index, makePicture(index));
    requestLayout();
}

void StampBoard::removeAt(int index) {
    pictures_.erase(pictures_.begin() + index);
    // A null slot at the end makes up for the erased one.
    pictures_.emplace_back();
    requestLayout();
}

void StampBoard::updateAt(int index) {
    // The favourites may have more slots than this row shows.
    if (!cells_.has(index))
        return;
    pictures_[static_cast<std::size_t>(index)] = makePicture(index);
    requestLayout();
}

void StampBoard::requestLayout() {
    for (int index = 0; const auto& picture : pictures_) {
        if (picture)
            picture->setPosition(cells_.cell(index).center() - picture->localBounds().center());
        ++index;
    }
}

void StampBoard::onPress(PointerEvent& press) {
    press.stopPropagation();
    const int index = GetBtnIndex(press.stage);
    if (index < 0 || !pictures_[static_cast<std::size_t>(index)])
        return;
    // With a pressSide of 0.5 and cells of 96 the margin is 24, leaving a square of 48 in the
    // middle. A press outside it is swallowed without a command.
    const double margin = (1 - look_.pressSide) * cellSize_ / 2;
    const QRectF rect = cells_.cell(index).adjusted(margin, margin, -margin, -margin);
    if (Platform::contains(rect, globalToLocal(press.stage))) {
        // The rectangle is in the board's coordinates, so the board goes along for the receiver to
        // convert it.
        hub_.Send(isFav_ ? EVENT::CmdType::OnStamp2Pressed : EVENT::CmdType::OnStampPressed,
                  MyInterface::StampPress{index, index, rect, this, isFav_});
    }
}

void C_StampPanel::OnNotified(const QString& name, const MyInterface::Notice& data) {
    if (name == Changed::StampAdded)
        insertAt(data.index);
    else if (name == Changed::StampRemoved)
        removeAt(data.index);
}

void C_StampPanel2::OnNotified(const QString& name, const MyInterface::Notice& data) {
    if (name == Changed::Favourite)
        updateAt(data.index);
}

} // namespace MyScene::StampPanel
