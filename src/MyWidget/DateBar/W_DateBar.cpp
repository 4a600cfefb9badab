/*
 * Shows a day as a bitmap centred on a patterned strip. `Resize` settles the size, repaints the
 * strip and puts in a new bitmap, so it has to end by writing the stored date again; `UpdateDate`
 * alone draws into the bitmap at hand.
 */
#include "MyWidget/DateBar/W_DateBar.h"

#include "MyClass/Shell/App.h"
#include "MyWidget/DateRender.h"
#include "Platform/Display/Stage.h"
#include "TILE/Tiles.h"

using namespace Platform;
using MyClass::App;

namespace MyWidget::DateBar {

W_DateBar::W_DateBar(int width, int height) : size_(width, height) {
    Sprite::setName("DateBar");
    addChild(picture_);
    W_DateBar::Resize();
}

void W_DateBar::UpdateDate(const QDateTime& date) {
    date_ = date;
    BitmapData pixels = picture_.bitmapData();
    A_DateRender::getInstance().Render(pixels, date);
}

void W_DateBar::Resize() {
    const int cell = App::CellSize();
    size_ = {size_.width() == -1 ? stage().stageWidth() : std::max(1, size_.width()),
             size_.height() == -1 ? cell : std::max(1, size_.height())};

    graphics().clear();
    graphics().beginBitmapFill(TILE::pinkChecks());
    graphics().drawRect(QRect({}, size_));
    graphics().endFill();

    // At most six cells wide and half a cell high: with a cell of 96, a strip 400 wide gets 400 by
    // 48, a wider one up to 576.
    const BitmapData pixels(std::min(6 * cell, size_.width()), cell / 2.0);
    picture_.setBitmapData(pixels);
    picture_.setPosition((size_.width() - pixels.width()) / 2.0, (size_.height() - pixels.height()) / 2.0);
    UpdateDate(date_);
}

} // namespace MyWidget::DateBar
