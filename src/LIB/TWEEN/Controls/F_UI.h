#pragma once

#include "UI/Kit/Context.h"

namespace LIB::TWEEN {

/// Makes the basic controls by their type names.
struct F_UI {
    static constexpr QLatin1String CONSOLE{"console"};
    static constexpr QLatin1String BUTTON{"button"};
    static constexpr QLatin1String PANEL{"panel"};
    static constexpr QLatin1String MENU{"menu"};

    /// Null for any other type.
    static std::unique_ptr<UI::Kit::Control> Create(const QString& type, const QString& name = "NoName",
                                                    UI::Kit::ContextPtr context = {});
};

} // namespace LIB::TWEEN
