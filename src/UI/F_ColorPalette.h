#pragma once

#include "CONST/Colors.h"

namespace UI::F_ColorPalette {

/// The colours of one of `CONST::PALETTE`; empty for any other name. Stored items index "Basic6" and stored
/// ink "Basic27", so those two never change.
std::vector<Platform::Rgb> Create(const QString& kind);

} // namespace UI::F_ColorPalette
