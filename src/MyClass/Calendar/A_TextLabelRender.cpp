#include "MyClass/Calendar/A_TextLabelRender.h"

#include "CONST/Const.h"
#include "MyClass/Shell/App.h"
#include "MyDataClass/MyData.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Parallel.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/Clusters.h"
#include "Platform/Text/TextField.h"
#include "UI/F_ColorPalette.h"

#include <QSet>

#include <algorithm>

using namespace MyDataClass;
using namespace Platform;

namespace MyClass {
namespace {

constexpr int CacheMebibytes = 6;
// Each thread first loads fonts of its own, which costs about as much as a few labels; and the threads take
// turns at the font database, so that more than a few make no difference.
constexpr qsizetype LabelsAThread = 12;
constexpr qsizetype MostLabelThreads = 2;
constexpr Rgb NoBar = 0xFFFFFF;
// Below this a condensed text cannot be read, and its end gives way to an ellipsis instead.
constexpr double NarrowestCaption = 0.6;
// In UTF-16 units: more than any bar can show, so shortening may start there.
constexpr int LongestCaption = 160;

// In cells. A bar that goes on into the next day runs out of its picture, so it ends square there.
struct BarSpan {
    double left;
    double width;
};

BarSpan spanOf(int zindex) {
    switch (zindex) {
    case PeriodPlace::Single: return {0.025, 0.975};
    case PeriodPlace::First: return {0.025, 1.1};
    case PeriodPlace::Middle: return {-0.05, 1.2};
    case PeriodPlace::Last: return {-0.05, 1.0315};
    default: return {0.05, 0.9};
    }
}

int barHeight(int s) {
    return toInt(0.225 * s);
}

void drawBar(BitmapData& destination, int s, double left, double width, Rgb color, double alpha) {
    if (color == NoBar)
        return;
    Shape bar;
    bar.graphics().beginFill(color, alpha);
    bar.graphics().drawRoundRect(left, 0.025 * s, width, barHeight(s), 10.0 * s / 96);
    bar.graphics().endFill();
    destination.draw(bar);
}

// Centred in a picture of that size; a longer text is condensed, but no further than to `narrowest`.
BitmapData renderText(const QString& text, int fontSize, QSize size, double narrowest) {
    const TextStyle style{.family = CONST::_text::FONT, .size = static_cast<double>(fontSize), .bold = true};
    const double room = size.width() - 2 * TextField::Gutter;
    TextField field(style, text);
    for (QString kept = capByClusters(text, LongestCaption);
         field.textWidth() * narrowest > room && !kept.isEmpty();) {
        kept = withoutLastCluster(kept).trimmed();
        field.setText(kept + u'…');
    }
    const double width = field.textWidth();
    const double squeeze = width > room ? room / width : 1;
    const int left = toInt(TextField::Gutter * (1 - squeeze) + std::max(room - width * squeeze, 0.0) / 2);
    const int top = roundToInt((size.height() - style.lineHeight()) / 2 - TextField::Gutter);

    BitmapData picture(size.width(), size.height());
    picture.draw(field, scaleThenMove(squeeze, 1, left, top));
    return picture;
}

// Centres the drawn pixels. Those too wide for the destination are squeezed across, never in height.
void drawFitted(BitmapData& destination, const BitmapData& emoji, int s) {
    const QRect bounds = emoji.visibleBounds();
    if (bounds.isEmpty())
        return;
    const int top = (destination.height() - bounds.height()) / 2;
    if (bounds.width() < destination.width()) {
        destination.blendPixels(emoji, bounds, {(destination.width() - bounds.width()) / 2, top});
        return;
    }
    const double margin = bounds.width() < 1.9 * s ? 0.05 * s : 0;
    const double squeeze = destination.width() / (bounds.width() + 2 * margin);
    destination.draw(emoji, scaleThenMove(squeeze, 1, (margin - bounds.x()) * squeeze, top - bounds.y()));
}

// The picture seen through its own alpha: solid pixels stay, and the day shows a little more through a bar.
BitmapData maskedByItself(const BitmapData& picture) {
    QImage image = picture.image();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [](QRgb pixel) {
            const auto masked = [alpha = qAlpha(pixel)](int value) { return (value * alpha + 127) / 255; };
            return qRgba(masked(qRed(pixel)), masked(qGreen(pixel)), masked(qBlue(pixel)),
                         masked(qAlpha(pixel)));
        });
    }
    return BitmapData(image);
}

} // namespace

A_TextLabelRender::A_TextLabelRender()
    : gridSize_(App::CellSize()), glow_{.color = 0xFFFFFA,
                                        .blurX = 4.0 * gridSize_ / 96,
                                        .blurY = 4.0 * gridSize_ / 96,
                                        .strength = 10},
      palette_(UI::F_ColorPalette::Create(CONST::PALETTE::BASIC6)), cache_(CacheMebibytes) {}

void A_TextLabelRender::Resize() {
    if (std::exchange(gridSize_, App::CellSize()) != App::CellSize())
        cache_.clear();
}

