#include "Platform/Text/Clusters.h"
#include "Platform/Text/TextField.h"
#include "Platform/Text/TextInput.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

bool hasColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor color = picture.pixelColor(x, y);
            if (color.alpha() > 200 && color.saturation() > 120 && color.value() > 120)
                return true;
        }
    }
    return false;
}

TEST(Clusters, AreNeverCutInHalf) {
    const QString family = "👨‍👩‍👧";
    EXPECT_THAT(clusters("a🇯🇵👍🏽" + family), ElementsAre("a", "🇯🇵", "👍🏽", family));
    EXPECT_THAT(clusters("💛🇯🇵" + family + "🇯🇵"), ElementsAre("💛", "🇯🇵", family, "🇯🇵"));
    EXPECT_EQ(capByClusters("💛🇯🇵", 5), "💛");
    EXPECT_EQ(capByClusters("ab" + family, 9), "ab");
    EXPECT_EQ(capByClusters("😄😄", 3), "😄");
    EXPECT_EQ(capByClusters("😄", 1), "");
    EXPECT_EQ(withoutLastCluster("a❤️"), "a");
    EXPECT_EQ(withoutLastCluster(""), "");
}

TEST(Text, EmojiAreSingleColourPicturesAndDigitsAreNot) {
    Testing::TestDevice device({.size = {120, 60}});
    TextInput input;
    input.setStyle({.family = "Noto Color Emoji", .size = 30, .bold = true});
    input.setViewport({0, 0, 120, 60});
    device.stage().addChild(input);
    for (const QString text :
         {"😄", "❤️", "☀", "👩‍🎤", "🇯🇵", "👍🏽", "1️⃣", "1:0#", "日"}) {
        const bool emoji = text != "1:0#" && text != "日";
        input.setText(text);
        EXPECT_EQ(hasColour(device.picture()), emoji) << qPrintable(text);
        EXPECT_EQ(hasColour(input.snapshot().image()), emoji) << qPrintable(text);
        EXPECT_LT(TextField(input.style(), text).textWidth(), emoji ? 45 : 70) << qPrintable(text);
    }
}

TEST(Text, AFlagAfterAnotherEmojiIsStillAFlag) {
    Testing::TestDevice device;
    const auto width = [](const QString& text) { return TextField({.size = 30}, text).textWidth(); };
    for (const QString before : {"💛", "👨‍👩‍👧", "日"})
        EXPECT_NEAR(width(before + "🇯🇵"), width(before) + width("🇯🇵"), 2) << qPrintable(before);
}

class Editing : public testing::Test, public Object {
protected:
    Editing() {
        input.setViewport({10, 10, 300, 40});
        input.on(Events::Change, this, [this] { changes << input.text(); });
        device.stage().on(Events::KeyDown, this, [this](KeyEvent& event) { stageKeys << event.keyCode; });
        device.stage().addChild(page);
        page.addChild(input);
        input.assignFocus();
    }

    Testing::TestDevice device;
    Sprite page;
    TextInput input;
    QStringList changes;
    QList<int> stageKeys;
};

TEST_F(Editing, OnlyTheUsersChangesAreReportedAndKeysStayInTheField) {
    input.setText("a\u00A0");
    input.setStyle({.size = 20});
    device.key('Q');
    device.key(KeyCode::Enter);
    device.key('Z', Testing::Ctrl);
    device.key('Y', Testing::Ctrl);
    device.key(KeyCode::Backspace);
    device.key('Q', Testing::Ctrl);
    device.key(KeyCode::Back);
    EXPECT_THAT(changes, ElementsAre("a\u00A0q", "a\u00A0", "a\u00A0q", "a\u00A0"));
    EXPECT_THAT(stageKeys, ElementsAre('Q', KeyCode::Back));
}

TEST_F(Editing, TheLimitTurnsDownWholeClustersAndSparesOlderText) {
    input.setSettings({.maxChars = 5});
    input.setText("ab");
    input.selectRange(1, 1);
    device.type("😄😄c");
    EXPECT_EQ(input.text(), "a😄cb");
}

TEST_F(Editing, TheKeyThatOpensAFieldIsNotTypedAndHidingReturnsTheKeys) {
    device.run([&] { page.setVisible(false); });
    EXPECT_FALSE(device.type("x"));
    Object opener;
    device.stage().once(Events::KeyDown, &opener, [&] {
        page.setVisible(true);
        input.assignFocus();
    });
    device.key('T');
    device.tap({500, 500});
    device.key('A');
    EXPECT_EQ(input.text(), "a");
    device.run([&] { page.removeFromParent(); });
    device.key('B');
    EXPECT_THAT(stageKeys, ElementsAre('T', 'B'));
}

TEST_F(Editing, AHeldKeyThatOpensAFieldIsNotTypedButALetterHeldThereRepeats) {
    device.run([&] { page.setVisible(false); });
    Object opener;
    device.stage().once(Events::KeyDown, &opener, [&] {
        page.setVisible(true);
        input.assignFocus();
    });
    device.holdKey('T', 8);
    EXPECT_EQ(input.text(), "");
    device.key('A');
    device.holdKey('B', 3);
    EXPECT_EQ(input.text(), "abbbb");
    EXPECT_THAT(stageKeys, ElementsAre('T'));
}

} // namespace
