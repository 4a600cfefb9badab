#pragma once

#include "MyInterface/IHub.h"

namespace UI::Kit {

/// Opens what the test menu's buttons stand for, a new page on every click. The scene switcher knows nothing
/// of these pages: a pad stays to the end of the run, and a year page until it asks to go back.
struct Hub_Menu {
    Hub_Menu() = delete;

    static void Send(const QString& type, const MyInterface::Message& data = {});
};

} // namespace UI::Kit
