/*
 * Feeds `Input` with key events through a plain dispatcher that stands in for the stage. `Init`
 * must come before the first `send`, which dispatches one event for each code.
 */
#include "LIB/TWEEN/Input.h"

#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

struct KeyTracker : testing::Test {
    KeyTracker() { input.Init(stage); }
    void send(EventType<KeyEvent> type, std::initializer_list<int> codes) {
        for (const int code : codes) {
            KeyEvent key;
            key.keyCode = code;
            stage.dispatch(type, key);
        }
    }

    EventDispatcher stage;
    LIB::TWEEN::Input input;
};

} // namespace

TEST_F(KeyTracker, APressIsRememberedAfterTheRelease) {
    send(Events::KeyDown, {'A', KeyCode::Back});
    EXPECT_TRUE(input.IsDown("A"));
    send(Events::KeyUp, {'A', KeyCode::Back});
    EXPECT_FALSE(input.IsDown("A"));
    EXPECT_TRUE(input.WasPressed("A"));
    input.ClearPress("A");
    // The back key was pressed and released as well, so it is not counted here.
    EXPECT_FALSE(input.AnyKeyPressed());
}

TEST_F(KeyTracker, CodeZeroTakesOneBackAndEndsTheLine) {
    send(Events::KeyUp, {'H', 'I', 0});
    EXPECT_EQ(input.GetTextIn(), "H");
    // The 0 took back the 'I' and closed the line, so the new text begins without 'H'. Code 300 is
    // taken as the character U+012C.
    send(Events::KeyUp, {'O', 300});
    EXPECT_EQ(input.GetTextIn(), "O\u012C");
}
