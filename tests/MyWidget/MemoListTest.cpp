#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyInterface/ModelBase.h"
#include "MyWidget/DateBar/W_DateBar.h"
#include "MyWidget/DateRender.h"
#include "MyWidget/MemoCard/A_MemoRender.h"
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"
#include "Platform/Core/Numbers.h"
#include "WidgetDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace MyWidget;
using namespace Testing;
using MyDataClass::MyDataPtr;
using TouchScrollSwipe::W_TouchScrollSwipe;
namespace Entry = MyInterface::Entry;

namespace {

struct Model : MyInterface::ModelBase {
    void Save() override {
        if (!Get<bool>(Entry::IsChanged))
            return;
        const auto list = Get<Weak<W_TouchScrollSwipe>>(Entry::ItemList);
        const auto item = Get<MyDataPtr>(Entry::SelectedData);
        item->Memo = list->Detail().GetText();
        list->Update(item);
        SetByName(Entry::IsChanged, false);
    }
};

/// Forty cards, 120 pixels each, in a window that runs from y = 192 to 792.
struct MemoList : testing::Test {
    MemoList() {
        for (int id = 0; id < 40; ++id)
            items.push_back(makeItem(id, u"memo %1"_qs.arg(id)));
        list.SetItems(MemoCard::MakeCards(list, items, 720));
        stage().addChild(page);
        device.advance(100);
    }

    void tapRow(int row) { device.tap({400, 250.0 + 120 * row}); }
    void open(int row) {
        tapRow(row);
        device.advance(550);
    }
    void tapBackArrow() { device.tap({60, 40}); }
    void resize(QSize size) {
        device.resize(size);
        MyClass::Layout::Measure();
        list.SetSize(size.width(), size.height() / 2);
        list.Resize();
        device.advance(550);
    }

    MemoCard::W_MemoCard& card(int index) const { return *list.Items().at(index); }
    QImage pictureOf(int index) const {
        BitmapData picture(720, 120);
        picture.draw(card(index));
        return picture.image();
    }

