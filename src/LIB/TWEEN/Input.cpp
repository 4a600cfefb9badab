/*
 * Turns keyboard events into state that can be polled. `Init` binds names to key codes and listens
 * to the stage; key events then update two bit sets, one for keys held and one for presses, while
 * releases also build the typed text. Queries translate a name to its code and read the matching
 * bit.
 */
#include "LIB/TWEEN/Input.h"

#include "CONST/Identifiers.h"

namespace LIB::TWEEN {

using namespace Platform;

namespace {

// Guards the bit sets, whose `[]` has no range check.
bool isTracked(int code) {
    return code >= 0 && code < Input::KEYS_ARRAY_LEN;
}

} // namespace

void Input::Init(EventDispatcher& stage, bool /*capture*/) {
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        BindKey(QChar(letter), letter);
    for (int digit = 0; digit <= 9; ++digit) {
        BindKey("KEY" + QString::number(digit), '0' + digit);
        BindKey("NUM" + QString::number(digit), KeyCode::Numpad0 + digit);
    }
    BindKey("LEFT", KeyCode::Left);
    BindKey("UP", KeyCode::Up);
    BindKey("RIGHT", KeyCode::Right);
    BindKey("DOWN", KeyCode::Down);
    BindKey("ESCAPE", KeyCode::Escape);
    BindKey("SPACE", KeyCode::Space);
    stage.on(Events::KeyDown, this, &Input::onKeyDown);
    stage.on(Events::KeyUp, this, &Input::onKeyUp);
}

bool Input::IsDown(const QString& keyName) const {
    const int code = codes_.value(keyName);
    return isTracked(code) && held_[code];
}

bool Input::WasPressed(const QString& keyName) const {
    const int code = codes_.value(keyName);
    return isTracked(code) && pressed_[code];
}

void Input::ClearPress(const QString& keyName) {
    if (const int code = codes_.value(keyName); isTracked(code))
        pressed_.reset(code);
}

void Input::Clear(unsigned what) {
    if ((what & CONST::KEY::KEYS_DOWN) != 0)
        held_.reset();
    if ((what & CONST::KEY::KEYS_PRESSED) != 0)
        pressed_.reset();
    if ((what & CONST::KEY::TEXT_IN) != 0)
        ClearTextIn();
}

void Input::ClearAll() {
    Clear(CONST::KEY::KEYS_MOUSE_TEXT);
}

void Input::onKeyDown(const KeyEvent& key) {
    if (isTracked(key.keyCode)) {
        held_.set(key.keyCode);
        // Releasing the key leaves this flag set, so a tap between two polls is not lost.
        pressed_.set(key.keyCode);
    }
}

void Input::onKeyUp(const KeyEvent& key) {
    if (isTracked(key.keyCode))
        held_.reset(key.keyCode);
    // Code 0 removes the last character and ends the text; the next release starts afresh.
    // Releasing 65, 66, 0 and 67 gives "A", "AB", "A" and "C".
    if (newLine_)
        typed_.clear();
    newLine_ = key.keyCode == 0;
    if (newLine_) {
        typed_.chop(1);
    } else {
        typed_ += QChar(static_cast<char16_t>(key.keyCode));
        lastTyped_ = key.keyCode;
    }
}

} // namespace LIB::TWEEN
