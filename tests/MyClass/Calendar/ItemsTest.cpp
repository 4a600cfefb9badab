/*
 * Checks the texts, stamps and colour dots placed on days. Items are stored as database rows, then
 * selected and laid out for the shown month by MyPlot, which paints them into one picture; the
 * renderers are also tried on their own. The fixture points App::TextLabelRender at its own
 * renderer, and a new cell size goes through init, which resizes the renderer before the plot.
 * Selecting and drawing answer by signals, so results are read after those.
 */
#include "MyClass/Calendar/A_DotRender.h"
#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Storage/MySqlite.h"
#include "support/MonthDevice.h"

using namespace MyClass;
using namespace MyDataClass;
using namespace Platform;
using namespace Testing;

namespace {

class Items : public testing::Test {
protected:
    Items() {
        App::TextLabelRender = &render;
        device.addSheet("label.png", {96, 64});
        init("096");
    }

    void init(const QString& scale) {
        App::Scale = scale;
        render.Resize();
        device.await(plot, MyPlot::INIT_COMPLETE, [&] { plot.init(scale); });
    }
    void show(int month) {
        device.calendar.SetYearMonth(2026, month);
        device.await(device.calendar, Calendar::LABEL_COMPLETE, [this] { device.calendar.ShowLabelsPlot(); });
    }
    // The place counts in cell sizes, x from the middle of the day's cell and y from its top.
    void store(int marchDay, int layer, QPointF place, int label = 0) {
        const QDateTime date = QDate(2026, 3, marchDay).startOfDay();
        MySqlite::getInstance().insert2({.Label = label,
                                         .Date = date,
                                         .X = place.x(),
                                         .Y = place.y(),
                                         .Now = date,
                                         .Layer = layer,
                                         .Text = layer == ItemLayer::Text ? "Gym" : "😄"});
    }
    BitmapData bar(const QString& text, int color, int zindex) {
        const BitmapData picture(App::CellSize(), App::CellSize() / 4.0);
        render.DrawAt(picture, 0, 0, text, color, zindex);
        return picture;
    }
    QRect stampBounds(const QString& text) {
        const BitmapData picture(200, 200);
        // The margin of 50 keeps paint left of or above the stamp from being clipped; the bounds
        // are then given relative to the stamp.
        render.DrawEmojiAt(picture, 50, 50, text);
        return picture.visibleBounds().translated(-50, -50);
    }

    MonthDevice device;
    A_TextLabelRender render;
    MyPlot& plot = MyPlot::getInstance();
};

} // namespace

// Between the starts of 1 and 18 March lie 17 days less one hour, so counting whole spans of 24
// hours would put the items on the 17th.
TEST_F(Items, AreDrawnInsideTheirRectanglesAndFoundThere) {
    // The clocks go forward on the 8th.
    store(18, ItemLayer::Color, {0.5, 0.25}, 4);
    store(18, ItemLayer::Text, {0.5, 0.375});
    store(1, ItemLayer::Emoji, {0, 0.5});
    // Layer 7 is unknown: the row stays in the database but is not listed.
    store(2, 7, {0.5, 0.5});
    show(3);

    // 18 March has its cell at (288, 288). The dot's centre is x = 288 + 48 + 48 = 384 and y = 288
    // + 24 = 312 and its side a third of a cell, hence (368, 296, 32, 32). The text bar is one
    // cell wide and a quarter high, the stamp half a cell each way.
    ASSERT_EQ(plot.GetRectList(),
              (std::vector<QRect>{{24, 120, 48, 48}, {368, 296, 32, 32}, {336, 312, 96, 24}}));
    EXPECT_EQ(plot.GetLayerList(), (std::vector{2, 0, 1}));
    // Label 4 is row 1, column 1 of a sheet with three 32-pixel dots to a row.
    EXPECT_EQ(origin(plot.dstBmp(), 368, 296), QPointF(32, 32));
    BitmapData rest = plot.dstBmp().clone();
    for (const auto& item : plot.items()) {
        EXPECT_FALSE(plot.dstBmp().copy(item.rect).visibleBounds().isEmpty());
        rest.fillRect(item.rect, 0);
    }
    EXPECT_TRUE(rest.visibleBounds().isEmpty());

    // The point lies in both the dot and the bar; without a layer the dot is found. Right edges
    // are exclusive: the bar ends at 336 + 96 = 432.
    EXPECT_EQ(plot.itemAt({380, 320}), &plot.items()[1]);
    EXPECT_EQ(plot.itemAt({380, 320}, ItemLayer::Text), &plot.items()[2]);
    EXPECT_EQ(plot.itemAt({336, 312}), &plot.items()[2]);
    EXPECT_EQ(plot.itemAt({432, 312}), nullptr);
    EXPECT_EQ(device.query("db/MyDatabase.db", "SELECT Id FROM MyData").size(), 4U);
}

