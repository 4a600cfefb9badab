#include "LIB/TWEEN/Controls/F_UI.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyScene/YearPanel/P_YearCalendar.h"
#include "Platform/Display/Stage.h"
#include "UI/Kit/ColorPicker.h"
#include "support/TestDevice.h"

#include <QDirIterator>
#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace UI::Kit;
using LIB::TWEEN::F_UI;
using MyScene::YearPanel::P_YearCalendar;
using testing::ElementsAre;

namespace {

class Kit : public testing::Test, public TestDevice, public MyInterface::IHub {
protected:
    void Send(const QString& type, const MyInterface::Message& data) override {
        sent << type + ' ' + QString::number(MyInterface::IndexOf(data));
        if (const auto* swatch = std::get_if<MyInterface::Swatch>(&data))
            sent.last() += ' ' + QString::number(swatch->color, 16);
    }
    Rgb colorAt(int x, int y) { return picture().pixel(x, y) & 0xFFFFFF; }

    QStringList sent;
};

TEST_F(Kit, APanelWritesItsDefaultsIntoTheCallersRecordAndDrawsFromIt) {
    const auto context = makeContext({.x = 20, .y = 20, .lineColor = 0x00FF00});
    const auto panel = F_UI::Create(F_UI::PANEL, "panel", context);
    panel->AddOn(stage());
    EXPECT_EQ(context->rect(), QRectF(20, 20, 300, 100));
    EXPECT_EQ(colorAt(100, 50), 0x111111U);
    EXPECT_EQ(colorAt(100, 15), 0x00FF00U);
    EXPECT_EQ(colorAt(100, 10), 0x111111U);

    panel->SetSize(40, 40);
    EXPECT_EQ(colorAt(100, 50), 0x111111U);
    panel->Redraw();
    EXPECT_EQ(colorAt(100, 50), 0xFFFFFFU);
    EXPECT_FALSE(F_UI::Create("slider"));
}

TEST_F(Kit, AConsoleKeepsItsTextUntilItIsRedrawn) {
    const auto control = F_UI::Create(F_UI::CONSOLE, "log", makeContext({.w = 200, .h = 80, .fontsize = 16}));
    auto& console = dynamic_cast<UI_Console&>(*control);
    console.AddOn(stage());
    EXPECT_EQ(colorAt(190, 70), 0x1A237EU);
    console.OnNotify("one");
    console.AppendText(" two");
    EXPECT_EQ(console.Text(), "one two");
    console.Redraw();
    EXPECT_EQ(console.Text(), "■＞ *******");
}

TEST_F(Kit, AButtonsRingFollowsThePointerAndWithoutACommandItOpensNothing) {
    const auto button = F_UI::Create(F_UI::BUTTON, UI_Menu::PadButton);
    button->AddOn(stage());
    button->Move(100, 100);
    move({130, 116});
    EXPECT_EQ(colorAt(130, 95), 0xFF0000U);
    move({400, 400});
    EXPECT_EQ(colorAt(130, 95), 0xFFFFFFU);
    tap(*button);
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(Kit, TheMenusYearPageClosesByItselfAndTouchesNoSceneAndNoStorage) {
    const auto menu = makeTestMenu();
    menu->AddOn(stage());
    tap(*menu->childByName(UI_Menu::IdleButton));
    EXPECT_EQ(stage().numChildren(), 1);

    MyClass::A_Scene::Cur = "untouched";
    const std::function<void()> waysBack[] = {[this] { key(KeyCode::Back); },
                                              [this] { tap(QPointF(360, 600)); }};
    for (const auto& goBack : waysBack) {
        tap(*menu->childByName(UI_Menu::YearButton));
        ASSERT_TRUE(findShown<P_YearCalendar>());
        goBack();
        EXPECT_THAT(stage().children(), ElementsAre(menu.get()));
    }
    EXPECT_EQ(MyClass::A_Scene::Cur, "untouched");
    EXPECT_FALSE(QDirIterator(storagePath(), QDir::Files, QDirIterator::Subdirectories).hasNext());
}

TEST_F(Kit, ThePaletteDecidesThePickersColumnsAndSwatchSize) {
    const struct {
        const char* palette;
        std::size_t count;
        QRectF last;
    } cases[] = {
        {"", 20, {490, 58, 48, 48}},
        {"GRAY64", 64, {454, 94, 24, 24}},
    };
    for (const auto& [palette, count, last] : cases) {
        const Panel_ColorPicker picker(
            {}, std::nullopt, 10, makeContext({.itemWidth = 48, .itemHeight = 48, .paletteId = palette}));
        const auto swatches = findAll<BtnWithShape>(picker);
        ASSERT_EQ(swatches.size(), count) << palette;
        EXPECT_EQ(swatches.back()->context().rect().translated(swatches.back()->position()), last) << palette;
    }
    EXPECT_EQ(Panel_ColorPicker({}, std::nullopt, 10, makeContext({.paletteId = "Basic27"})).numChildren(),
              0);
}

TEST_F(Kit, ATapMarksASwatchAndOnlyTheOwnerUnmarksTheOthers) {
    Panel_ColorPicker picker({}, std::vector<Rgb>{0x000000, 0x00FF00, 0x0000FF}, 2,
                             makeContext({.hub = this}));
    picker.AddOn(stage());
    const auto swatches = findAll<BtnWithShape>(picker);
    const auto marks = [&] {
        return std::vector{swatches[0]->IsFocused(), swatches[1]->IsFocused(), swatches[2]->IsFocused()};
    };
    EXPECT_EQ(colorAt(40, 118), 0x0000FFU);

    swatches[1]->SetActive(false);
    for (const auto* swatch : swatches)
        tap(*swatch);
    EXPECT_EQ(sent, QStringList({"UpdateLineColor 0 0", "UpdateLineColor 2 ff"}));
    picker.FocusAt(3);
    EXPECT_THAT(marks(), ElementsAre(true, false, true));
    picker.FocusAt(2);
    EXPECT_THAT(marks(), ElementsAre(false, false, true));
    EXPECT_EQ(colorAt(40, 82), BtnWithShape::COLOR_HIGHLIGHT2);
    picker.FocusAt(-1);
    EXPECT_THAT(marks(), ElementsAre(false, false, false));
}

} // namespace
