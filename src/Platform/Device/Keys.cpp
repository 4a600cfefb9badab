/*
 * Translates between Qt's key numbers and the app's key codes, and spots key repeats that Qt did
 * not flag. Digits, letters and function keys are computed on the way in, while the rest come from
 * one table that serves both directions. The repeat check remembers the last release between
 * calls, so it must see a release before the press that follows it.
 */
#include "Platform/Device/Keys.h"

#include <QKeyEvent>

namespace Platform {

namespace {

// Return and Enter share a code, so the search back from a code stops at the first of the two
// rows, Return.
constexpr std::pair<int, int> NamedKeys[] = {
    {Qt::Key_Backspace, KeyCode::Backspace},
    {Qt::Key_Tab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Enter},
    {Qt::Key_Enter, KeyCode::Enter},
    {Qt::Key_Shift, KeyCode::Shift},
    {Qt::Key_Control, KeyCode::Control},
    {Qt::Key_Alt, KeyCode::Alt},
    {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_Space, KeyCode::Space},
    {Qt::Key_PageUp, KeyCode::PageUp},
    {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_End, KeyCode::End},
    {Qt::Key_Home, KeyCode::Home},
    {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Up, KeyCode::Up},
    {Qt::Key_Right, KeyCode::Right},
    {Qt::Key_Down, KeyCode::Down},
    {Qt::Key_Insert, KeyCode::Insert},
    {Qt::Key_Delete, KeyCode::Delete},
    {Qt::Key_Back, KeyCode::Back},
};

int keyCodeOf(int key, bool onKeypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return onKeypad ? KeyCode::Numpad0 + key - Qt::Key_0 : key;
    // Letters, like digits off the keypad, have the same number on both sides and need no row in
    // the table.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return KeyCode::F1 + key - Qt::Key_F1;
    for (const auto& [qtKey, keyCode] : NamedKeys) {
        if (qtKey == key)
            return keyCode;
    }
    return 0;
}

} // namespace

KeyEvent translateKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyEvent key;
    key.keyCode = keyCodeOf(event.key(), modifiers.testFlag(Qt::KeypadModifier));
    key.ctrl = modifiers.testFlag(Qt::ControlModifier);
    key.alt = modifiers.testFlag(Qt::AltModifier);
    key.shift = modifiers.testFlag(Qt::ShiftModifier);
    return key;
}

int qtKeyOf(int keyCode) {
    for (const auto& [qtKey, code] : NamedKeys) {
        if (code == keyCode)
            return qtKey;
    }
    return keyCode;
}

bool KeyRepeats::repeats(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyRelease) {
        releasedKey_ = event.key();
        releasedAt_ = event.timestamp();
        return event.isAutoRepeat();
    }
    // Events made up without a time carry none.
    const bool atTheRelease =
        event.timestamp() != 0 && event.key() == releasedKey_ && event.timestamp() == releasedAt_;
    // Forgotten at each press, so that one release can mark at most one press as a repeat.
    releasedKey_ = 0;
    return event.isAutoRepeat() || atTheRelease;
}

} // namespace Platform
