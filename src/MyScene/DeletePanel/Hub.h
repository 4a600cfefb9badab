/*
 * Takes a scene's messages and hands them to a logic that it does not own and that must outlive
 * it.
 */
#pragma once

#include "MyInterface/IHub.h"

namespace MyScene::DeletePanel {

class Logic;

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    void onHeader(int cell);

    Logic& logic_;
};

} // namespace MyScene::DeletePanel
