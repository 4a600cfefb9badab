#include "MyClass/Calendar/A_TextLabelRender.h"

#include "CONST/Const.h"
#include "DEBUG/Debug.h"
#include "MyClass/Shell/App.h"
#include "MyDataClass/MyData.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/Clusters.h"
#include "Platform/Text/TextField.h"
#include "UI/F_ColorPalette.h"

#include <QSet>

#include <algorithm>
#include <thread>

using namespace MyDataClass;
using namespace Platform;

namespace MyClass {
namespace {

constexpr int CacheMebibytes = 6;
// Each thread loads fonts of its own, and only while no other does: a fifth would begin too late to help.
constexpr std::size_t MostLabelThreads = 4;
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

GlowFilter glowOf(int s) {
    return {.color = 0xFFFFFA, .blurX = 4.0 * s / 96, .blurY = 4.0 * s / 96, .strength = 10};
}

std::size_t labelThreadCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, MostLabelThreads + 1) - 1;
}

/// Those of every renderer of the run, so that the fonts that one has loaded serve them all.
struct LabelThreads {
    HelperThreads threads{labelThreadCount()};
    int warmFor = 0;
};

HelperThreads& labelThreads() {
    return perRun<LabelThreads>().threads;
}

/// Stamps and bars need a font each. Stamps take longer: all threads but one begin with them, at the front
/// of a batch, and come to the bars at the back last.
std::size_t stampThreads(bool stamps, bool bars) {
    const std::size_t all = labelThreads().size();
    return !bars ? all : !stamps ? 0 : std::max<std::size_t>(all - 1, 1);
}

} // namespace

A_TextLabelRender::A_TextLabelRender()
    : maker_{.gridSize = App::CellSize(), .glow = glowOf(App::CellSize())},
      palette_(UI::F_ColorPalette::Create(CONST::PALETTE::BASIC6)), cache_(CacheMebibytes) {
    // The platform's text needs no probing here; the log says what the answers are.
    for (const QString& line : {u"IsStageText:"_qs + (App::IsStageText ? "true" : "false"),
                                u"IsBGR:"_qs + (App::IsBGR ? "true" : "false")}) {
        // The main page makes the renderer before it is the main page.
        if (App::mainPage)
            App::mainPage->Log(line);
        else
            DEBUG_::Debug::WriteLine(line);
    }
}

void A_TextLabelRender::WarmUp(int gridSize) {
    if (std::exchange(perRun<LabelThreads>().warmFor, gridSize) == gridSize)
        return;
    const Maker maker{.gridSize = gridSize, .glow = glowOf(gridSize)};
    const std::size_t stamps = stampThreads(true, true);
    labelThreads().start(
        labelThreads().size(),
        [maker, stamps](std::size_t i) {
            if (i < stamps)
                maker.stamp(QStringLiteral("🙂"));
            else
                maker.bar(QStringLiteral("0"), NoBar, PeriodPlace::Single);
        },
        stamps);
}

