/*
 * Tests the display tree, drawing, bitmaps and filters, mostly by drawing into a small BitmapData
 * and reading single pixels back. The early tests fix the rules for bounds, child order, fills and
 * lines, and the bitmap tests those for copying, reusing and shrinking pixels. The last test makes
 * random changes to a stage and compares what the device shows with a full redraw.
 */
#include "Platform/Display/Bitmap.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

#include <random>

using namespace Platform;

namespace {

constexpr Argb Red = 0xFFFF0000;
constexpr Argb Blue = 0xFF0000FF;

// Adds to what the shape already holds; earlier drawing stays until graphics().clear().
void fill(Shape& shape, const QRectF& rect, Rgb color = Red) {
    shape.graphics().beginFill(color);
    shape.graphics().drawRect(rect);
    shape.graphics().endFill();
}

// The picture starts out transparent, so a pixel of 0 means that nothing was drawn there. Whatever
// lies beyond 60 pixels is cut off.
BitmapData pictureOf(const DisplayObject& object) {
    BitmapData picture(60, 60);
    picture.draw(object);
    return picture;
}

TEST(Display, BoundsAreLiveAndSettingThemScales) {
    Sprite parent;
    Shape hidden;
    parent.graphics().lineStyle(4);
    parent.graphics().drawRect(0, 0, 20, 10);
    parent.setFilters({GlowFilter{}});
    // Half of the line's width of 4 lies outside the rectangle, which gives -2 and 24 by 14. The
    // glow does not count.
    EXPECT_EQ(parent.localBounds(), QRectF(-2, -2, 24, 14));
    fill(hidden, {0, 0, 10, 10});
    hidden.setPosition(36, 0);
    hidden.setVisible(false);
    parent.addChild(hidden);
    // The hidden child counts: it reaches from 36 to 46, and 46 - (-2) = 48.
    EXPECT_EQ(parent.width(), 48);
    parent.setWidth(24);
    EXPECT_EQ(parent.scaleX(), 0.5);
    // The scale applies to children as well: 36 * 0.5 = 18.
    EXPECT_EQ(hidden.localToGlobal({0, 0}), QPointF(18, 0));
    Shape mask;
    fill(mask, {0, 0, 200, 200});
    parent.addChild(mask);
    // As an ordinary child the shape of 200 pixels would widen the parent; as its mask it must
    // not.
    parent.setMask(&mask);
    EXPECT_EQ(parent.width(), 24);
}

TEST(Display, ChildrenLieOverTheirParentAndAddingOneAgainRaisesIt) {
    Sprite parent;
    Shape below, above;
    fill(parent, {0, 0, 10, 10});
    fill(below, {0, 0, 10, 10}, Blue);
    fill(above, {0, 0, 10, 10}, 0x00FF00);
    parent.addChild(below);
    parent.addChild(above);
    EXPECT_EQ(pictureOf(parent).pixel(5, 5), 0xFF00FF00);
    parent.addChild(below);
    EXPECT_EQ(pictureOf(parent).pixel(5, 5), Blue);
    EXPECT_EQ(parent.childIndex(below), 1);
}

TEST(Display, ABorrowedChildSurvivesItsBorrower) {
    Sprite owner, panel;
    owner.addChild(panel);
    {
        Sprite borrower;
        // Adding to a new parent takes the child from the old one. Parents do not own their
        // children, so the end of the borrower only leaves `panel` without a parent.
        borrower.addChild(panel);
        EXPECT_EQ(owner.numChildren(), 0);
    }
    EXPECT_EQ(panel.parent(), nullptr);
}

TEST(Display, FillsFollowTheirWindingRuleAndNaNDrawsNothing) {
    // In these paths 1 moves and 2 draws a line, and each takes two numbers. Both squares run the
    // same way round and overlap from 10 to 30, so pixel (20, 20) is a hole under EvenOdd and
    // filled under NonZero.
    const std::vector<int> commands{1, 2, 2, 2, 1, 2, 2, 2};
    const std::vector<double> squares{0, 0, 30, 0, 30, 30, 0, 30, 10, 10, 40, 10, 40, 40, 10, 40};
    for (const Winding winding : {Winding::EvenOdd, Winding::NonZero}) {
        Shape shape;
        shape.graphics().beginFill(Red);
        shape.graphics().drawPath(commands, squares, winding);
        shape.graphics().lineTo(NAN, 5);
        shape.graphics().drawCircle(50, 50, NAN);
        // One NaN drops the whole path. If only the bad point were left out, the other three would
        // fill a triangle out to 59 and the visible bounds would no longer end at 40.
        shape.graphics().drawPath(std::vector{1, 2, 2, 2},
                                  std::vector<double>{45, 45, NAN, 50, 59, 45, 59, 59});
        EXPECT_EQ(pictureOf(shape).pixel(20, 20), winding == Winding::NonZero ? Red : 0);
        EXPECT_EQ(pictureOf(shape).visibleBounds(), QRect(0, 0, 40, 40));
    }
}

TEST(Display, LinesChangeStyleWithinAPathAndALineWithoutLengthIsADot) {
    Shape shape;
    Graphics& g = shape.graphics();
    g.lineStyle(4, Red, 1, Caps::None);
    g.moveTo(0, 10);
    g.lineTo(20, 10);
    // The new style holds from (20, 10) onward. The red part, 4 wide, covers y from 8 to 12, and
    // the blue part, 8 wide, from 6 to 14, which is why y = 13 is blank at x = 10 and blue at x =
    // 30.
    g.lineStyle(8, Blue);
    g.lineTo(40, 10);
    g.moveTo(30, 40);
    g.lineTo(30, 40);
    const BitmapData picture = pictureOf(shape);
    EXPECT_EQ(picture.pixel(10, 11), Red);
    EXPECT_EQ(picture.pixel(10, 13), 0U);
    EXPECT_EQ(picture.pixel(30, 13), Blue);
    EXPECT_EQ(picture.pixel(30, 40), Blue);
}

TEST(Bitmaps, CopiesAreClippedAndReplaceAlphaUnlessBlended) {
    BitmapData target(4, 4, Blue);
    BitmapData source(4, 4);
    source.setPixel(3, 3, Red);
    // Moved by -2, source pixel (3, 3) lands on (1, 1). The transparent pixels blended around it
    // leave the blue alone.
    target.blendPixels(source, source.rect(), {-2, -2});
    EXPECT_EQ(target.pixel(1, 1), Red);
    EXPECT_EQ(target.pixel(0, 0), Blue);
    // The source area is cut to the 2 by 2 pixels that exist, and its upper row falls above the
    // target. Pixel (3, 3) lands on (3, 0), while the transparent (2, 3) lands on (2, 0) and
    // replaces the blue there.
    target.copyPixels(source, {2, 2, 50, 50}, {2, -1});
    EXPECT_EQ(target.pixel(3, 0), Red);
    EXPECT_EQ(target.pixel(2, 0), 0U);
    EXPECT_EQ(target.pixel(2, 1), Blue);
    // Sizes that make no sense become one pixel.
    EXPECT_EQ(BitmapData(-3, NAN).rect(), QRect(0, 0, 1, 1));
    EXPECT_EQ(BitmapData::decodePng(target.encodePng()).image(), target.image());
    EXPECT_FALSE(BitmapData::decodePng("not a picture"));
}

TEST(Bitmaps, RecycledPixelsComeOnlyFromBitmapsThatNobodyHolds) {
    const auto pixelsOf = [](const BitmapData& bitmap) { return bitmap.image().constBits(); };
    BitmapData shown = BitmapData::recycled(97, 61);
    shown.fillRect(shown.rect(), Red);
    // The bitmap is gone after this line, but the QImage still shares its pixels, so they must not
    // be handed out again.
    const QImage copied = BitmapData::recycled(97, 61).image();
    const BitmapData held = BitmapData::recycled(97, 61);
    EXPECT_NE(pixelsOf(held), pixelsOf(shown));
    EXPECT_NE(pixelsOf(held), copied.constBits());
    EXPECT_EQ(shown.pixel(96, 60), Red);

    // Kept only to compare addresses; the pixels are not read through it after their release.
    const uchar* const released = pixelsOf(shown);
    shown = {};
    const BitmapData next = BitmapData::recycled(97, 61);
    EXPECT_EQ(pixelsOf(next), released);
    // The reused memory was filled with red, so it has to be cleared before it is handed out.
    EXPECT_EQ(next.visibleBounds(), QRect());

    // Readied pixels are new and clear, and serve one bitmap of their size alone.
    BitmapData::readyRecycled(97, 61);
    BitmapData::readyRecycled(60, 30);
    const BitmapData readied = BitmapData::recycled(60, 30);
    EXPECT_EQ(readied.rect(), QRect(0, 0, 60, 30));
    EXPECT_EQ(readied.visibleBounds(), QRect());
    const BitmapData another = BitmapData::recycled(60, 30);
    EXPECT_NE(pixelsOf(another), pixelsOf(readied));
    const BitmapData third = BitmapData::recycled(97, 61);
    EXPECT_NE(pixelsOf(third), pixelsOf(next));
    EXPECT_EQ(third.visibleBounds(), QRect());
}

// A line of one pixel shrinks to 2/15 of a pixel, an alpha of about 34 in all, shared by columns 5
// and 6 since 40 * 2 / 15 = 5.3 and 48 * 2 / 15 = 6.4. Taking just the nearest source pixel would
// lose the line at most positions.
TEST(Bitmaps, ShrinkingKeepsThinLinesWhereverTheyLie) {
    for (int x = 40; x < 48; ++x) {
        BitmapData pad(720, 720);
        pad.fillRect({x, 0, 1, 720}, Red);
        BitmapData tile(96, 96);
        tile.draw(pad, scaleThenMove(2.0 / 15, 2.0 / 15));
        EXPECT_GT(qAlpha(tile.pixel(5, 50)) + qAlpha(tile.pixel(6, 50)), 25) << x;
    }
}

TEST(Bitmaps, NoiseIsSeededAndTiles) {
    const auto noise = [](int seed) {
        BitmapData picture(96, 96);
        picture.fractalNoise({.baseX = 24, .baseY = 24, .octaves = 2, .seed = seed});
        return picture;
    };
    const BitmapData tile = noise(7);
    EXPECT_EQ(tile.image(), noise(7).image());
    EXPECT_NE(tile.image(), noise(8).image());
    // Opposite edges must nearly agree, so that tiles laid side by side show no seam.
    for (int i = 0; i < 96; ++i) {
        EXPECT_NEAR(qRed(tile.pixel(0, i)), qRed(tile.pixel(95, i)), 16);
        EXPECT_NEAR(qBlue(tile.pixel(i, 0)), qBlue(tile.pixel(i, 95)), 16);
    }
}

TEST(Filtering, EachFilterPutsItsColourWhereItBelongs) {
    // The square covers 20 to 40 both ways, so a point at 18 lies just outside it and one at 21
    // just inside. A strength of 10 drives the soft edge of the glow up to the full colour. The
    // blur is 5 wide, and at x = 18 one of the five columns from 16 to 20 is red: 255 / 5 = 0x33.
    // In the last case 32 is added to green and blue, while red is already at its limit.
    const struct {
        Filter filter;
        QPoint point;
        Argb expected;
    } cases[] = {
        {GlowFilter{.color = Blue, .strength = 10}, {18, 30}, Blue},
        {GlowFilter{.color = Blue, .strength = 10}, {16, 30}, 0},
        {GlowFilter{.color = Blue, .strength = 10}, {20, 30}, Red},
        {GlowFilter{.color = Blue, .strength = 10, .knockout = true}, {30, 30}, 0},
        {DropShadowFilter{.distance = 10, .color = Blue}, {43, 43}, Blue},
        {DropShadowFilter{.distance = 10, .color = Blue}, {18, 18}, 0},
        {DropShadowFilter{.distance = 10, .color = Blue, .inner = true}, {21, 30}, Blue},
        {DropShadowFilter{.distance = 10, .color = Blue, .inner = true}, {38, 38}, Red},
        {BevelFilter{.distance = 8, .highlightColor = Blue}, {21, 30}, Blue},
        {BevelFilter{.distance = 8}, {38, 30}, 0xFF000000},
        {BlurFilter{.blurX = 5, .blurY = 0}, {18, 30}, 0x33FF0000},
        {ColorMatrixFilter::adjusted(360, 32), {30, 30}, 0xFFFF2020},
    };
    for (const auto& [filter, point, expected] : cases) {
        Shape square;
        fill(square, {20, 20, 20, 20});
        // Taken before setFilters, or the filter would be applied twice here.
        BitmapData inPlace = pictureOf(square);
        inPlace.applyFilter(filter);
        square.setFilters({filter});
        EXPECT_EQ(inPlace.pixel(point.x(), point.y()), expected) << "filter kind " << filter.index();
        EXPECT_EQ(pictureOf(square).image(), inPlace.image()) << "filter kind " << filter.index();
    }
}

/// Scaling and curves may round differently from one clip to another.
int largestDifference(const QImage& a, const QImage& b) {
    // Compares byte by byte, so both images must have the same size and format.
    int largest = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(a.constBits()[i] - b.constBits()[i]));
    return largest;
}

