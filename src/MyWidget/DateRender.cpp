/*
 * Writes a day into a picture in three layouts that share one entry. `Render` clears the picture,
 * turns the date into the day to be shown and passes it with the stored texts to the layout's
 * `draw`. Font sizes and distances follow the cell size, mostly in 96ths of it, and coloured edges
 * are made by glow filters over what has been drawn so far.
 */
#include "MyWidget/DateRender.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/DateTable.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Text/TextField.h"

using namespace Platform;
using MyClass::App;

namespace MyWidget {
namespace {

TextField boldText(const QString& text, int size, Rgb color) {
    return TextField({.size = static_cast<double>(size), .color = color, .bold = true}, text);
}

void outline(BitmapData& picture, Rgb color, double blur) {
    picture.applyFilter(GlowFilter{.color = color, .blurX = blur, .blurY = blur, .strength = 8});
}

/// `share` is the line's height as a part of half the picture's.
void drawCardLine(BitmapData& picture, const QString& text, double top, double share) {
    const TextField field = boldText(text, 21 * App::CellSize() / 96, 0x333333);
    // Scales the text to its share of half the height: in a picture 100 high, a text 25 high with
    // share 0.9 gets 50 / 25 * 0.9 = 1.8 and stands 45 high. The width follows the same scale
    // unless the line would then be too wide.
    const double scale = picture.height() / 2.0 / field.textHeight() * share;
    const double across = std::min(scale, picture.width() / (field.textWidth() + 2 * TextField::Gutter));
    const double left = (picture.width() - field.width() * across) / 2;
    picture.draw(field, scaleThenMove(across, scale, left, top));
}

} // namespace

void DateRender::Render(BitmapData& picture, const QDateTime& date) const {
    // Clearing comes first, so an invalid date leaves an empty picture and not the previous day.
    picture.clear();
    if (date.isValid())
        draw(picture, texts_, MyClass::displayedDay(date));
}

void MemoDetail::A_DateRender::draw(BitmapData& picture, const DateTexts& texts, QDate day) const {
    constexpr Rgb Blue = 0x2196F3;
    const int cell = App::CellSize();
    const double r = cell / 96.0;
    const TextField field = boldText(texts.longForm(day), cell / 2, Blue);

    // Margins keep a short text from being pulled too wide.
    const double margin = field.text().size() < 13 ? cell : 0;
    const double stretch = picture.width() / (field.textWidth() + 12 * r + 2 * margin);
    // A stretched or squeezed text still leaves room for its outlines on the right.
    const double left = 8 * r + 0.75 * margin;
    // At least 1, so that a very narrow picture cannot turn the scale to zero or mirror the text.
    const double room = std::max(1.0, picture.width() - left - 8 * r);
    picture.draw(field, scaleThenMove(std::min(stretch, room / field.width()), 1, left, 0));
    // Each filter works on the result of the one before, so the blue edge goes round the white
    // one; exchanged, white would be outermost.
    outline(picture, 0xFFFFFF, 8 * r);
    outline(picture, Blue, 8 * r);
}

void MemoCard::A_DateRender::draw(BitmapData& picture, const DateTexts& texts, QDate day) const {
    drawCardLine(picture, texts.monthDay(day), 0, 0.9);
    drawCardLine(picture, texts.weekday(day), picture.height() / 2.0, 0.8);
}

void DateBar::A_DateRender::draw(BitmapData& picture, const DateTexts& texts, QDate day) const {
    constexpr Rgb HUCHI_COLOR1 = CONST::COLOR::OFFWHITE;
    constexpr Rgb HUCHI_COLOR2 = 0xFF80C0;
    const int cell = App::CellSize();
    const double r = cell / 96.0;
    const TextField field = boldText(texts.longForm(day), 31 * cell / 96, 0xB260E8);

    // Room for the edges, 16 on each side with a cell of 96. The text gets a picture of its own so
    // that its edges count when its bounds are measured.
    const int margin = cell / 6;
    BitmapData work(field.width() + 2 * margin, field.height() + 2 * margin);
    work.draw(field, QTransform::fromTranslate(margin, margin));
    outline(work, HUCHI_COLOR1, toInt(10 * r));
    outline(work, HUCHI_COLOR2, toInt(8 * r));

    CentreByBounds(picture, work);
}

QString DateBar::A_DateRender::MonthDayFormat(const QString& locale) {
    static const QHash<QString, QString> formats = [] {
        QHash<QString, QString> table;
        for (const auto* tag : {"JA-JP", "ZH-CN", "ZH-HK", "ZH-MO", "ZH-SG", "ZH-TW", "KO-KR", "RU-RU",
                                "UK-UA", "FR-BE", "TH-TH", "HU-HU"})
            table.insert(QString::fromLatin1(tag), QString(""));
        return table;
    }();
    return formats.value(locale.toUpper(), QString(""));
}

void DateRender::CentreByBounds(BitmapData& destination, const BitmapData& work) {
    destination.clear();
    const QRect bounds = work.visibleBounds();
    // Also keeps the division below from meeting a width of zero.
    if (bounds.isEmpty())
        return;
    // Bounds 600 wide in a destination of 480 give 0.8 and start at 0; bounds of 300 keep their
    // width and start at 90.
    const double across = std::min(1.0, static_cast<double>(destination.width()) / bounds.width());
    const int left = toInt((destination.width() - bounds.width() * across) / 2);
    // Negative when the text is taller than the destination, which then cuts it above and below
    // alike.
    const int top = (destination.height() - bounds.height()) / 2;
    destination.draw(work.copy(bounds), scaleThenMove(across, 1, left, top));
}

} // namespace MyWidget
