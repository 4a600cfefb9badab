#pragma once

#include "Platform/Display/InputEvents.h"

#include <QHash>
#include <QString>

#include <bitset>

namespace LIB::TWEEN {

/// Tracks the keyboard for those who would rather ask than listen. It hears nothing before `Init`.
class Input : public Platform::Object {
public:
    static constexpr int KEYS_ARRAY_LEN = 256;

    void Init(Platform::EventDispatcher& stage, bool capture = false);
    void BindKey(const QString& keyName, int keyCode) { codes_[keyName] = keyCode; }

    /// A name that is not bound stands for code 0.
    bool IsDown(const QString& keyName) const;
    /// Since the flag was last cleared.
    bool WasPressed(const QString& keyName) const;
    bool AnyKeyPressed() const { return pressed_.any(); }
    /// The codes of the keys released, each as one UTF-16 unit.
    QString GetTextIn() const { return typed_; }
    int GetCharIn() const { return lastTyped_; }

    void ClearPress(const QString& keyName);
    void ClearTextIn() { typed_.clear(); }
    /// `what` combines the input flags of `CONST::KEY`.
    void Clear(unsigned what);
    void ClearAll();

    void SetMouseLButton(bool down) { leftButton_ = down; }
    void SetMouseRButton(bool down) { rightButton_ = down; }
    bool GetMouseLButton() const { return leftButton_; }
    bool GetMouseRButton() const { return rightButton_; }
    // The tracker follows neither the pointer's position, nor further buttons, nor controllers.
    int GetMouseX() const { return 0; }
    int GetMouseY() const { return 0; }
    void SetMouseMButton(bool /*down*/) {}
    void SetMouseXButton(bool /*down*/) {}
    void MouseIn() {}
    void ReadControllers() {}

private:
    void onKeyDown(const Platform::KeyEvent& key);
    void onKeyUp(const Platform::KeyEvent& key);

    QHash<QString, int> codes_;
    std::bitset<KEYS_ARRAY_LEN> held_;
    std::bitset<KEYS_ARRAY_LEN> pressed_;
    QString typed_;
    int lastTyped_ = 0;
    bool newLine_ = true;
    bool leftButton_ = false;
    bool rightButton_ = false;
};

} // namespace LIB::TWEEN
