/*
 * Declares a router that passes messages on to the logic and a key handler that feeds it; neither
 * owns what it refers to, so the Logic must outlive the Hub, and the hub must outlive the Key.
 */
#pragma once

#include "MyScene/Shared/SceneKeys.h"

namespace MyScene::StampPanel {

class Logic;

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(logic) {}
    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    void onHeader(int cell);
    void onButton(const QString& button);
    void onPress(const QString& type, const MyInterface::StampPress& press);

    Logic& logic_;
};

/// Under the main page's pop-up and memo editor only Ctrl+Q acts.
class Key {
public:
    explicit Key(MyInterface::IHub& hub) : hub_(hub), common_(hub) {}
    void Exec(Platform::KeyEvent& key);

private:
    MyInterface::IHub& hub_;
    Shared::SceneKey common_;
};

} // namespace MyScene::StampPanel
