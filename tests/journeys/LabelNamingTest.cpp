/*
 * Checks the page on which labels get their names: typing goes through one text field into the
 * chosen label's button and setting, and from there to the main page and into storage. The tests
 * have no shared fixture; a test builds its own TestApp, and the helpers search the stage for what
 * is shown. Length limits, the caret, resizing and the backdrop of the buttons' pictures are
 * covered as well.
 */
#include "CONST/Identifiers.h"
#include "MyClass/MainPage/C_ColorStamps.h"
#include "MyScene/LabelNamePanel/P_LabelName.h"
#include "support/app/TestApp.h"

#include <gmock/gmock.h>

using namespace CONST;
using namespace MyScene::LabelNamePanel;
using namespace Platform;
using namespace Testing;
using MyClass::Setting::labelName;
using MyScene::Shared::B_ColorBtn;
using testing::ElementsAre;

namespace {

// Looks the button up on every call, since a restart or a change of scene can replace it; a kept
// reference might then point to a button that is gone.
B_ColorBtn& button(int label) {
    return *findAll<B_ColorBtn>(stage()).at(label);
}

TextInput& field() {
    return *findShown<TextInput>();
}

// Returns every label that is on, so comparing with a single element also proves that the previous
// one went off.
std::vector<int> switchedOn() {
    std::vector<int> labels;
    for (const auto* each : findAll<B_ColorBtn>(stage())) {
        if (each->IsOn())
            labels.push_back(each->GetId());
    }
    return labels;
}

void eraseName(TestApp& app) {
    // Selecting the whole text lets one Backspace remove it, however many code units its
    // characters take.
    field().selectRange(0, static_cast<int>(field().text().size()));
    app.key(KeyCode::Backspace);
}

TEST(LabelNaming, TypedNamesReachTheButtonsTheMainPageAndTheNextRun) {
    TestApp app;
    app.key('L');
    EXPECT_EQ(field().text(), "Jog");
    EXPECT_THAT(switchedOn(), ElementsAre(0));
    ASSERT_TRUE(app.type("s"));
    EXPECT_EQ(button(0).GetText(), "Jogs");

    app.tap(button(1));
    EXPECT_EQ(field().text(), "Walk");
    EXPECT_THAT(switchedOn(), ElementsAre(1));
    // Two more than the four letters of "Walk", so Backspace on an empty field is covered as well.
    for (int i = 0; i < 6; ++i)
        app.key(KeyCode::Backspace);
    app.key(KeyCode::Escape);
    app.tapHeader(3);
    // Neither Escape nor this header cell leaves the page; Back and header cell 0 do.
    ASSERT_EQ(app.scene(), SCENE::LABEL_NAME);

    app.key(KeyCode::Back);
    EXPECT_EQ(app.scene(), SCENE::MAIN);
    EXPECT_FALSE(app.type("x"));
    const auto names = findAll<TextField>(*findShown<MyClass::C_ColorStamps>());
    EXPECT_EQ(names.at(0)->text(), "Jogs");
    // An emptied name stays empty and does not fall back to "Walk", not even after the restart
    // below.
    EXPECT_EQ(names.at(1)->text(), "");

    app.restart();
    app.key('L');
    EXPECT_EQ(field().text(), "Jogs");
    EXPECT_EQ(button(1).GetText(), "");
    app.tapHeader(0);
    EXPECT_EQ(app.scene(), SCENE::MAIN);
}

TEST(LabelNaming, LeavingTheAppStoresTheLastKeystroke) {
    TestApp app;
    app.key('L');
    app.type("1");
    // The page is still open: going to the background has to store the name without waiting for
    // the user to leave.
    app.toBackground();
    EXPECT_EQ(app.storedSetting(labelName(0)), "Jog1");

    app.toForeground();
    app.type("2");
    app.key('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(app.storedSetting(labelName(0)), "Jog12");
}

TEST(LabelNaming, LongNamesAreCutBetweenWholeCharacters) {
    // One visible character of three emoji with joiners between them, eight UTF-16 units in all.
    // When it does not fit it must go as a whole, leaving neither a single person nor a loose
    // joiner.
    const QString family = "👨‍👩‍👧";
    const struct {
        QString typed;
        QString kept;
    } cases[] = {{"iiiiiiiiiiiii", "iiiiiiiiiiii"},
                 {"あいうえおかき", "あいうえお"},
                 {"😄😄😄😄😄😄", "😄😄😄😄"},
                 {"iiiiiiiiiii😄", "iiiiiiiiiii"},
                 {"あいうえお👍🏽", "あいうえお"},
                 {"iiiii" + family, "iiiii"}};
    TestApp app;
    app.key('L');
    for (const auto& each : cases) {
        eraseName(app);
        app.type(each.typed);
        EXPECT_EQ(field().text(), each.kept);
        // The setting has to hold the shortened name, not the longer text that was typed.
        EXPECT_EQ(app.setting(labelName(0)), each.kept);
    }
}

TEST(LabelNaming, TypingIntoAFullNameKeepsTheCaret) {
    TestApp app;
    app.setSetting(labelName(0), "あいうえお");
    app.key('L');
    field().selectRange(1, 1);
    // Pushes out the last character and leaves あかいうえ with the caret after か. Were the caret to
    // jump to the end, the next character would be the one cut off.
    app.type("か");
    app.type("き");
    EXPECT_EQ(app.setting(labelName(0)), "あかきいう");
}

TEST(LabelNaming, AResizeKeepsNamesSelectionAndAim) {
    const struct {
        QSize stage;
        QRectF button;
    } sizes[] = {{{1280, 720}, {832, 12, 96, 192}}, {{1080, 1920}, {828, 216, 144, 288}}};
    TestApp app;
    app.key('L');
    app.tap(button(5));
    eraseName(app);
    QString name;
    for (const auto& size : sizes) {
        app.resize(size.stage);
        // No tap comes between the resize and the typing, so the field must have kept both its
        // focus and its text.
        ASSERT_TRUE(app.type("a"));
        name += u'a';
        EXPECT_EQ(button(5).GetText(), name);
        EXPECT_EQ(button(0).GetText(), "Jog");
        EXPECT_THAT(switchedOn(), ElementsAre(5));
        EXPECT_EQ(button(5).boundsIn(stage()), size.button);

        const auto& pointer = *findShown<C_Pointer>();
        const QRectF reach = pointer.boundsInParent();
        // The pointer starts 85% down the button: for the wide stage 12 + 0.85 * 192 = 175.2. It
        // ends at the input area.
        EXPECT_NEAR(reach.top(), size.button.top() + 0.85 * size.button.height(), 0.01);
        EXPECT_NEAR(reach.right(), size.button.center().x(), 0.01);
        EXPECT_NEAR(reach.bottom(), findShown<C_InputArea>()->y(), 0.01);
    }
}

} // namespace

// Compares the corner pixel of both pictures on the button, first on the naming page and then on
// the page behind G. An opaque cream there and a fully transparent corner here show that the
// backdrop depends on the page.
TEST(LabelNaming, TheDotAndTheSwitchStandOnTheButtonsCreamAndTheStatisticsOnNothing) {
    TestApp app;
    const auto corners = [] {
        QList<Argb> found;
        for (const auto* picture : findAll<Bitmap>(button(2)))
            found << picture->bitmapData().pixel(0, 0);
        return found;
    };
    app.key('L');
    EXPECT_EQ(corners(), (QList<Argb>{0xFFFCF9EB, 0xFFFCF9EB}));
    app.key(KeyCode::Back);
    app.key('G');
    EXPECT_EQ(corners(), (QList<Argb>{0, 0}));
}
