#include "MyWidget/Popup/B_Btn.h"
#include "MyWidget/Popup/B_DateBar.h"
#include "MyWidget/Popup/W_Popup.h"
#include "WidgetDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace MyWidget::Popup;
using namespace Testing;
using MyClass::App;

namespace {

struct Popup : testing::Test, MyInterface::IHub, Object {
    Popup() {
        stage().addChild(popup);
        popup.Render(*makeItem(1));
    }

    void Send(const QString& type, const MyInterface::Message& data) override {
        sent << type + ' ' + MyInterface::TextOf(data);
    }

    void show(QPointF point) {
        popup.Show(point);
        device.advance(350);
    }

    static B_DateBar& strip() { return *findShown<B_DateBar>(); }
    static QPointF cardCentre() { return strip().localToGlobal(QPointF(2.5, 2.5) * App::CellSize()); }

    WidgetDevice device;
    W_Popup popup{*this};
    QStringList sent;
};

TEST_F(Popup, StandsBesideThePointAndWithinTheStage) {
    struct Case {
        QSize stage;
        QPointF point, centre;
    };
    const Case cases[] = {
        {{720, 1280}, {100, 602}, {360, 928}},  {{720, 1280}, {100, 640}, {360, 352}},
        {{720, 1280}, {600, 300}, {360, 640}},  {{1280, 720}, {736, 100}, {448, 360}},
        {{1280, 720}, {735, 100}, {1024, 360}}, {{320, 400}, {100, 190}, {160, 240}},
    };
    for (const Case& expected : cases) {
        device.resize(expected.stage);
        show(expected.point);
        EXPECT_EQ(cardCentre(), expected.centre);
        EXPECT_TRUE(device.isIdle());
    }
}

TEST_F(Popup, OnlyItsButtonsSendAndNothingReachesTheStage) {
    int leaked = 0;
    stage().on(Events::Click, this, [&] { ++leaked; });
    stage().on(Events::Swipe, this, [&] { ++leaked; });
    show({100, 300});

    for (const QPointF point : {QPointF(360, 440), {360, 560}, {20, 20}})
        device.tap(point);
    device.drag({600, 1200}, {100, 1200});
    for (const QPointF point : {QPointF(360, 700), {200, 820}, {500, 820}})
        device.tap(point);
    EXPECT_THAT(sent, testing::ElementsAre("btnClick + MEMO", "btnClick CANCEL", "btnClick OK"));
    EXPECT_EQ(leaked, 0);

    popup.Hide();
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Popup, ShowsTheItemsDayEvenForACellAtElevenAtNight) {
    show({100, 300});
    EXPECT_EQ(strip().text(), "Wed Jan 14 2026");

    const auto item = makeItem(2);
    item->Date = localTime(2018, 11, 15, 23);
    popup.Render(*item);
    EXPECT_EQ(strip().text(), "Fri Nov 16 2018");
}

TEST_F(Popup, TheLongestDateFillsTheStripAndTheLowerLineShowsBetweenItsButtons) {
    show({100, 300});
    ASSERT_EQ(App::CellSize(), 96);
    EXPECT_EQ(strip().text().size(), 15);
    EXPECT_DOUBLE_EQ(findShown<B_Label>()->width(), 472.5);

    const QPoint card = (cardCentre() - QPointF(240, 240)).toPoint();
    const QImage picture = device.picture();
    const auto at = [&](int x) { return picture.pixel(card + QPoint(x, 420)); };
    EXPECT_EQ(at(239), 0xFFF5F5F5) << "CANCEL";
    EXPECT_EQ(at(240), 0xFF212121);
    for (const int x : {241, 243})
        EXPECT_EQ(at(x), 0xFFFFFFFA) << x;
    EXPECT_EQ(at(244), 0xFF5894F8) << "OK";
}

// Each separator is a line of one pixel, a row of the card's own colour, then its buttons.
TEST_F(Popup, EachButtonStandsTwoPixelsBelowItsLine) {
    show({100, 300});
    ASSERT_EQ(App::CellSize(), 96);
    const QPoint card = (cardCentre() - QPointF(240, 240)).toPoint();
    const QImage picture = device.picture();
    const struct {
        int x, y;
        QRgb color;
    } rows[] = {{20, 240, 0xFF212121},  {20, 241, 0xFFFFFFFA},  {20, 242, 0xFFF5F5F5}, {20, 359, 0xFFF5F5F5},
                {20, 360, 0xFF212121},  {20, 361, 0xFFFFFFFA},  {20, 362, 0xFFF5F5F5}, {460, 360, 0xFF212121},
                {460, 361, 0xFFFFFFFA}, {460, 362, 0xFF5894F8}, {460, 479, 0xFF5894F8}};
    for (const auto& row : rows)
        EXPECT_EQ(picture.pixel(card + QPoint(row.x, row.y)), row.color) << row.x << ", " << row.y;
}

TEST_F(Popup, FollowsAResizeWhileItIsOpen) {
    popup.Show({100, 1100});
    device.advance(100);
    device.resize({1920, 1080});
    device.advance(400);

    EXPECT_EQ(popup.width(), 5 * 144);
    EXPECT_EQ(cardCentre(), QPointF(960, 540));
    EXPECT_EQ(strip().text(), "Wed Jan 14 2026");
    EXPECT_EQ(findAll<B_Btn>(popup).size(), 3U);
    EXPECT_EQ(&stage().targetAt({1900, 1060}), &popup);
    device.tap({1140, 810});
    EXPECT_THAT(sent, testing::ElementsAre("btnClick OK"));
}

} // namespace