void A_TextLabelRender::Resize() {
    if (std::exchange(maker_.gridSize, App::CellSize()) != App::CellSize())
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
        return {"stamp " + label.text, [maker = maker_, text = label.text] { return maker.stamp(text); },
                false, true};
    const Rgb color = palette_[static_cast<std::size_t>(label.colorIndex) % palette_.size()];
    const int zindex = label.zindex;
    const QString caption =
        zindex == PeriodPlace::Middle || zindex == PeriodPlace::Last ? QString() : label.text;
    const QString key = "bar " + QString::number(color) + u' ' + QString::number(zindex) + u' ' + caption;
    return {key, [=, maker = maker_] { return maker.bar(caption, color, zindex); }, !caption.isEmpty(),
            false};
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

A_TextLabelRender::Batch A_TextLabelRender::startMaking(const std::vector<Label>& labels) {
    Batch batch{.gridSize = maker_.gridSize};
    QSet<QString> seen;
    for (const Label& label : labels) {
        Recipe recipe = recipeOf(label);
        // A label picture takes about s² bytes. What the cache would let go of again is left to the drawing.
        const bool fits = static_cast<qsizetype>(batch.recipes.size()) <
                          (CacheMebibytes << 20) / (2 * maker_.gridSize * maker_.gridSize);
        if (fits && !seen.contains(recipe.key) && !cache_.find(recipe.key)) {
            seen.insert(recipe.key);
            batch.recipes.push_back(std::move(recipe));
        }
    }
    // One alone is made as soon on this thread.
    if (batch.recipes.size() < 2)
        return {};
    const auto bars = std::stable_partition(batch.recipes.begin(), batch.recipes.end(),
                                            [](const Recipe& recipe) { return recipe.emoji; });
    const std::size_t front = stampThreads(bars != batch.recipes.begin(), bars != batch.recipes.end());
    std::vector<std::function<BitmapData()>> makers;
    for (const Recipe& recipe : batch.recipes)
        makers.push_back(recipe.make);
    batch.pictures = std::make_shared<std::vector<BitmapData>>(makers.size());
    const std::size_t count = makers.size();
    batch.jobs = labelThreads().start(
        count,
        [makers = std::move(makers), pictures = batch.pictures](std::size_t i) {
            (*pictures)[i] = makers[i]();
        },
        front);
    return batch;
}

void A_TextLabelRender::finish(const Batch& batch) {
    batch.jobs.wait();
    if (batch.gridSize != maker_.gridSize)
        return;
    for (std::size_t i = 0; i < batch.recipes.size(); ++i)
        keep(batch.recipes[i], (*batch.pictures)[i]);
}

void A_TextLabelRender::PrepareAhead(const std::vector<Label>& labels) {
    Resize();
    if (ahead_)
        finish(*std::exchange(ahead_, std::nullopt));
    ahead_ = startMaking(labels);
}

void A_TextLabelRender::Prepare(const std::vector<Label>& labels) {
    if (ahead_)
        finish(*std::exchange(ahead_, std::nullopt));
    Batch batch = startMaking(labels);
    finish(batch);
}

void A_TextLabelRender::DrawLabel(const QString& text, Rgb color, BitmapData destination) {
    const int s = maker_.gridSize;
    destination.clear();
    drawBar(destination, s, 0.05 * s, 0.925 * s, color, 0.88);
    maker_.drawCaption(destination, text);
    if (!text.isEmpty())
        dispatch(COMPLETE);
}

void A_TextLabelRender::DrawEmoji(const QString& text, Rgb, BitmapData destination) {
    destination.clear();
    drawFitted(destination, maker_.emoji(text), maker_.gridSize);
    destination.applyFilter(maker_.glow);
}

BitmapData A_TextLabelRender::Maker::bar(const QString& text, Rgb color, int zindex) const {
    const int s = gridSize;
    const BarSpan span = spanOf(zindex);
    BitmapData bar(s, s / 4.0);
    drawBar(bar, s, toInt(span.left * s), toInt(span.width * s), color, 0.9);
    drawCaption(bar, text);
    return maskedByItself(bar);
}

BitmapData A_TextLabelRender::Maker::stamp(const QString& text) const {
    BitmapData picture = emoji(text);
    picture.applyFilter(glow);
    BitmapData stamp(gridSize / 2.0, gridSize / 2.0);
    drawFitted(stamp, picture, gridSize);
    return maskedByItself(stamp);
}

void A_TextLabelRender::Maker::drawCaption(BitmapData& destination, const QString& text) const {
    if (text.isEmpty())
        return;
    const int s = gridSize;
    BitmapData caption = renderText(text, s / 8, {toInt(0.9 * s), barHeight(s)}, NarrowestCaption);
    caption.applyFilter(glow);
    // On whole pixels, or small letters would blur.
    const QRect bounds = caption.visibleBounds();
    const int top = roundToInt((s / 4.0 - bounds.height()) / 2 + 0.0125 * s);
    destination.blendPixels(caption, bounds, {(s - bounds.width()) / 2, top});
}

BitmapData A_TextLabelRender::Maker::emoji(const QString& text) const {
    return renderText(text, 31 * gridSize / 96, {2 * gridSize, gridSize / 2}, 0);
}

} // namespace MyClass