TEST_F(Items, OfAnOddSizeLieAPixelFurtherUpAndLeft) {
    // Column 1, row 2 in cells of 64: the centre is (64 + 32 + 4, 192 + 8) = (100, 200). A side of
    // 21 has no even half, so the dot reaches 11 pixels up and left and 10 the other way.
    store(16, ItemLayer::Color, {4.0 / 64, 8.0 / 64});
    init("064");
    show(3);
    EXPECT_EQ(plot.GetRectList(), std::vector{QRect(89, 189, 21, 21)});
}

TEST_F(Items, AreListedByReselectButDrawnOnlyByReplot) {
    show(3);
    // This handle shares the plot's pixels, so it shows what later calls draw or clear.
    const BitmapData labels = plot.dstBmp();
    store(18, ItemLayer::Color, {0.5, 0.5});
    device.await(plot, MyPlot::PLOT_COMPLETE, [this] { plot.Reselect(); });
    ASSERT_EQ(plot.items().size(), 1U);
    EXPECT_TRUE(labels.visibleBounds().isEmpty());
    const QRect listed = plot.items()[0].rect;

    device.await(plot, MyPlot::PLOT_COMPLETE, [this] { plot.Replot(); });
    EXPECT_EQ(labels.visibleBounds(), listed);
    show(5);
    EXPECT_TRUE(labels.visibleBounds().isEmpty());
}

TEST_F(Items, SurviveAnInitOnlyAtTheSameCellSize) {
    store(18, ItemLayer::Color, {0.5, 0.5});
    show(3);
    init("096");
    EXPECT_EQ(plot.items().size(), 1U);
    EXPECT_TRUE(plot.dstBmp().visibleBounds().isEmpty());
    init("128");
    EXPECT_TRUE(plot.items().empty());
    // The picture is eight cells wide: a bar at x 0.5 in the last column is centred on that
    // column's right edge and reaches half a cell further.
    EXPECT_EQ(plot.dstBmp().rect(), QRect(0, 0, 1024, 896));
}

TEST_F(Items, StayAfterAFailedSelectButNeverShowOnAnotherMonth) {
    store(18, ItemLayer::Color, {0.5, 0.5});
    show(3);
    // Without the table the select fails. The items survive while their month is shown, but a
    // change of month clears them even so.
    MySqlite::getInstance().execute("DROP TABLE MyData", {});
    std::optional<bool> answer;
    device.run([&] { plot.Replot([&](bool ok) { answer = ok; }); });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(plot.items().size(), 1U);

    show(5);
    EXPECT_TRUE(plot.items().empty());
    EXPECT_TRUE(plot.dstBmp().visibleBounds().isEmpty());
}

TEST_F(Items, BarsOfAPeriodJoinAndOnlyItsFirstDayHasText) {
    // 1 is the first day of a period, 2 a middle one and 3 the last; 0 stands alone, and 9, out of
    // range, is drawn like it.
    const struct {
        int zindex;
        bool touchesLeft;
        bool touchesRight;
        bool hasText;
    } cases[] = {{0, false, false, true},
                 {1, false, true, true},
                 {2, true, true, false},
                 {3, true, false, false},
                 {9, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zindex);
        const BitmapData picture = bar("Trip", 3, c.zindex);
        EXPECT_EQ(picture.pixel(0, 12) != 0, c.touchesLeft);
        EXPECT_EQ(picture.pixel(95, 12) != 0, c.touchesRight);
        EXPECT_EQ(picture.image() != bar("", 3, c.zindex).image(), c.hasText);
    }
}

TEST_F(Items, BarsDifferByColourTextAndCellSize) {
    const QImage trip = bar("Trip", 0, 0).image();
    // Colours repeat after 11, and a negative index still yields a bar.
    EXPECT_EQ(bar("Trip", 11, 0).image(), trip);
    EXPECT_NE(bar("Trip", 1, 0).image(), trip);
    EXPECT_NE(bar("Trap", 0, 0).image(), trip);
    EXPECT_FALSE(bar("Trip", -3, 0).visibleBounds().isEmpty());
    init("192");
    EXPECT_GT(bar("Trip", 0, 0).visibleBounds().width(), 180);
}

TEST_F(Items, ACaptionIsCondensedAndThenEndsInAnEllipsis) {
    const auto caption = [this](const QString& text) { return bar(text, 0, 0).image(); };
    // The texts differ only in the last character, so different pictures show that the end was
    // squeezed in and not cut off.
    EXPECT_NE(caption("Parents' evening 1"), caption("Parents' evening 2"));

    const QImage tooLong = caption(QString(1000, u'W'));
    int kept = 1;
    // Finds how many letters survive ahead of the ellipsis; the limit of 30 ends the search if
    // none match.
    while (kept < 30 && caption(QString(kept, u'W') + u'…') != tooLong)
        ++kept;
    EXPECT_GT(kept, 6);
    // A picture that was merely cut would match only once the ellipsis itself lay beyond the bar.
    EXPECT_NE(caption(QString(kept, u'W') + u'i'), tooLong);
}