TEST(Painting, RepaintingOnlyWhatChangedGivesTheWholePicture) {
    Testing::TestDevice device({.size = {200, 200}});
    // The fixed seed makes a failing step come back on the next run.
    std::mt19937 random(5);
    const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
    std::array<Sprite, 6> sprites;
    BitmapData pixels(30, 30, Blue);
    // Both show the same pixels, so a change to these must repaint two places.
    Bitmap first(pixels), second(pixels);
    Shape mask;
    fill(mask, {0, 0, 90, 90});
    for (Sprite& sprite : sprites)
        device.stage().addChild(sprite);

    for (int step = 0; step < 1500; ++step) {
        Sprite& one = sprites[upTo(6)];
        // About half the time the stage, otherwise one of the sprites, which may be `one` itself.
        Sprite& other = upTo(2) ? sprites[upTo(6)] : device.stage();
        const int action = upTo(13);
        switch (action) {
        case 0: one.setPosition(upTo(80) - 20, upTo(80) - 20); break;
        case 1: one.setVisible(upTo(4) > 0); break;
        case 2: one.setAlpha(upTo(5) / 3.0); break;
        // Adding a sprite to something inside it would close a loop in the tree, so it is taken
        // out instead.
        case 3: one.contains(other) ? one.removeFromParent() : other.addChild(one); break;
        case 4: fill(one, QRect(upTo(60), upTo(60), upTo(60), upTo(60)), random()); break;
        case 5: one.graphics().clear(); break;
        case 6: one.setFilters(upTo(3) ? Filters() : Filters{DropShadowFilter{}}); break;
        case 7: pixels.fillRect({upTo(30), upTo(30), 8, 8}, random()); break;
        case 8: other.addChild(upTo(2) ? first : second); break;
        case 9: one.setMask(upTo(2) ? &mask : nullptr); break;
        case 10: upTo(2) ? other.addChild(mask) : mask.removeFromParent(); break;
        case 11: mask.setPosition(upTo(60), upTo(60)); break;
        default: one.graphics().lineStyle(4, random()); one.graphics().lineTo(upTo(100), upTo(100));
        }
        // Skips about half of the comparisons, so that several changes pile up before the next
        // repaint.
        if (upTo(2) == 0)
            continue;
        const QImage shown = device.picture();
        BitmapData whole(200, 200, 0xFFFFFFFF);
        whole.draw(device.stage());
        // Stops at the first mismatch, as later steps build on the same stage. The step and action
        // name the change that came last.
        ASSERT_LE(largestDifference(shown, whole.image()), 24) << "step " << step << ", action " << action;
    }
}

} // namespace