    WidgetDevice device;
    Model model;
    Sprite page;
    W_TouchScrollSwipe list{page, model, 720, 600};
    MyDataClass::MyDataList items;
};

TEST_F(MemoList, ScrollsToACardAndKeepsPicturesOnlyNearTheWindow) {
    EXPECT_TRUE(card(4).iconPicture());
    EXPECT_FALSE(card(20).iconPicture());

    list.ScrollAt(20);
    device.advance(3000);
    EXPECT_EQ(card(20).localToGlobal({}).y(), 192);
    EXPECT_TRUE(card(24).iconPicture());
    EXPECT_FALSE(card(4).iconPicture());
    const QImage scrolledTo = pictureOf(20);
    list.Update(items[20]);
    EXPECT_EQ(scrolledTo, pictureOf(20)) << "a card that came in at speed has its memo too";

    list.ScrollAt(39);
    device.advance(3000);
    EXPECT_EQ(card(39).localToGlobal({0, 120}).y(), 792);
    EXPECT_TRUE(device.isIdle());
}

TEST_F(MemoList, ATapOpensTheEditorAndTheBackArrowSavesAtOnce) {
    const QImage before = pictureOf(2);
    tapRow(2);
    EXPECT_EQ(model.Get<MyDataPtr>(Entry::SelectedData), items[2]);
    EXPECT_FALSE(findShown<TextInput>());
    device.advance(550);
    EXPECT_EQ(list.Detail().localToGlobal({}), QPointF(0, 0));
    EXPECT_FALSE(model.Get<bool>(Entry::IsChanged));

    ASSERT_TRUE(device.type(" 😄"));
    tapBackArrow();
    EXPECT_EQ(*items[2]->Memo, "memo 2 😄");
    EXPECT_NE(pictureOf(2), before);
    EXPECT_FALSE(findShown<TextInput>());
    device.advance(550);
    EXPECT_EQ(page.x(), 0);
    EXPECT_FALSE(list.Detail().isOnStage());
    EXPECT_TRUE(device.isIdle());
}

TEST_F(MemoList, ATapDuringTheSlideBackOpensTheEditorAgain) {
    open(0);
    tapBackArrow();
    device.advance(350);
    open(1);
    EXPECT_TRUE(list.Detail().isShown());
    EXPECT_EQ(list.Detail().localToGlobal({}), QPointF(0, 0));
    EXPECT_TRUE(device.type("!"));
    EXPECT_EQ(list.Detail().GetText(), "memo 1!");
}

TEST_F(MemoList, AResizeKeepsTextAndCaretAndRefitsEverything) {
    open(0);
    device.type("ab");
    device.key(KeyCode::Left);
    for (const QSize size : {QSize(1920, 1080), {320, 320}, {800, 1280}}) {
        resize(size);
        const TextInput* input = findShown<TextInput>();
        ASSERT_TRUE(input);
        EXPECT_TRUE(QRectF({}, size).contains(input->boundsIn(stage())));
        EXPECT_NEAR(card(1).y(), 1.25 * MyClass::App::CellSize(), 1);
        EXPECT_NEAR(card(1).width(), size.width(), 1);
        device.type("-");
    }
    EXPECT_EQ(list.Detail().GetText(), "memo 0a---b");
    const QRectF field = findShown<TextInput>()->boundsIn(stage());
    EXPECT_EQ(field.topLeft(), QPointF(63, 219));
    EXPECT_EQ(field.width(), 673);
}

TEST_F(MemoList, DisposingStopsEverythingButTheTextCanStillBeSaved) {
    open(0);
    device.type("!");
    list.ScrollAt(30);
    list.Dispose();
    device.wheel({100, 100}, -1);
    EXPECT_TRUE(device.isIdle());
    EXPECT_EQ(page.numChildren(), 0);
    model.Save();
    EXPECT_EQ(*items[0]->Memo, "memo 0!");
}

TEST_F(MemoList, ACardShowsThreeLinesOrDots) {
    const auto showing = [this](std::optional<QString> memo) {
        list.Update(makeItem(0, std::move(memo)));
        return pictureOf(0);
    };
    EXPECT_EQ(showing(std::nullopt), showing("........."));
    EXPECT_EQ(showing(""), showing("........."));
    EXPECT_EQ(showing("a\nb\nc\nd\ne"), showing("a\nb\nc"));
    EXPECT_NE(showing("a\nb\nc"), showing("a\nb"));
    const QString narrow = QString("il ").repeated(90);
    EXPECT_EQ(showing(narrow.repeated(100)), showing(narrow));
}

TEST_F(MemoList, TheSmallestCellLeavesNoGapsAndNoNegativeSizes) {
    resize({480, 800});
    EXPECT_EQ(card(1).y(), 79);
    EXPECT_EQ(card(0).textArea(), QRectF(78.4, 8, 400, 64));

    list.SetSize(-50, -10);
    list.Resize();
    device.advance(100);
    EXPECT_EQ(list.height(), 1);
    EXPECT_EQ(card(0).textArea().width(), 1);
    EXPECT_TRUE(device.isIdle());
}

TEST_F(MemoList, ASwipeToTheRightLeavesTheEditorAsTheBackArrowDoes) {
    open(3);
    device.type("?");
    list.OnSwipe(SwipeEvent{.offsetX = -1});
    EXPECT_TRUE(list.IsDetailShown());
    list.OnSwipe(SwipeEvent{.offsetX = 1});
    EXPECT_FALSE(list.IsDetailShown());
    EXPECT_EQ(*items[3]->Memo, "memo 3?");
    device.advance(550);
    EXPECT_EQ(page.x(), 0);
}

TEST_F(MemoList, ItsHubStepsTheUndoStack) {
    struct Step : EVENT::IRedo {
        void Execute() override {}
        void Undo() override { ++undone; }
        void Redo() override { ++redone; }
        int undone = 0;
        int redone = 0;
    };
    auto& stack = EVENT::CommandStack::GetInstance();
    stack.Clear();
    const auto step = std::make_shared<Step>();
    stack.Put(step);
    list.GetHub().Send(EVENT::CmdType::Undo);
    list.GetHub().Send(EVENT::CmdType::Undo);
    EXPECT_EQ(step->undone, 1);
    EXPECT_TRUE(stack.HasNext());
    list.GetHub().Send(EVENT::CmdType::Redo);
    EXPECT_EQ(step->redone, 1);
    EXPECT_FALSE(stack.HasNext());
    stack.Clear();
}

TEST(MemoRender, MeasuresTheLinesOfItsFont) {
    WidgetDevice device;
    auto& renderer = MemoCard::A_MemoRender::getInstance();
    renderer.SetSize(500, 96, 3);
    renderer.Resize();
    const TextField three({.size = 26, .bold = true}, "Q\nQ\nQ");
    EXPECT_DOUBLE_EQ(renderer.LineHeight(), three.textHeight() / 3);
    EXPECT_EQ(renderer.ViewPortHeight(3), toInt(three.textHeight() + 4));
    renderer.SetSize(500, 192, 3);
    renderer.Resize();
    EXPECT_GT(renderer.ViewPortHeight(3), toInt(three.textHeight() + 4));
}

TEST(DateRender, CentresWhatItShowsAndSqueezesOnlyWhatIsTooWide) {
    WidgetDevice device;
    struct Case {
        QRect shown;
        QRect expected;
    };
    for (const auto& [shown, expected] :
         {Case{{5, 3, 10, 4}, {45, 8, 10, 4}}, Case{{0, 0, 200, 20}, {0, 0, 100, 20}}, Case{{}, {}}}) {
        BitmapData work(240, 30);
        work.fillRect(shown, 0xFF112233);
        BitmapData destination(100, 20);
        destination.fillRect({0, 0, 100, 20}, 0xFF000000);
        DateRender::CentreByBounds(destination, work);
        EXPECT_EQ(destination.visibleBounds(), expected);
    }
}

TEST(DateBar, KeepsItsDayCentredThroughResizes) {
    WidgetDevice device;
    DateBar::W_DateBar bar;
    const Bitmap& picture = *findAll<Bitmap>(bar).front();
    EXPECT_EQ(bar.localBounds(), QRectF(0, 0, 720, 96));
    EXPECT_TRUE(picture.bitmapData().visibleBounds().isEmpty());

    bar.UpdateDate(localTime(2018, 11, 6));
    const QImage sixth = picture.bitmapData().image();
    bar.UpdateDate(localTime(2018, 11, 5, 23));
    EXPECT_EQ(picture.bitmapData().image(), sixth);

    for (const int width : {900, 200}) {
        bar.SetSize(width, 72);
        bar.Resize();
        const QRectF text = QRectF(picture.bitmapData().visibleBounds()).translated(picture.position());
        EXPECT_NEAR(text.center().x(), width / 2.0, 1);
        EXPECT_EQ(bar.width(), width);
    }
}

} // namespace
