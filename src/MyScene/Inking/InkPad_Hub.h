#pragma once

#include "MyInterface/IHub.h"
#include "Platform/Display/InputEvents.h"

namespace MyScene::Inking {

class InkPad_Logic;

class InkPad_Hub : public MyInterface::IHub {
public:
    explicit InkPad_Hub(InkPad_Logic& logic) : logic_(logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    InkPad_Logic& logic_;
};

/// Arrows change the layer, S saves, L loads, X toggles select mode, Delete deletes, Enter picks a colour at
/// random, and Ctrl+Z and Ctrl+Y undo and redo.
class InkPad_Key {
public:
    explicit InkPad_Key(MyInterface::IHub& hub) : hub_(hub) {}

    void Exec(const Platform::KeyEvent& key);

private:
    MyInterface::IHub& hub_;
};

} // namespace MyScene::Inking
