#pragma once

#include "MyScene/Shared/SceneKeys.h"

namespace MyScene::MemoPanel {

class Logic;

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    void onHeader(int cell);

    Logic& logic_;
};

/// The arrows move the day cursor. Backspace is for the memo editor and never leaves the scene.
class Key {
public:
    explicit Key(MyInterface::IHub& hub) : hub_(hub), common_(hub, {.backspaceGoesBack = false}) {}

    void Exec(Platform::KeyEvent& key);

private:
    MyInterface::IHub& hub_;
    Shared::SceneKey common_;
};

} // namespace MyScene::MemoPanel