void A_TextLabelRender::DrawAt(BitmapData destination, int x, int y, const QString& text, int colorIndex,
                               int zindex) {
    const BitmapData bar = pictureOf({.text = text, .colorIndex = colorIndex, .zindex = zindex});
    destination.blendPixels(bar, bar.rect(), {x, y});
}

void A_TextLabelRender::DrawEmojiAt(BitmapData destination, int x, int y, const QString& text, int, int) {
    const BitmapData stamp = pictureOf({.text = text, .emoji = true});
    destination.blendPixels(stamp, stamp.rect(), {x, y});
}

A_TextLabelRender::Recipe A_TextLabelRender::recipeOf(const Label& label) const {
    if (label.emoji)
        return {"stamp " + label.text, [this, text = label.text] { return makeStamp(text); }, false};
    const Rgb color = palette_[static_cast<std::size_t>(label.colorIndex) % palette_.size()];
    const int zindex = label.zindex;
    const QString caption =
        zindex == PeriodPlace::Middle || zindex == PeriodPlace::Last ? QString() : label.text;
    const QString key = "bar " + QString::number(color) + u' ' + QString::number(zindex) + u' ' + caption;
    return {key, [=, this] { return makeBar(caption, color, zindex); }, !caption.isEmpty()};
}

BitmapData A_TextLabelRender::pictureOf(const Label& label) {
    const Recipe recipe = recipeOf(label);
    BitmapData picture = cache_.find(recipe.key);
    if (!picture) {
        picture = recipe.make();
        keep(recipe, picture);
    }
    return picture;
}

void A_TextLabelRender::keep(const Recipe& recipe, const BitmapData& picture) {
    cache_.keep(recipe.key, picture);
    if (recipe.hasCaption)
        dispatch(COMPLETE);
}

void A_TextLabelRender::Prepare(const std::vector<Label>& labels) {
    std::vector<Recipe> missing;
    QSet<QString> seen;
    for (const Label& label : labels) {
        Recipe recipe = recipeOf(label);
        // A label picture takes about s² bytes. What the cache would let go of again is left to the drawing.
        const bool fits =
            static_cast<qsizetype>(missing.size()) < (CacheMebibytes << 20) / (2 * gridSize_ * gridSize_);
        if (fits && !seen.contains(recipe.key) && !cache_.find(recipe.key)) {
            seen.insert(recipe.key);
            missing.push_back(std::move(recipe));
        }
    }
    const auto count = static_cast<qsizetype>(missing.size());
    const qsizetype helpers = std::min(count / LabelsAThread - 1, MostLabelThreads);
    if (helpers < 1)
        return;
    std::vector<BitmapData> pictures(missing.size());
    inParallel(
        missing.size(), [&](std::size_t i) { pictures[i] = missing[i].make(); },
        static_cast<std::size_t>(helpers) + 1);
    for (std::size_t i = 0; i < missing.size(); ++i)
        keep(missing[i], pictures[i]);
}

void A_TextLabelRender::DrawLabel(const QString& text, Rgb color, BitmapData destination) {
    destination.clear();
    drawBar(destination, gridSize_, 0.05 * gridSize_, 0.925 * gridSize_, color, 0.88);
    drawCaption(destination, text);
    if (!text.isEmpty())
        dispatch(COMPLETE);
}

void A_TextLabelRender::DrawEmoji(const QString& text, Rgb, BitmapData destination) {
    destination.clear();
    drawFitted(destination, renderEmoji(text), gridSize_);
    destination.applyFilter(glow_);
}

BitmapData A_TextLabelRender::makeBar(const QString& text, Rgb color, int zindex) const {
    const int s = gridSize_;
    const BarSpan span = spanOf(zindex);
    BitmapData bar(s, s / 4.0);
    drawBar(bar, s, toInt(span.left * s), toInt(span.width * s), color, 0.9);
    drawCaption(bar, text);
    return maskedByItself(bar);
}

BitmapData A_TextLabelRender::makeStamp(const QString& text) const {
    BitmapData emoji = renderEmoji(text);
    emoji.applyFilter(glow_);
    BitmapData stamp(gridSize_ / 2.0, gridSize_ / 2.0);
    drawFitted(stamp, emoji, gridSize_);
    return maskedByItself(stamp);
}

void A_TextLabelRender::drawCaption(BitmapData& destination, const QString& text) const {
    if (text.isEmpty())
        return;
    const int s = gridSize_;
    BitmapData caption = renderText(text, s / 8, {toInt(0.9 * s), barHeight(s)}, NarrowestCaption);
    caption.applyFilter(glow_);
    // On whole pixels, or small letters would blur.
    const QRect bounds = caption.visibleBounds();
    const int top = roundToInt((s / 4.0 - bounds.height()) / 2 + 0.0125 * s);
    destination.blendPixels(caption, bounds, {(s - bounds.width()) / 2, top});
}

BitmapData A_TextLabelRender::renderEmoji(const QString& text) const {
    return renderText(text, 31 * gridSize_ / 96, {2 * gridSize_, gridSize_ / 2}, 0);
}

} // namespace MyClass
