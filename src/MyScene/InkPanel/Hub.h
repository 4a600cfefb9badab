#pragma once

#include "MyScene/Shared/SceneKeys.h"

namespace MyScene::InkPanel {

class Logic;

/// Routes the messages of the scene's bars, grids and keys to its logic.
class Hub : public MyInterface::IHub {
public:
    /// Before the first message.
    void SetLogic(Logic& logic) { logic_ = &logic; }

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    void onHeader(int cell);
    void onZoomFooter(int cell);
    void onPen(const MyInterface::Message& data);

    Logic* logic_ = nullptr;
};

/// Turns keys into the hub's messages.
class Key {
public:
    explicit Key(MyInterface::IHub& hub) : hub_(hub), common_(hub, {.canQuit = false}) {}

    void Exec(Platform::KeyEvent& key);

private:
    MyInterface::IHub& hub_;
    Shared::SceneKey common_;
};

} // namespace MyScene::InkPanel