TEST_F(Items, AStampIsCentredAndSeveralEmojiAreSqueezedAcrossOnly) {
    const QRect one = stampBounds("😄");
    EXPECT_NEAR(QRectF(one).center().x(), 24, 1);
    EXPECT_NEAR(QRectF(one).center().y(), 24, 1);
    EXPECT_NEAR(one.width(), one.height(), 3);
    const QRect three = stampBounds("😄😄😄");
    EXPECT_NEAR(three.width(), 45, 2);
    EXPECT_NEAR(three.height(), one.height(), 1);
}

// Labels made side by side on other threads look exactly like those made one by one, whether they were begun
// ahead or not; and once prepared, they are not made again.
TEST_F(Items, PreparedLabelsAreThoseOfTheirTexts) {
    const QStringList emoji{"😄", "🍅", "🇯🇵", "👨‍👩‍👧", "❤️", "👍🏽", "🍜", "🎫", "🍅",
                            "🐈", "☀", "🍰"};
    std::vector<A_TextLabelRender::Label> labels;
    for (const QString& text : emoji)
        labels.push_back({.text = text, .emoji = true});
    for (int i = 0; i < 36; ++i) {
        labels.push_back(
            {.text = "Gym " + QString::number(i % 7) + emoji[i % 12], .colorIndex = i, .zindex = i % 5});
    }
    A_TextLabelRender ahead;
    ahead.PrepareAhead(labels);
    int captions = 0;
    render.on(A_TextLabelRender::COMPLETE, &plot, [&] { ++captions; });
    ahead.on(A_TextLabelRender::COMPLETE, &plot, [&] { ++captions; });
    render.Prepare(labels);
    ahead.Prepare(labels);
    // Drawing prepared labels must not raise this count; oneByOne has no listener and adds nothing
    // to it.
    const int made = captions;
    EXPECT_GT(made, 0);

    A_TextLabelRender oneByOne;
    const auto draw = [](A_TextLabelRender& renderer, const A_TextLabelRender::Label& label) {
        const BitmapData picture(96, 48);
        if (label.emoji)
            renderer.DrawEmojiAt(picture, 0, 0, label.text);
        else
            renderer.DrawAt(picture, 0, 0, label.text, label.colorIndex, label.zindex);
        return picture;
    };
    for (const auto& label : labels) {
        const BitmapData single = draw(oneByOne, label);
        EXPECT_FALSE(single.visibleBounds().isEmpty()) << label.text.toStdString();
        EXPECT_EQ(draw(render, label).image(), single.image()) << label.text.toStdString();
        EXPECT_EQ(draw(ahead, label).image(), single.image()) << label.text.toStdString();
    }
    EXPECT_EQ(captions, made);
}

TEST_F(Items, PicturesBegunAheadAreDroppedWhenTheCellSizeChanges) {
    const std::vector<A_TextLabelRender::Label> labels{{.text = "Gym"}, {.text = "😄", .emoji = true}};
    render.PrepareAhead(labels);
    init("128");
    render.Prepare(labels);
    const BitmapData picture(256, 128);
    render.DrawAt(picture, 0, 0, "Gym", 0, 0);
    render.DrawEmojiAt(picture, 0, 64, "😄");
    // A bar for cells of 128 is 124 wide; one kept from cells of 96 would be narrower.
    EXPECT_EQ(picture.visibleBounds().width(), 124);
}

TEST_F(Items, ButtonPicturesShowOnlyWhatWasDrawnLast) {
    const BitmapData reused(96, 24);
    const BitmapData fresh(96, 24);
    // Any remains of this longer green text would make the two pictures differ.
    render.DrawLabel("A long first text", 0x00FF00, reused);
    render.DrawLabel("B", 0xFF0000, reused);
    render.DrawLabel("B", 0xFF0000, fresh);
    EXPECT_EQ(reused.image(), fresh.image());
    render.DrawEmoji("", 0, reused);
    EXPECT_TRUE(reused.visibleBounds().isEmpty());
}

TEST_F(Items, DotsClampTheirIndexReplacePixelsAndFollowTheCellSize) {
    auto& dots = A_DotRender::getInstance();
    // The black ground tells replacing from blending: the corner outside the dot becomes
    // transparent.
    const BitmapData picture(64, 32, 0xFF000000);
    dots.DrawAt(picture, 0, 0, -1);
    dots.DrawAt(picture, 32, 0, 9);
    EXPECT_EQ(picture.pixel(16, 16), 0xFFFF1818);
    EXPECT_EQ(picture.pixel(48, 16), 0xFFFF30FF);
    EXPECT_EQ(picture.pixel(0, 0), 0U);
    App::Scale = "192";
    // Neither init nor Resize is called here: the dots follow App::Scale by themselves, and 192 /
    // 3 = 64.
    EXPECT_EQ(dots.GetDataOf(2).width(), 64);
}
