/*
 * Cuts tiles out of a sheet and copies them to their places on a month grid or a thumbnail. The
 * geometry helpers give both the source rectangle and the target point for a cell size, so sheet,
 * target and `gridSize` must belong together. Because a copy replaces what lies under it, the
 * order of the calls decides what is seen where tiles overlap.
 */
#include "MyClass/Calendar/MySprite.h"

using namespace MyRes;
using namespace Platform;

namespace MyClass {
namespace {

constexpr Rgb MiniBlue = 0x2E5CFF;
constexpr Rgb MiniGreen = 0x009245;

} // namespace

MySprite::MySprite(BitmapData sheet, BitmapData layer, int gridSize)
    : spriteSheet_(std::move(sheet)), calendar_(std::move(layer)), gridSize_(gridSize) {}

// The full sheet holds the digits in each colour, so the colour merely picks another tile; compare
// `MySpriteMini::drawDate`.
void MySprite::drawDate(int day, int m, int n, DayColors::Digits color) {
    calendar_.copyPixels(spriteSheet_, GridSheet::digit(gridSize_, day, color),
                         GridSheet::digitAt(gridSize_, m, n));
}

void MySprite::drawBg(int id, int m, int n) {
    calendar_.copyPixels(spriteSheet_, GridSheet::background(gridSize_, id), cellAt(gridSize_, m, n));
}

void MySprite::drawBgTop(int id, int m, int n) {
    calendar_.copyPixels(spriteSheet_, GridSheet::headerStrip(gridSize_, id),
                         GridSheet::headerStripAt(gridSize_, m, n));
}

void MySprite::drawHeads(int firstWeekday) {
    for (int m = 0; m < 7; ++m) {
        // The sheet's heads are numbered from Sunday. With `firstWeekday` 1, column 0 takes head 1
        // and column 6 takes head (6 + 1) % 7 = 0, so Sunday closes the week.
        calendar_.copyPixels(spriteSheet_, GridSheet::weekdayHead(gridSize_, (m + firstWeekday) % 7),
                             GridSheet::weekdayHeadAt(gridSize_, m));
    }
}

void MySprite::drawShukujitu(int id, int m, int n, const QString& region) {
    calendar_.copyPixels(spriteSheet_, GridSheet::holidayName(gridSize_, region, id),
                         GridSheet::holidayNameAt(gridSize_, region, m, n));
}

void MySprite::drawMonth(int month) {
    // Cut by the badge sheet's geometry, unlike the other tiles here, so the sprite must have been
    // given a sheet of that kind. It lands in the layer's top left corner.
    calendar_.copyPixels(spriteSheet_, BadgeSheet::monthNumeral(gridSize_, month), {});
}

MySpriteMini::MySpriteMini(BitmapData sheet, BitmapData thumbnail, int gridSize)
    : spriteSheet_(std::move(sheet)), calendar_(std::move(thumbnail)), gridSize_(gridSize) {}

void MySpriteMini::drawDate(int day, int m, int n, DayColors::Digits color) {
    using DayColors::Digits;
    // The mini sheet is asked only for red or not red, so blue and green start out from the plain
    // digit.
    const QRect from = MiniSheet::digit(gridSize_, day, color == Digits::Red);
    const QPoint to = MiniSheet::digitAt(gridSize_, m, n);
    if (color == Digits::Plain || color == Digits::Red) {
        calendar_.copyPixels(spriteSheet_, from, to);
        return;
    }
    // A month has only a few such days, so their tiles are tinted instead of the whole sheet.
    BitmapData tile = spriteSheet_.copy(from);
    // The tint goes onto the cut copy, which leaves the digits of the sheet as they were for later
    // days.
    tile.colorTransform(ColorTransform::tint(color == Digits::Blue ? MiniBlue : MiniGreen));
    calendar_.copyPixels(tile, tile.rect(), to);
}

void MySpriteMini::drawBg(int id, int m, int n) {
    // Lands on the same point as the digit of that cell, so whichever of the two is drawn later
    // replaces the other where they overlap.
    calendar_.copyPixels(spriteSheet_, MiniSheet::tile(gridSize_, id), MiniSheet::digitAt(gridSize_, m, n));
}

void MySpriteMini::drawLetters(int firstWeekday) {
    for (int m = 0; m < 7; ++m) {
        calendar_.copyPixels(spriteSheet_, MiniSheet::weekdayLetter(gridSize_, (m + firstWeekday) % 7),
                             MiniSheet::weekdayLetterAt(gridSize_, m));
    }
}

void MySpriteMini::drawMonthName(int month, bool right) {
    calendar_.copyPixels(spriteSheet_, MiniSheet::monthName(gridSize_, month),
                         MiniSheet::monthNameAt(gridSize_, right));
}

} // namespace MyClass
